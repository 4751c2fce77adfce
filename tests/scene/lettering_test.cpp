// lettering_test.cpp -- the stopped lettering: when it is drawn, its angle across stop and play, where it lies, its light
#include <GL/glu.h>

#include "lettering.h"
#include "profile.h"
#include "scene_fixture.h"
#include "state.h"

namespace {

bool lit(rgba8 c) { return c.r + c.g + c.b > 30; }

class Lettering : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        fade = 1;
    }
    int lit_pixels()
    {
        draw_one_frame();
        return count_pixels(read_window(), lit);
    }
    void click(int button)
    {
        const button_box &b = profile.button_boxes[button];
        deliver(button_event(SDL_MOUSEBUTTONUP, static_cast<Uint16>((b.x_min + b.x_max) / 2),
                             static_cast<Uint16>((b.y_min + b.y_max) / 2)));
    }
};

TEST_F(Lettering, DrawnOnlyWhileStoppedFirstAtOneAndAHalfDegrees)
{
    EXPECT_EQ(lit_pixels(), 0) << "playing: the neutral scene stays black";
    EXPECT_FLOAT_EQ(spin, 0);

    playing = 0;
    draw_one_frame();
    EXPECT_FLOAT_EQ(spin, 1.5f);
    const std::vector<rgba8> shot = read_window();
    // Where the word lies: on the monitor's screen, around the pivots near (-0.58, 0.23).
    double sx = 0, sy = 0;
    int n = 0, outside = 0;
    for (int y = 0; y < window_height(); ++y)
        for (int x = 0; x < window_width(); ++x)
            if (lit(pixel_of(shot, x, y))) {
                const double nx = 2.0 * (x + 0.5) / window_width() - 1, ny = 1 - 2.0 * (y + 0.5) / window_height();
                sx += nx, sy += ny, ++n;
                outside += (nx < -0.9 || nx > -0.2 || ny < 0 || ny > 0.5) ? 1 : 0;
            }
    ASSERT_GT(n, 200) << "the word is drawn";
    EXPECT_NEAR(sx / n, -0.55, 0.06) << "centre across";
    EXPECT_NEAR(sy / n, 0.25, 0.06) << "centre up";
    EXPECT_EQ(outside, 0) << "lit pixels away from the monitor's screen";
}

TEST_F(Lettering, StopPlayStopGoesOnFromTheLastAngle)
{
    struct step {
        int button;
        int frames;
        float spin_after;
    };
    for (const step s : {step{button_stop, 2, 3.0f}, step{button_play, 2, 3.0f}, step{button_stop, 1, 4.5f}}) {
        click(s.button);
        for (int i = 0; i < s.frames; ++i) draw_one_frame();
        EXPECT_FLOAT_EQ(spin, s.spin_after) << "after " << (s.button == button_stop ? "stop" : "play");
    }
}

TEST_F(Lettering, AddsTheSquareOfItsColoursAndNothingAtZeroFade)
{
    // The layer alone over a grey picture, under the scene's projection.
    auto drawn_over_grey = [](float f) {
        fade = f;
        glViewport(0, 0, window_width(), window_height());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(65, 4.0 / 3.0, 1, 800);
        glMatrixMode(GL_MODELVIEW);
        glClearColor(0.4f, 0.4f, 0.4f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(0, 0, 0, 0);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        draw_stopped_lettering();
        glFinish();
        return read_window();
    };
    playing = 0;
    int changed = 0;
    for (const rgba8 &p : drawn_over_grey(0)) changed += colour_near(p, 102, 102, 102, 1) ? 0 : 1;
    EXPECT_EQ(changed, 0) << "pixels changed at fade 0";
    EXPECT_FLOAT_EQ(spin, 1.5f) << "still turned";

    int brighter = 0, greener = 0, darker = 0;
    for (const rgba8 &p : drawn_over_grey(1)) {
        if (p.r >= 102 && p.g > 110 && p.b >= 102) ++brighter;
        if (p.g > 110 && p.g > p.r + 20 && p.g > p.b + 20) ++greener;
        if (p.r < 101 || p.g < 101 || p.b < 101) ++darker;
    }
    EXPECT_EQ(darker, 0) << "pixels darkened: the strokes only add";
    EXPECT_GT(brighter, 200) << "the strokes add light";
    EXPECT_GT(greener, brighter / 2) << "mostly green: the nearest copy's green is F itself";
}

}  // namespace
