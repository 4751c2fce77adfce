// scene_fixture.h -- the scene's tests: a display with flat artwork, where scene points land, pixel checks
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "events.h"
#include "gl_display.h"

// Colours of the flat fixture pictures.
inline constexpr rgba8 clear_px{0, 0, 0, 0};
inline constexpr rgba8 white_px{255, 255, 255, 255};
inline constexpr rgba8 black_px{0, 0, 0, 255};

// A display of the test program's mode with the program's start-up state (glyph lists, theme
// colour, scroller text) and "neutral" artwork: every picture transparent, the overlay opaque
// black. Under their blend functions neutral pictures leave the frame black, so a test paints
// only the pictures it looks at.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual bool ask_for_alpha() const { return false; }
};

// The scene's viewport and projection (65 degrees, 4:3, 1 to 800) without the rest of a frame;
// leaves the model-view matrix current.
void use_scene_projection();

// Uploads a flat picture into one of the texture globals.
void paint(GLuint &texture, rgba8 colour);

// Puts one event through SDL's queue and the program's event handling, as a frame's poll does,
// without drawing.
void deliver(const SDL_Event &e);

// Where an eye-space point lands under the scene's projection (65 degrees, 4:3), in window
// pixels with y down (fractional: pixel centres lie at .5).
struct window_pos {
    double x, y;
};
window_pos eye_to_window(double x, double y, double z);
window_pos ndc_pos(double x, double y);
// Window pixels per eye unit at a depth (the same across and up, since the aspect is the window's).
double pixels_per_unit(double depth);

// The run of rows (or columns) around a pixel where a predicate holds, in the back buffer.
struct span {
    int first = -1, last = -1;
    bool empty() const { return first < 0; }
    double centre() const { return (first + last + 1) / 2.0; }  // in the same fractional units as window_pos
    int length() const { return empty() ? 0 : last - first + 1; }
};
using pixel_test = bool (*)(rgba8);
span column_span(const std::vector<rgba8> &shot, int x, int y_from, int y_to, pixel_test lit);
span row_span(const std::vector<rgba8> &shot, int y, int x_from, int x_to, pixel_test lit);
rgba8 pixel_of(const std::vector<rgba8> &shot, int x, int y);
inline rgba8 pixel_of(const std::vector<rgba8> &shot, window_pos p)
{
    return pixel_of(shot, static_cast<int>(p.x), static_cast<int>(p.y));
}

// Each channel within tol of the expected 0..255 value.
::testing::AssertionResult colour_near(rgba8 got, int r, int g, int b, int tol = 2);
// The expected byte of a colour component 0..1 (clamped), as GL stores it.
int byte_of(double c);
