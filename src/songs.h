// songs.h -- song control: one module loaded at a time, stepped through the song table
#pragma once

// Replaces the loaded module by the file at path and starts it looping forever; song = index.
void play_song(const char *path, int index);

// One entry forward (direction non-zero) or back (0), wrapping within 0..6; marks the music as playing.
void step_song(int direction);
