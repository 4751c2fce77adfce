// exit_fade.h -- the exit fade: the scene redrawn without input while the brightness falls to 0
#pragma once

// Lowers fade by 0.01 before each frame (to exactly 0 at the end) and draws the exit frame; polls
// no events. From full brightness that is 101 frames; the music plays on.
void fade_out();

// One step down of the brightness: widened, 0.01 subtracted in double, stored as float, 0 at the floor.
void step_fade_out();
