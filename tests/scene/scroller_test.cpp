// scroller_test.cpp -- the scroll offset, its speed-up by the last event, its wrap, and where the text passes stand
#include <cmath>
#include <cstring>

#include "frame_loop.h"
#include "profile.h"
#include "scene_fixture.h"
#include "scroll_text.h"
#include "state.h"

namespace {

TEST(ScrollText, OneLineOf3480PrintableCharactersEndingInThreeSpaces)
{
    const size_t n = std::strlen(builtin_scroll_text);
    // The wrap cases below expect scroll_x to wrap at 34800, which is ten times this length; at 4
    // per frame that is 8700 frames.
    ASSERT_EQ(n, 3480u) << "the wrap point and the 8,700 frames of a pass follow from this length";
    for (size_t i = 0; i < n; ++i) {
        // The cast through unsigned char keeps bytes above 127 from turning negative, so they fail
        // the range check instead of slipping past it.
        const int c = static_cast<unsigned char>(builtin_scroll_text[i]);
        ASSERT_TRUE(c >= 32 && c <= 122) << "character " << i << " has code " << c;
    }
    EXPECT_STREQ(builtin_scroll_text + n - 3, "   ");
    // Together with the check above, this means the text ends in exactly three spaces, not more.
    EXPECT_NE(builtin_scroll_text[n - 4], ' ') << "exactly three spaces at the end";
}

using Scroller = SceneTest;

// Steps are cumulative. A frame adds 4, or 8 when the last event is a Left key press or release:
// 4, 12, 20, 28, 36. Then a motion gives +4 → 40, Left followed by motion gives +4 → 44, Left then
// Right gives +4 → 48, Right up then Left up gives +8 → 56, and a button press gives +4 → 60.
TEST_F(Scroller, OffsetGrowsByFourAFrameAndByEightWhileLeftIsTheLastEvent)
{
    struct frame_case {
        const char *what;
        std::vector<SDL_Event> events;  // pushed before the frame
        float after;
    };
    const frame_case frames[] = {
        {"first frame, no event yet", {}, 4},
        {"Left pressed", {key_event(SDL_KEYDOWN, SDLK_LEFT)}, 12},
        {"no new event: the press is still the last", {}, 20},
        {"Left released", {key_event(SDL_KEYUP, SDLK_LEFT)}, 28},
        {"no new event: the release is still the last", {}, 36},
        {"a mouse motion ends the speed-up", {motion_event(300, 200)}, 40},
        {"Left pressed, then the mouse moves in the same frame", {key_event(SDL_KEYDOWN, SDLK_LEFT), motion_event(5, 5)}, 44},
        {"Left pressed, then another key", {key_event(SDL_KEYDOWN, SDLK_LEFT), key_event(SDL_KEYDOWN, SDLK_RIGHT)}, 48},
        {"another key, then Left released", {key_event(SDL_KEYUP, SDLK_RIGHT), key_event(SDL_KEYUP, SDLK_LEFT)}, 56},
        {"a button press ends it", {button_event(SDL_MOUSEBUTTONDOWN, 700, 100)}, 60},
    };
    for (const frame_case &f : frames) {
        // Each event is pushed in order, so the last one listed is the last event the frame sees;
        // the copy is needed because SDL_PushEvent takes a non-const pointer.
        for (SDL_Event e : f.events) SDL_PushEvent(&e);
        // The expected steps depend on this frame taking the pushed events off SDL's queue.
        run_frame();
        EXPECT_FLOAT_EQ(scroll_x, f.after) << f.what;
    }
}

TEST_F(Scroller, OffsetWrapsToZeroInTheFrameThatWouldReachTheLimit)
{
    struct wrap_case {
        float before;
        bool left_last;
        float after;
    };
    const wrap_case cases[] = {
        {34792, false, 34796}, {34796, false, 0}, {34788, true, 34796}, {34792, true, 0}, {34796, true, 0},
    };
    for (const wrap_case &c : cases) {
        // The last event is set directly in the global rather than queued. A Left key-up counts
        // like a press here, and an empty SDL_Event counts as not Left: 34788 + 8 = 34796 stays,
        // while 34792 + 8 reaches 34800 and becomes 0.
        event = c.left_last ? key_event(SDL_KEYUP, SDLK_LEFT) : SDL_Event{};
        scroll_x = c.before;
        draw_one_frame();
        EXPECT_FLOAT_EQ(scroll_x, c.after) << "from " << c.before << (c.left_last ? " with Left" : "");
    }
}

// Where the point (u, v) of a glyph square (0..16 units each way) of a scroller pass at (x, y) lands.
window_pos scroller_point(double x, double y, double u, double v)
{
    // The glyph's v maps to twice as many units of height, leaned 30 degrees back when tilted. For
    // v = 4, h = 8: untilted, the point is 8 up at z = -350; tilted, it is about 6.93 up at z =
    // -354.
    const double lean = profile.scroller_tilted ? 30 * M_PI / 180 : 0, h = 2 * v;
    return eye_to_window(x + 0.95 * u, y + h * std::cos(lean), -350 - h * std::sin(lean));
}

// With the font painted solid white the band's red is high, so any red above 10 counts as lit.
bool lit(rgba8 c) { return c.r > 10; }

TEST_F(Scroller, MainPassAndItsShadowStandWhereTheOffsetPutsThem)
{
    paint(tex_font, white_px);  // every glyph a solid square: the text is one band
    struct pass_case {
        float offset_before;
        float fade;
    };
    for (const pass_case c : {pass_case{0, 1}, pass_case{100, 1}, pass_case{100, 0.5f}}) {
        SCOPED_TRACE(::testing::Message() << "offset " << c.offset_before << ", fade " << c.fade);
        scroll_x = c.offset_before;
        fade = c.fade;
        draw_one_frame();
        const std::vector<rgba8> shot = read_window();
        // The shadow pass starts 4 units right of the main pass (284 against 280) and 3 units
        // lower (-212 against -209), both moving left as scroll_x grows.
        const double main_x = 280 - scroll_x, shadow_x = 284 - scroll_x;

        const int row = static_cast<int>(scroller_point(main_x, -209, 0, 4).y);
        // The longest lit run along the row through the main pass's v = 4 line starts at its left
        // edge.
        const span band = row_span(shot, row, 0, window_width() - 1, lit);
        EXPECT_NEAR(band.first, scroller_point(main_x, -209, 0, 4).x, 1.5) << "the main pass's left edge";
        EXPECT_TRUE(colour_near(pixel_of(shot, scroller_point(main_x, -209, 3, 4)), byte_of(c.fade),
                                byte_of(c.fade), byte_of(c.fade)))
            << "main pass in (F, F, F)";
        // For example, 0.15 F is byte 38 at fade 1 and 19 at fade 0.5.
        EXPECT_TRUE(colour_near(pixel_of(shot, scroller_point(shadow_x, -212, 6, 0.35)), byte_of(0.15 * c.fade),
                                byte_of(0.15 * c.fade), byte_of(0.15 * c.fade)))
            << "the shadow shows below the main pass, in 0.15 F";
        // Here u = 1 puts the sample 0.95 units right of main_x, which is left of shadow_x and
        // below the main pass, so it must stay black.
        EXPECT_TRUE(colour_near(pixel_of(shot, scroller_point(main_x, -212, 1, 0.35)), 0, 0, 0))
            << "the shadow starts 4 units right of the main pass";
    }
}

}  // namespace
