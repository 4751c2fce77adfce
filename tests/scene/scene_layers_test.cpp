// scene_layers_test.cpp -- the picture layers: the first frame's missing strip, the backdrop, the fade, the glow and the eye
#include "profile.h"
#include "scene_fixture.h"
#include "state.h"

namespace {

using SceneLayers = SceneTest;

TEST_F(SceneLayers, FirstFrameShowsNoScrollStripAndTheSecondDoes)
{
    paint(tex_scrollborder, white_px);
    paint(tex_surgeon, white_px);
    fade = 1;
    const window_pos strip = ndc_pos(-0.5, -0.85), character = ndc_pos(0.4, -0.3);

    draw_one_frame();
    std::vector<rgba8> shot = read_window();
    EXPECT_TRUE(colour_near(pixel_of(shot, strip), 0, 0, 0)) << "first frame: the backdrop hides the strip";
    EXPECT_TRUE(colour_near(pixel_of(shot, character), 255, 255, 255)) << "first frame: the rest is drawn";

    draw_one_frame();
    shot = read_window();
    EXPECT_TRUE(colour_near(pixel_of(shot, strip), 255, 255, 255)) << "second frame: the strip shows";
}

TEST_F(SceneLayers, BackdropTintsTheWholeScreen)
{
    // At full brightness the bars, drawn over it with an opaque black overlay, leave it as it is.
    paint(tex_backdrop, white_px);
    fade = 1;
    draw_one_frame();
    const std::vector<rgba8> shot = read_window();
    int off = 0;
    for (const rgba8 &p : shot) off += colour_near(p, 0, 13, 38, 1) ? 0 : 1;
    EXPECT_EQ(off, 0) << "pixels without the dark blue tint (0, 0.05, 0.15)";
}

// The highlight square's centre for the previous button in this mode.
window_pos previous_square_centre()
{
    switch (window_width()) {
    case 1024: return {70.5, 469.5};
    case 800: return {54.5, 367.5};
    default: return {44.5, 293.5};
    }
}

TEST_F(SceneLayers, PicturesBrightenWithTheFadeButTheHighlightDoesNot)
{
    playing = 0;  // no bars over the pictures
    draw_one_frame();  // past the first frame's depth test
    for (float f : {0.02f, 0.5f, 1.0f}) {
        SCOPED_TRACE(::testing::Message() << "fade " << f);
        fade = f;
        const int full = byte_of(f), shade = byte_of(0.15 * f);

        load_flat_artwork(clear_px);
        paint(tex_overlay, black_px);
        for (GLuint *t : {&tex_monitor, &tex_surgeon, &tex_logo, &tex_scrollborder}) paint(*t, white_px);
        event = SDL_Event{};
        draw_one_frame();
        std::vector<rgba8> shot = read_window();
        struct sample {
            const char *layer;
            window_pos at;
            int level;
        };
        const sample samples[] = {
            {"monitor", ndc_pos(-0.6, -0.1), full},
            {"character", ndc_pos(0.4, -0.3), full},
            {"logo", ndc_pos(-0.4, 0.7), full},
            {"scroll strip", ndc_pos(-0.5, -0.85), full},
            {"logo shadow, just below the logo", eye_to_window(-0.5, 0.6005, -2.205), shade},
        };
        for (const sample &s : samples) EXPECT_TRUE(colour_near(pixel_of(shot, s.at), s.level, s.level, s.level)) << s.layer;

        load_flat_artwork(clear_px);
        paint(tex_backdrop, white_px);
        paint(tex_overlay, white_px);
        const button_box &b = profile.button_boxes[button_previous];
        deliver(motion_event(static_cast<Uint16>((b.x_min + b.x_max) / 2), static_cast<Uint16>((b.y_min + b.y_max) / 2)));
        draw_one_frame();
        shot = read_window();
        const int g = byte_of(0.05 * f), bl = byte_of(0.15 * f);
        EXPECT_TRUE(colour_near(pixel_of(shot, ndc_pos(0.5, -0.5)), 0, g, bl)) << "backdrop";
        EXPECT_TRUE(colour_near(pixel_of(shot, previous_square_centre()), 153, 51 + g, bl))
            << "the orange square at full strength over the backdrop";
    }
}

// The glow and the eye on a frame buffer without alpha bits (as the program opens it) and with them.
class PulseLight : public SceneTest, public ::testing::WithParamInterface<bool> {
protected:
    bool ask_for_alpha() const override { return GetParam(); }
};

TEST_P(PulseLight, GlowAndEyeAddMagentaAsBrightAsThePulse)
{
    GLint alpha_bits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alpha_bits);
    if (GetParam() && alpha_bits == 0) GTEST_SKIP() << "the X server gives no frame buffer with alpha bits";
    SCOPED_TRACE(::testing::Message() << alpha_bits << " alpha bits");

    // A half-transparent grey character under the glow: 100 in each channel, and where the frame
    // buffer keeps alpha, a destination alpha of only 0.25 there.
    paint(tex_surgeon, {200, 200, 200, 128});
    fade = 1;
    playing = 0;
    const window_pos glow = eye_to_window(6, 3.35, -11);
    struct light_case {
        const char *what;
        bool glow_picture, eye_picture;
        float pulse;
        int added;  // to red and blue
    };
    const light_case cases[] = {
        {"silence: both pictures add nothing", true, true, 0, 0},
        {"the glow alone", true, false, 0.25f, 64},
        {"the eye alone", false, true, 0.25f, 64},
        {"glow and eye together", true, true, 0.25f, 128},
    };
    for (const light_case &c : cases) {
        paint(tex_overlay, c.glow_picture ? white_px : clear_px);
        paint(tex_eye, c.eye_picture ? white_px : clear_px);
        pulse = c.pulse;
        draw_one_frame();
        EXPECT_TRUE(colour_near(read_pixel(static_cast<int>(glow.x), static_cast<int>(glow.y)), 100 + c.added, 100,
                                100 + c.added, 3))
            << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(FrameBuffer, PulseLight, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &i) { return i.param ? "WithAlphaBits" : "AsOpened"; });

}  // namespace
