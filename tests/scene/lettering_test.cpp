// lettering_test.cpp -- the stopped lettering: when it is drawn, its angle across stop and play, where it lies, its light
#include <map>
#include <tuple>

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
    // The layer alone over the clear colour, under the scene's projection.
    void draw_layer_alone()
    {
        use_scene_projection();
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        draw_stopped_lettering();
        glFinish();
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
    auto drawn_over_grey = [this](float f) {
        fade = f;
        glClearColor(0.4f, 0.4f, 0.4f, 1);
        draw_layer_alone();
        glClearColor(0, 0, 0, 0);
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

// The three copies' colours while the brightness is between 0 and 1, each copy seen alone: drawn
// at the angle 0 the word is flat, so each copy lies wholly in its own plane z = -41, -40.5 or
// -40, and two clip planes around that depth leave only it. Over black, a stroke pixel shows the
// square of its copy's colour (twice that where two strokes meet), so the commonest lit colour
// is that square. A red theme component of 1 makes copy 2's red term tell F.R - 0.15 from
// F.(R - 0.15), which with the disk's own 0.25 differ by less than one step of a byte.
TEST_F(Lettering, EachCopysColourFollowsTheFade)
{
    playing = 0;
    const float R = theme_r = 1, G = theme_g, B = theme_b;
    const float depths[3] = {-41, -40.5f, -40};
    for (float F : {0.3f, 0.5f, 0.8f}) {
        const float colours[3][3] = {
            {F * (R - 0.25f), F * (G - 0.25f), F * (B - 0.25f)},
            {F * R - 0.15f, F * (G - 0.15f), F * (B - 0.15f)},  // the red takes 0.15 after the fade
            {F * R, F, F * B},                                  // the green is the fade itself
        };
        for (int copy = 0; copy < 3; ++copy) {
            SCOPED_TRACE(::testing::Message() << "fade " << F << ", copy " << copy + 1);
            fade = F;
            spin = -1.5f;  // drawn at 0
            const GLdouble nearer[4] = {0, 0, -1, depths[copy] + 0.25}, farther[4] = {0, 0, 1, -(depths[copy] - 0.25)};
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();  // the planes lie in eye space
            glClipPlane(GL_CLIP_PLANE0, nearer);
            glClipPlane(GL_CLIP_PLANE1, farther);
            glEnable(GL_CLIP_PLANE0);
            glEnable(GL_CLIP_PLANE1);
            draw_layer_alone();
            glDisable(GL_CLIP_PLANE0);
            glDisable(GL_CLIP_PLANE1);

            std::map<std::tuple<int, int, int>, int> seen;
            for (const rgba8 &p : read_window())
                if (p.r || p.g || p.b) ++seen[{p.r, p.g, p.b}];
            ASSERT_FALSE(seen.empty()) << "the copy is drawn";
            auto commonest = seen.begin();
            for (auto i = seen.begin(); i != seen.end(); ++i)
                if (i->second > commonest->second) commonest = i;
            const auto [r, g, b] = commonest->first;
            const float *c = colours[copy];
            EXPECT_TRUE(colour_near({static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b), 255},
                                    byte_of(c[0] * c[0]), byte_of(c[1] * c[1]), byte_of(c[2] * c[2])))
                << "the square of the copy's colour";
        }
    }
}

}  // namespace
