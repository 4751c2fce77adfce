// primitives_test.cpp -- the textured quad and the axes, drawn and read back
#include <gtest/gtest.h>

#include <SDL.h>

#include "gl_display.h"
#include "primitives.h"
#include "textures.h"

namespace {

// Black is what a cleared window reads back.
constexpr rgba8 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255},
    black{0, 0, 0, 255};

// Red left half, blue right half: a mirror shows as blue on the left.
fixture_picture left_red_right_blue()
{
    fixture_picture p = flat_picture(16, 16, red);
    for (int y = 0; y < 16; ++y)
        for (int x = 8; x < 16; ++x) p.at(x, y) = blue;
    return p;
}

// Green top half, white bottom half.
fixture_picture top_green_bottom_white()
{
    fixture_picture p = flat_picture(16, 16, green);
    for (int y = 8; y < 16; ++y)
        for (int x = 0; x < 16; ++x) p.at(x, y) = white;
    return p;
}

class Quad : public ::testing::Test {
protected:
    // Each test opens its own display with the flat 2D view, and TearDown shuts SDL down, so no GL
    // state carries over from one test to the next.
    void SetUp() override
    {
        open_test_display();
        flat_2d_view();
    }
    void TearDown() override { SDL_Quit(); }

    // The window pixel at a fraction of the quad drawn over the middle half (hw = hh = 0.5).
    rgba8 at(double fx, double fy)
    {
        // For a 640-pixel-wide window, fx 0.25 reads column 640 × (0.25 + 0.125) = 240.
        return read_pixel(static_cast<int>(window_width() * (0.25 + 0.5 * fx)),
                          static_cast<int>(window_height() * (0.25 + 0.5 * fy)));
    }
};

TEST_F(Quad, RepeatCountTilesThePictureAcrossAndUp)
{
    glBindTexture(GL_TEXTURE_2D, texture_from(left_red_right_blue(), png_kind::rgba, 0));
    // Repeat count 0 maps the picture onto the quad once.
    draw_quad(0, 1, 0.5f, 0.5f);
    EXPECT_EQ(at(0.25, 0.5), red) << "repeat 0: the picture once, left half red";
    EXPECT_EQ(at(0.75, 0.5), blue);

    glClear(GL_COLOR_BUFFER_BIT);
    draw_quad(2, 1, 0.5f, 0.5f);  // three times across: red blue red blue red blue in sixths
    const rgba8 expected[] = {red, blue, red, blue, red, blue};
    // Each read is taken at the centre of a sixth, which keeps it off the tile boundaries.
    for (int sixth = 0; sixth < 6; ++sixth)
        EXPECT_EQ(at((sixth + 0.5) / 6, 0.5), expected[sixth]) << "sixth " << sixth;

    glClear(GL_COLOR_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, texture_from(top_green_bottom_white(), png_kind::rgba, 0));
    draw_quad(2, 1, 0.5f, 0.5f);  // and three times upwards
    for (int sixth = 0; sixth < 6; ++sixth)
        EXPECT_EQ(at(0.5, (sixth + 0.5) / 6), sixth % 2 ? white : green) << "sixth from the top " << sixth;
}

TEST_F(Quad, UntexturedQuadTakesTheColourAndTexturingComesBack)
{
    glBindTexture(GL_TEXTURE_2D, texture_from(left_red_right_blue(), png_kind::rgba, 0));
    // Drawn with the texture flag at 0, the quad should show only this current colour, even though
    // a texture is bound.
    glColor4f(0, 1, 0, 1);
    draw_quad(0, 0, 0.5f, 0.5f);
    EXPECT_EQ(at(0.25, 0.5), green) << "drawn in the current colour alone";
    EXPECT_EQ(at(0.75, 0.5), green);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D)) << "texturing is on after every quad";
}

TEST_F(Quad, NegativeHalfSizesMirror)
{
    glBindTexture(GL_TEXTURE_2D, texture_from(left_red_right_blue(), png_kind::rgba, 0));
    // Only the sign of the half-width changes, so the same read points must now see the colours
    // swapped.
    draw_quad(0, 1, -0.5f, 0.5f);
    EXPECT_EQ(at(0.25, 0.5), blue) << "a negative half-width mirrors left to right";
    EXPECT_EQ(at(0.75, 0.5), red);

    glClear(GL_COLOR_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, texture_from(top_green_bottom_white(), png_kind::rgba, 0));
    draw_quad(0, 1, 0.5f, -0.5f);
    EXPECT_EQ(at(0.5, 0.25), white) << "a negative half-height mirrors top to bottom";
    EXPECT_EQ(at(0.5, 0.75), green);
}

