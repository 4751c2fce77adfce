// exit_fade_test.cpp -- the exit fade: its brightness steps and frame counts, no input, the scroller, the highlight and row A
#include <string>

#include "exit_fade.h"
#include "profile.h"
#include "scene.h"
#include "scene_fixture.h"
#include "state.h"

namespace {

// One row per starting brightness: the number of step_fade_out calls it takes to reach 0, and the
// value seen just before the call that lands on 0.
struct fade_case {
    float at_call;
    int frames;
    float next_to_last;  // the brightness of the frame before the last one, which is drawn at 0
};
// The last case starts at 0, so the loop below never runs and expects no steps at all.
const fade_case fade_cases[] = {
    {1, 101, 6.591529e-07f},         {0.99999964f, 101, 3.01525e-07f}, {0.5000001f, 51, 3.01525e-07f},
    {0.16f, 16, 0.009999989f},        {0.1f, 11, 3.5017729e-09f},      {0.02f, 2, 0.01f},
    {0, 0, 0},
};

TEST(FadeStep, BrightnessFallsByAHundredthToExactlyZero)
{
    for (const fade_case &c : fade_cases) {
        fade = c.at_call;
        int steps = 0;
        float previous = fade;
        // The cap of 1000 steps makes a fade that never reaches 0 fail the count instead of
        // hanging the test.
        while (fade > 0 && steps < 1000) {
            previous = fade;
            step_fade_out();
            ++steps;
        }
        EXPECT_EQ(steps, c.frames) << "from " << c.at_call;
        EXPECT_EQ(fade, 0.0f) << "from " << c.at_call;
        // With no steps, previous still holds the starting value, so there is no next-to-last
        // value to check.
        if (c.frames >= 2) {
            EXPECT_FLOAT_EQ(previous, c.next_to_last) << "from " << c.at_call;
        }
    }
    // A single step from full brightness pins the step size: 1 becomes 0.99.
    fade = 1;
    step_fade_out();
    EXPECT_FLOAT_EQ(fade, 0.99f);
}

class ExitFade : public SceneTest {
protected:
    // Integer midpoint of the button's box in the active profile; for example, x 51..80 gives (51
    // + 80) / 2 = 65.
    void centre_of(int button, Uint16 &x, Uint16 &y)
    {
        const button_box &b = profile.button_boxes[button];
        x = static_cast<Uint16>((b.x_min + b.x_max) / 2);
        y = static_cast<Uint16>((b.y_min + b.y_max) / 2);
    }
};

// fade_out draws one frame for each step of the table, so scroll_x ends at 4 times the step count;
// for example, 0.1 gives 11 frames and 44.
TEST_F(ExitFade, DrawsOneFrameAStepEachAdvancingTheScrollerByFour)
{
    // A short text keeps the frames cheap; its wrap point, 10 units a character, lies past 4 x 101.
    static const std::string text(120, 'x');
    scroll_text = text.c_str();
    event = key_event(SDL_KEYDOWN, SDLK_LEFT);  // ignored by the exit frames
    for (const fade_case &c : fade_cases) {
        fade = c.at_call;
        // Each case starts the scroller at 0, so the result counts only that case's frames.
        scroll_x = 0;
        fade_out();
        EXPECT_FLOAT_EQ(scroll_x, 4.0f * c.frames) << "exit frames from fade " << c.at_call;
        EXPECT_EQ(fade, 0.0f);
    }
}

// From 0.02 there are two exit frames, so 1000 gains 8; 34792 reaches 0 on its second frame, while
// 34796 reaches 0 on its first and then gains 4.
TEST_F(ExitFade, ScrollerWrapsAsInTheLoopAndIgnoresLeft)
{
    event = key_event(SDL_KEYUP, SDLK_LEFT);
    struct scroll_case {
        float before, after;  // two exit frames
    };
    // The Left key-up left in event must not change these steps.
    for (const scroll_case c : {scroll_case{1000, 1008}, scroll_case{34792, 0}, scroll_case{34796, 4}}) {
        scroll_x = c.before;
        fade = 0.02f;
        fade_out();
        EXPECT_FLOAT_EQ(scroll_x, c.after) << "from " << c.before;
    }
}

// Down, a stop click, Escape and a quit request are queued before the fade; none may act, and all
// must stay queued.
TEST_F(ExitFade, EventsWaitingDuringTheFadeAreNeverHandled)
{
    Uint16 x, y;
    centre_of(button_stop, x, y);
    SDL_Event pushed[] = {key_event(SDL_KEYUP, SDLK_DOWN), button_event(SDL_MOUSEBUTTONUP, x, y),
                          key_event(SDL_KEYUP, SDLK_ESCAPE), SDL_Event{}};
    // SDL_Event{} zeroes every field; only the type is then set.
    pushed[3].type = SDL_QUIT;
    for (SDL_Event &e : pushed) SDL_PushEvent(&e);
    fade = 0.1f;
    fade_out();
    EXPECT_EQ(song, -1) << "Down was not handled";
    EXPECT_EQ(playing, 1) << "the stop click was not handled";
    EXPECT_EQ(done, 0);
    SDL_Event waiting[8];
    // SDL_PEEKEVENT reads without removing, and the queue may hold further events, so only the
    // first four are compared.
    const int n = SDL_PeepEvents(waiting, 8, SDL_PEEKEVENT, SDL_ALLEVENTS);
    ASSERT_GE(n, 4) << "the events are still queued";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(waiting[i].type, pushed[i].type) << "event " << i;
}

TEST_F(ExitFade, LetteringTurnsOnWhileStoppedAndBarsFollowThePulseWhilePlaying)
{
    playing = 0;
    bar_h = 0.05f;
    fade = 0.1f;
    fade_out();
    EXPECT_FLOAT_EQ(spin, 16.5f) << "1.5 degrees in each of 11 frames";
    EXPECT_FLOAT_EQ(bar_h, 0.05f) << "no visualiser while stopped";

    // While playing, the lettering does not turn, so spin keeps 16.5 across the two frames from
    // 0.02.
    playing = 1;
    fade = 0.02f;
    fade_out();
    EXPECT_FLOAT_EQ(spin, 16.5f);
    EXPECT_FLOAT_EQ(bar_h, pulse / 18) << "row B ran";
    EXPECT_EQ(loop_i, 256);
}

// The threshold of 32 separates the lit red bars from the near-black background.
bool red_lit(rgba8 c) { return c.r > 32; }

TEST_F(ExitFade, ExitFramesHaveNoHighlightAndTallerRowABars)
{
    paint(tex_overlay, white_px);
    Uint16 x, y;
    centre_of(button_previous, x, y);
    // With the pointer over previous, loop frames draw its square.
    deliver(motion_event(x, y));
    fade = 1;
    const window_pos square = eye_to_window(-4.33, -0.834, -5.9);
    const window_pos bar0 = eye_to_window(-3.105, 0.51325, -3.7);
    // Length of the red-lit run in the first bar's column, within 30 pixels of its centre.
    auto row_a = [&](const std::vector<rgba8> &shot) {
        return column_span(shot, static_cast<int>(bar0.x), static_cast<int>(bar0.y) - 30,
                           static_cast<int>(bar0.y) + 30, red_lit)
            .length();
    };

    draw_one_frame();
    draw_one_frame();
    std::vector<rgba8> shot = read_window();
    EXPECT_GT(pixel_of(shot, square).r, 140) << "the loop's frame shows the square";
    // The bar is 2 × 0.018 units tall at depth 3.7, converted to pixels, within one pixel.
    EXPECT_NEAR(row_a(shot), 2 * 0.018 * pixels_per_unit(3.7), 1.0) << "row A in the loop";

    // One exit frame is drawn without presenting, and glFinish waits for it before the readback.
    draw_scene_frame(frame_kind::exit_fade);
    glFinish();
    shot = read_window();
    EXPECT_EQ(pixel_of(shot, square).r, 0) << "no square in an exit frame";
    EXPECT_NEAR(row_a(shot), 2 * 0.025 * pixels_per_unit(3.7), 1.0) << "row A in an exit frame";

    // The last exit frame that fade_out presents: black, with no full-strength square either.
    fade = 0.02f;
    // From 0.02, fade_out draws two frames, and the second is at brightness 0; read_shown_window
    // reads what was presented.
    fade_out();
    shot = read_shown_window();
    EXPECT_TRUE(colour_near(pixel_of(shot, square), 0, 0, 0)) << "the last exit frame on screen";
}

}  // namespace
