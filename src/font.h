// font.h -- the glyph display lists and the two text printers
#pragma once

// Reserves 128 display lists from font_base, one per atlas cell for the codes 32..159; each draws
// its 16-unit glyph square and moves 9 units right. Counts in the shared loop_i (left at 128).
void build_font();

// Both printers: x is the left edge and y the bottom edge of the first glyph, in eye units; set
// is the glyph set (0). They bind nothing and set no colour; they replace the current matrix for
// the call, leave blending on with (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) and the depth test OFF.
void print_text(float x, int y, const char *s, int set);         // flat at depth -450, glyphs 16 x 24
void print_text_tilted(float x, int y, const char *s, int set);  // at depth -350, leaning back 30 degrees
