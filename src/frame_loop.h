// frame_loop.h -- one pass of the main loop, its steps, and the release of the GL objects
#pragma once

// Handles every pending event, steps the fade-in, reads the pulse, draws and presents the frame.
void run_frame();

// Frames until the one in which done became 1 has been presented.
void run_frame_loop();

// fade widened, 0.02 added in double, stored as float; exactly 1 once it reaches 1 (frame 51).
void step_fade_in();

// pulse = voice 0's volume / 100, whether or not anything plays.
void read_pulse();

// glFlush, swap, and the 10 ms pause that is the only pacing.
void end_frame();

// Deletes the glyph lists, then the eight textures in load order.
void release_gl_objects();
