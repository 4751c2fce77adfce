// playlist.h -- the playlist layer: the seven titles, the current one on a highlight bar
#pragma once

// Draws nothing but its four state calls until a song has been chosen. Leaves blending and
// texturing on, (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) and the font atlas bound.
void draw_playlist();

// The text of playlist line k for the current song (line 2 shows one of the two copies of its title).
const char *playlist_line_text(int k, int current);
