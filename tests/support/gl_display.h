// gl_display.h -- a real SDL OpenGL display for the tests, fixture textures and pixel read-back
#pragma once

#include <GL/gl.h>

#include <string>
#include <vector>

#include "png_fixture.h"

// Opens SDL's video and the test program's display mode exactly as the program does, and sets
// the program's initial GL state. with_alpha asks SDL for alpha bits first (the program never
// does), to reach a frame buffer that has them.
void open_test_display(bool with_alpha = false);

// Drops the window system's focus and exposure events from here on and waits until the new
// window's own have passed; the last event record is zero-filled again.
void settle_window_events();

// The program's start-up after the display: glyph lists, theme colour, the built-in scroller text.
void start_program_state();

// A picture uploaded through the program's own loader (written to a temporary PNG first).
GLuint texture_from(const fixture_picture &p, png_kind kind = png_kind::rgba, int mipmap = 1);
GLuint flat_texture(rgba8 colour, int size = 8);

// Every one of the eight pictures as one flat colour (transparent black unless changed later).
void load_flat_artwork(rgba8 colour = {0, 0, 0, 0});

// Keeps the window's contents in a picture of their own on the X server (Composite), so that the
// windows of other tests on the same display cannot cover what read_shown_window reads.
void keep_window_contents();

// What the window shows: the last frame presented, read from the X server, y down.
std::vector<rgba8> read_shown_window();

// The back buffer (what is drawn but not yet swapped), in window pixels with y down.
rgba8 read_pixel(int x, int y);
std::vector<rgba8> read_window();

// Window pixel of a point given in normalised device coordinates (y up).
struct window_point {
    int x, y;
};
window_point ndc_to_window(double x, double y);

int window_width();
int window_height();

// A plain 2D set-up for drawing primitives: clip space is eye space, no depth test or blending,
// white colour, the window cleared to transparent black.
void flat_2d_view();

// Draws one frame of the main loop and leaves it in the back buffer (no swap).
void draw_one_frame();

// Looks at a picture the way a person would: how many pixels are brighter than a threshold.
int count_pixels(const std::vector<rgba8> &shot, bool (*pred)(rgba8));

// Writes a back-buffer shot to a PNG, for looking at a failing test.
void save_shot(const std::string &path);
