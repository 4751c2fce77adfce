// visualiser_test.cpp -- the pulse bars and panel: heights from the pulse, row A's lag, the decay, stop and play
#include "scene_fixture.h"
#include "state.h"

namespace {

bool red_lit(rgba8 c) { return c.r > 32; }

class Visualiser : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        paint(tex_overlay, white_px);  // every bar and the panel show their colour
        fade = 1;
    }

    // Row A's first bar, seen in the few columns at the left edge that no other bar reaches, in
    // red, which the panel does not add: its height on screen in pixels.
    int row_a_height(const std::vector<rgba8> &shot)
    {
        const window_pos c = eye_to_window(-3.105, 0.51325, -3.7);
        return column_span(shot, static_cast<int>(c.x), static_cast<int>(c.y) - 40, static_cast<int>(c.y) + 40,
                           red_lit)
            .length();
    }
    static double row_a_height_for(float h) { return 2 * (h * 0.25 + 0.018) * pixels_per_unit(3.7); }

    std::vector<rgba8> frame()
    {
        draw_one_frame();
        return read_window();
    }
};

TEST_F(Visualiser, BarHeightFollowsThePulseAndRowALagsOneDrawnFrame)
{
    struct frame_case {
        float pulse;
        float row_a_h;  // the bar height that row A is drawn with: the previous frame's
    };
    const frame_case frames[] = {{1.92f, 0}, {1.92f, 1.92f / 18}, {0, 1.92f / 18}, {0, 0}};
    for (const frame_case &f : frames) {
        SCOPED_TRACE(::testing::Message() << "pulse " << f.pulse << ", row A at " << f.row_a_h);
        pulse = f.pulse;
        const std::vector<rgba8> shot = frame();
        EXPECT_FLOAT_EQ(bar_h, f.pulse / 18);
        EXPECT_NEAR(row_a_height(shot), row_a_height_for(f.row_a_h), 1.5) << "row A's height in pixels";
        // The panel already follows this frame's pulse: green F (h + 0.12), blue F (h / 2 + 0.01).
        const float h = f.pulse / 18;
        EXPECT_TRUE(colour_near(pixel_of(shot, ndc_pos(-0.58, 0.45)), 0, byte_of(h + 0.12), byte_of(0.5 * h + 0.01)))
            << "panel C";
    }
}

TEST_F(Visualiser, RowAsRedAndBlueRiseByTwiceThePulse)
{
    // Row A's first bar at its left end, which no other bar reaches: at full brightness its red
    // is R + 2p and its blue B + 2p, and the panel over it adds no red and its own blue.
    const window_pos left_end = eye_to_window(-3.12, 0.51325, -3.7);
    for (float p : {0.05f, 0.15f, 0.3f}) {
        pulse = p;
        const rgba8 c = pixel_of(frame(), left_end);
        const double panel_blue = 0.5 * p / 18 + 0.01;
        EXPECT_NEAR(c.r, byte_of(0.25 + 2 * p), 2) << "red at pulse " << p;
        EXPECT_NEAR(c.b, byte_of(0.35 + 2 * p + panel_blue), 2) << "blue at pulse " << p;
    }
}

TEST_F(Visualiser, DecayDimsRowAsLastFourBarsFromTheSecondDrawnFrame)
{
    pulse = 0;
    // Bar 34's right end, which no other bar of row A covers and where row B adds no red.
    const window_pos last_bar = eye_to_window(-0.58, 0.55575, -3.7);
    struct frame_case {
        const char *what;
        int red;
    };
    for (const frame_case f : {frame_case{"first frame: not dimmed", byte_of(0.25)},
                               frame_case{"second frame: dimmed by decay / 2 = 0.19, alpha 0.81", byte_of(0.81 * 0.06)}}) {
        const std::vector<rgba8> shot = frame();
        EXPECT_NEAR(pixel_of(shot, last_bar).r, f.red, 2) << f.what;
        EXPECT_NEAR(decay, 0.38f, 1e-4) << "76 steps of 0.005 after row B";
        EXPECT_EQ(loop_i, 256);
    }
}

TEST_F(Visualiser, StoppedDrawsNothingChangesNothingAndPlayResumesWithTheOldHeight)
{
    pulse = 1.92f;
    frame();
    frame();
    const float h = bar_h, d = decay;
    const int counter = loop_i;

    playing = 0;
    pulse = 0;
    for (int i = 0; i < 2; ++i) {
        const std::vector<rgba8> shot = frame();
        EXPECT_EQ(row_a_height(shot), 0) << "no bars while stopped";
        EXPECT_FLOAT_EQ(bar_h, h);
        EXPECT_FLOAT_EQ(decay, d);
        EXPECT_EQ(loop_i, counter);
    }

    playing = 1;
    const std::vector<rgba8> shot = frame();
    EXPECT_NEAR(row_a_height(shot), row_a_height_for(h), 1.5) << "row A uses the height from before the stop";
    EXPECT_FLOAT_EQ(bar_h, 0) << "row B takes this frame's pulse";
}

}  // namespace
