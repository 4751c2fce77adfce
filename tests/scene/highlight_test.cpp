// highlight_test.cpp -- the button highlight square: where it is drawn for each button of this mode, and when not
#include <algorithm>
#include <stdexcept>

#include "profile.h"
#include "scene_fixture.h"
#include "state.h"

namespace {

// One row per window width: each button's square centre, five pointer positions with the button
// each should select, and positions just outside the boxes.
struct mode_points {
    int width;
    window_pos centres[button_count];                 // where each button's square is centred
    struct inside { Uint16 x, y; int button; } inside[5];
    struct outside { Uint16 x, y; } outside[6];
    // Only this many outside entries are used (6 at 1024, 4 otherwise); the rest stay zero.
    int outside_count;
};

// The squares' centres are the window pixels that the scene's geometry gives; the positions are
// box corners and the pixels just beyond them.
const mode_points modes[] = {
    {1024,
     {{70.5, 469.5}, {97.5, 469.5}, {123.5, 467.5}, {148.5, 467.5}},
     {{51, 450, button_previous}, {80, 490, button_previous}, {81, 487, button_stop}, {110, 484, button_play},
      {164, 483, button_next}},
     {{50, 470}, {60, 449}, {60, 491}, {81, 488}, {164, 484}, {165, 470}},
     6},
    {800,
     {{54.5, 367.5}, {76.5, 367.5}, {96.5, 365.5}, {116.5, 365.5}},
     {{38, 354, button_previous}, {62, 382, button_previous}, {63, 382, button_stop}, {109, 370, button_play},
      {110, 370, button_next}},
     {{37, 370}, {130, 370}, {100, 353}, {100, 383}},
     4},
    {640,
     {{44.5, 293.5}, {61.5, 293.5}, {77.5, 292.5}, {93.5, 292.5}},
     {{29, 284, button_previous}, {48, 304, button_previous}, {49, 284, button_stop}, {88, 290, button_play},
      {108, 304, button_next}},
     {{28, 290}, {109, 290}, {70, 283}, {70, 305}},
     4},
};

// The row whose width matches the window; the throw fails the test when no row matches.
const mode_points &this_mode()
{
    for (const mode_points &m : modes)
        if (m.width == window_width()) return m;
    throw std::runtime_error("no highlight table for this mode");
}

class Highlight : public SceneTest {
protected:
    // The reference frame has a white overlay, full fade and no pointer over any box.
    void SetUp() override
    {
        SceneTest::SetUp();
        paint(tex_overlay, white_px);  // the square's picture; the bars it also carries lie elsewhere
        fade = 1;
        draw_one_frame();  // past the first frame's depth test and undimmed bars
        draw_one_frame();
        reference = read_window();
    }

    // The pixels that differ from the frame without a square, and their bounding box.
    struct change {
        // The bounding box starts inverted, so the first differing pixel sets all four edges; with
        // no change, count stays 0.
        int count = 0, x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
        // Centre of the inclusive pixel range; for example, x0 60 and x1 80 give (60 + 81) / 2 =
        // 70.5, the .5 form of the table's centres.
        window_pos centre() const { return {(x0 + x1 + 1) / 2.0, (y0 + y1 + 1) / 2.0}; }
    };
    // Draws the next frame and compares it pixel by pixel with the reference; the shot is kept in
    // last for colour checks.
    change changed()
    {
        draw_one_frame();
        const std::vector<rgba8> shot = read_window();
        change c;
        for (int y = 0; y < window_height(); ++y)
            for (int x = 0; x < window_width(); ++x)
                if (!(pixel_of(shot, x, y) == pixel_of(reference, x, y))) {
                    ++c.count;
                    c.x0 = std::min(c.x0, x), c.x1 = std::max(c.x1, x);
                    c.y0 = std::min(c.y0, y), c.y1 = std::max(c.y1, y);
                }
        last = shot;
        return c;
    }

    std::vector<rgba8> reference, last;
};

TEST_F(Highlight, PointerInABoxDrawsThatButtonsSquareAtItsSpot)
{
    const mode_points &m = this_mode();
    // The square spans 0.1 units each way at depth 5.9.
    const double half = 0.1 * pixels_per_unit(5.9);  // the square's half size in pixels
    for (const auto &in : m.inside) {
        SCOPED_TRACE(::testing::Message() << "pointer at (" << in.x << ", " << in.y << ")");
        deliver(motion_event(in.x, in.y));
        const change c = changed();
        const window_pos want = m.centres[in.button];
        EXPECT_NEAR(c.centre().x, want.x, 1.5) << "square of button " << in.button;
        EXPECT_NEAR(c.centre().y, want.y, 1.5) << "square of button " << in.button;
        // The span counts both edge pixels, hence the + 1.
        EXPECT_NEAR(c.x1 - c.x0 + 1, 2 * half, 2);
        EXPECT_NEAR(c.y1 - c.y0 + 1, 2 * half, 2);
        const rgba8 at = pixel_of(last, want), under = pixel_of(reference, want);
        // The square adds 0.6 × 255 = 153 red and 0.2 × 255 = 51 green to what lies under it,
        // clamped at 255.
        EXPECT_TRUE(colour_near(at, std::min(255, under.r + 153), std::min(255, under.g + 51), under.b))
            << "dark orange (0.6, 0.2, 0) added";
    }
}

TEST_F(Highlight, PointerJustOutsideEveryBoxDrawsNone)
{
    const mode_points &m = this_mode();
    // Entries past outside_count are zero and would only repeat the origin.
    for (int i = 0; i < m.outside_count; ++i) {
        deliver(motion_event(m.outside[i].x, m.outside[i].y));
        EXPECT_EQ(changed().count, 0) << "pointer at (" << m.outside[i].x << ", " << m.outside[i].y << ")";
    }
}

TEST_F(Highlight, ButtonEventsCarryThePointerAndAKeyEventHidesTheSquare)
{
    const mode_points &m = this_mode();
    // The third inside entry of every row lies in the stop box.
    const auto &stop = m.inside[2];
    deliver(button_event(SDL_MOUSEBUTTONDOWN, stop.x, stop.y));
    change c = changed();
    EXPECT_GT(c.count, 0) << "a button press over stop shows its square";
    EXPECT_NEAR(c.centre().x, m.centres[button_stop].x, 1.5);

    deliver(key_event(SDL_KEYDOWN, SDLK_a));
    EXPECT_EQ(changed().count, 0) << "after a key event the pointer position is (0, 0)";
    EXPECT_EQ(changed().count, 0) << "and stays so in the next frame";

    deliver(motion_event(stop.x, stop.y));
    EXPECT_GT(changed().count, 0) << "the next motion brings it back";
}

}  // namespace