TEST_F(Quad, SizeAndPlaceFollowTheMatrix)
{
    glBindTexture(GL_TEXTURE_2D, texture_from(flat_picture(8, 8, white), png_kind::rgba, 0));
    // The translation goes into the modelview matrix left by flat_2d_view and moves the quad's
    // centre to x 0.5.
    glTranslatef(0.5f, 0, 0);
    draw_quad(0, 1, 0.25f, 0.1f);  // x 0.25..0.75, y -0.1..0.1 in clip space
    // x 0.2 lies just left of the quad's edge at 0.25, and y 0.15 lies just above its top at 0.1.
    const window_point inside = ndc_to_window(0.5, 0), left = ndc_to_window(0.2, 0), above = ndc_to_window(0.5, 0.15);
    EXPECT_EQ(read_pixel(inside.x, inside.y), white);
    EXPECT_EQ(read_pixel(left.x, left.y), black) << "no alpha bits: cleared pixels read back opaque";
    EXPECT_EQ(read_pixel(above.x, above.y), black);
    glClear(GL_COLOR_BUFFER_BIT);
    // With a zero half-width the white texture could only show as pixels whose red is above 0, and
    // none must appear.
    draw_quad(0, 1, 0, 0.5f);  // no area: no pixel
    EXPECT_EQ(count_pixels(read_window(), [](rgba8 p) { return p.r > 0; }), 0);
}

TEST_F(Quad, AxesLeaveEveryStateAsTheyFoundIt)
{
    // Every state is set to a value that is not GL's default, so axes that restored defaults would
    // fail the checks below.
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_LINE_SMOOTH);
    glLineWidth(5);
    glBlendFunc(GL_ONE, GL_ZERO);
    glColor4f(0.25f, 0.5f, 0.75f, 1);
    glTranslatef(0.1f, 0.2f, 0);
    GLfloat matrix_before[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix_before);

    draw_axes(0.5);
    // The axes start at the translated origin (0.1, 0.2). The first point is halfway along the 0.5
    // x axis and the second lies 0.1 past its end.
    const window_point on_x = ndc_to_window(0.1 + 0.25, 0.2);
    EXPECT_GT(read_pixel(on_x.x, on_x.y).r, 100) << "the x axis is drawn in red";
    const window_point past_x = ndc_to_window(0.1 + 0.6, 0.2);
    EXPECT_EQ(read_pixel(past_x.x, past_x.y).r, 0) << "it is 0.5 long";

    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));
    GLfloat width = 0, colour[4], matrix_after[16];
    GLint src = 0, dst = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    glGetFloatv(GL_CURRENT_COLOR, colour);
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix_after);
    // Exact comparison holds because 5 is exactly representable as a float.
    EXPECT_EQ(width, 5);
    EXPECT_EQ(src, GL_ONE);
    EXPECT_EQ(dst, GL_ZERO);
    EXPECT_FLOAT_EQ(colour[0], 0.25f);
    EXPECT_FLOAT_EQ(colour[2], 0.75f);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(matrix_after[i], matrix_before[i]) << "matrix element " << i;
}

// The switch to the first full-screen mode SDL lists: on the test server that is the screen's own size.
TEST_F(Quad, FullScreenSwitchTakesTheFirstListedMode)
{
    SDL_Rect **modes = SDL_ListModes(nullptr, SDL_FULLSCREEN | SDL_OPENGL);
    // SDL_ListModes gives null when no mode fits and -1 when any size is accepted, and in either
    // case there is no first mode to compare against.
    if (modes == nullptr || modes == reinterpret_cast<SDL_Rect **>(-1))
        GTEST_SKIP() << "this X server lists no full-screen modes";
    int w = 0, h = 0;
    // A return of 0 means the mode was set, with its size written through the pointers.
    EXPECT_EQ(set_fullscreen_mode(&w, &h), 0);
    EXPECT_EQ(w, modes[0]->w);
    EXPECT_EQ(h, modes[0]->h);
    EXPECT_EQ(SDL_GetVideoSurface()->w, w);
    EXPECT_TRUE(SDL_GetVideoSurface()->flags & SDL_FULLSCREEN);
    // Null size pointers are accepted.
    EXPECT_EQ(set_fullscreen_mode(nullptr, nullptr), 0) << "no size is stored, the mode is still set";
}

} // namespace
