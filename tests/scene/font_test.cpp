// font_test.cpp -- the glyph lists and both text printers, seen through a fixture atlas
#include <cmath>
#include <cstring>
#include <string>

#include "font.h"
#include "profile.h"
#include "scene_fixture.h"
#include "state.h"

namespace {

constexpr rgba8 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, yellow{255, 255, 0, 255};

// A 256 x 256 atlas, 16 x 16 cells, transparent but for four marked glyphs: space (the top left
// cell), A, B and code 159 (the last cell of row 7). A mark is a full-height stripe in cell
// columns 2..5 and a flag in columns 6..8 of the cell's top four rows, so the glyph's upright
// stance, its height and its left edge can all be measured.
fixture_picture marked_atlas()
{
    fixture_picture p = flat_picture(256, 256, clear_px);
    auto mark = [&](int code, rgba8 colour) {
        const int glyph = code - 32, cx = glyph % 16 * 16, cy = glyph / 16 * 16;
        for (int y = 0; y < 16; ++y)
            for (int x = 2; x <= 5; ++x) p.at(cx + x, cy + y) = colour;
        for (int y = 0; y < 4; ++y)
            for (int x = 6; x <= 8; ++x) p.at(cx + x, cy + y) = colour;
    };
    mark(' ', yellow);
    mark('A', red);
    mark('B', green);
    mark(159, blue);
    return p;
}

// One printer and the shape it gives a glyph: depth, scale across and up, lean (degrees back).
struct printer {
    const char *name;
    void (*print)(float, int, const char *, int);
    double depth, sx, sy, lean;
};
// The tilted printer leans back in every deliverable but the 1024 x 768 window one.
const printer printers[] = {
    {"print_text", print_text, 450, 1, 1.5, 0},
    {"print_text_tilted", print_text_tilted, 350, 0.95, 2, profile.scroller_tilted ? 30.0 : 0.0},
};

// Where the point (u, v) of a glyph square (0..16 units each way) lands for a text at (x, y).
window_pos glyph_point(const printer &p, double x, double y, double u, double v)
{
    const double a = p.lean * M_PI / 180, h = v * p.sy;
    return eye_to_window(x + u * p.sx, y + h * std::cos(a), -p.depth - h * std::sin(a));
}

bool is_red(rgba8 c) { return c.r > 128 && c.g < 64; }
bool is_green(rgba8 c) { return c.g > 128 && c.r < 64; }

class Font : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        atlas = texture_from(marked_atlas(), png_kind::rgba, 0);
    }

    // The frame's projection and a cleared picture, the atlas bound, white text colour.
    void begin_view()
    {
        use_scene_projection();
        glLoadIdentity();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, atlas);
        glColor4f(1, 1, 1, 1);
    }

    std::vector<rgba8> printed(const printer &p, const char *s, float x = -100, int y = 0)
    {
        begin_view();
        p.print(x, y, s, 0);
        glFinish();
        return read_window();
    }

    GLuint atlas = 0;
};

TEST_F(Font, BuildFontMakesOneListPerGlyphAndLeavesTheCounterAt128)
{
    EXPECT_EQ(loop_i, 128);
    EXPECT_TRUE(glIsList(font_base)) << "code 32";
    EXPECT_TRUE(glIsList(font_base + 127)) << "code 159";
    EXPECT_FALSE(glIsList(font_base + 128)) << "no list past code 159";
}

TEST_F(Font, GlyphsStandUprightAndFollowEachOtherByNineUnits)
{
    for (const printer &p : printers) {
        SCOPED_TRACE(p.name);
        const double x = -100, y = 0;
        const std::vector<rgba8> shot = printed(p, "AB");

        // Left edges along the glyphs' lower half, where the flags do not reach.
        const int row = static_cast<int>(glyph_point(p, x, y, 4, 4).y);
        const span a = row_span(shot, row, 0, window_width() - 1, is_red);
        const span b = row_span(shot, row, 0, window_width() - 1, is_green);
        ASSERT_FALSE(a.empty()) << "A is drawn";
        ASSERT_FALSE(b.empty()) << "B is drawn";
        EXPECT_NEAR(a.first, glyph_point(p, x, y, 2, 4).x, 1.5) << "A's stripe starts 2 units into its square";
        EXPECT_NEAR(a.last + 1, glyph_point(p, x, y, 6, 4).x, 1.5);
        EXPECT_NEAR(b.first, glyph_point(p, x + 9 * p.sx, y, 2, 4).x, 1.5) << "B's square starts one advance later";

        // Bottom and top of A's stripe: the glyph square's full height. Leaning back, the stripe
        // narrows towards the screen's centre as it recedes, so each end is looked for in its own column.
        const auto stripe_at = [&](double v) {
            return column_span(shot, static_cast<int>(glyph_point(p, x, y, 4, v).x), 0, window_height() - 1, is_red);
        };
        EXPECT_NEAR(stripe_at(1).last + 1, glyph_point(p, x, y, 4, 0).y, 1.5) << "bottom edge at y";
        EXPECT_NEAR(stripe_at(15).first, glyph_point(p, x, y, 4, 16).y, 1.5) << "top edge";

        // The flag, from the cell's top rows, shows at the top of the glyph: it stands upright.
        const span flag = column_span(shot, static_cast<int>(glyph_point(p, x, y, 7.5, 14).x), 0,
                                      window_height() - 1, is_red);
        ASSERT_FALSE(flag.empty()) << "the flag is drawn";
        EXPECT_NEAR(flag.first, glyph_point(p, x, y, 7.5, 16).y, 1.5);
        EXPECT_NEAR(flag.last + 1, glyph_point(p, x, y, 7.5, 12).y, 1.5);
    }
}

TEST_F(Font, CodesWithoutAGlyphDrawNothingAndDoNotAdvance)
{
    const char *const strings[] = {"A\x01"
                                   "B",
                                   "\x01"
                                   "AB",
                                   "A\x1f\xa0\xff"
                                   "B",
                                   "AB\x01"};
    for (const printer &p : printers) {
        SCOPED_TRACE(p.name);
        const std::vector<rgba8> plain = printed(p, "AB");
        for (const char *s : strings) {
            const std::vector<rgba8> shot = printed(p, s);
            int differing = 0;
            for (size_t i = 0; i < shot.size(); ++i) differing += shot[i] == plain[i] ? 0 : 1;
            EXPECT_EQ(differing, 0) << "pixels that differ from \"AB\" for a string of " << std::strlen(s)
                                    << " bytes";
        }
    }
}

TEST_F(Font, SpaceIsTheTopLeftCellAndCode159TheLastOfRowSeven)
{
    for (const printer &p : printers) {
        SCOPED_TRACE(p.name);
        const double x = -100, y = 0;
        const std::vector<rgba8> shot = printed(p, " \x9f"
                                                   "A");
        struct expected_cell {
            int position;
            rgba8 colour;
        };
        for (const expected_cell &c : {expected_cell{0, yellow}, expected_cell{1, blue}, expected_cell{2, red}}) {
            const rgba8 got = pixel_of(shot, glyph_point(p, x + 9 * p.sx * c.position, y, 4, 6));
            EXPECT_TRUE(colour_near(got, c.colour.r, c.colour.g, c.colour.b, 8)) << "glyph " << c.position;
        }
    }
}

TEST_F(Font, EmptyStringStillSetsBlendingAndTurnsTheDepthTestOff)
{
    for (const printer &p : printers) {
        SCOPED_TRACE(p.name);
        glDisable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ZERO);
        glEnable(GL_DEPTH_TEST);
        glListBase(0);
        p.print(10, 10, "", 0);
        GLint src = 0, dst = 0, base = 0;
        glGetIntegerv(GL_BLEND_SRC, &src);
        glGetIntegerv(GL_BLEND_DST, &dst);
        glGetIntegerv(GL_LIST_BASE, &base);
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
        EXPECT_EQ(src, GL_SRC_ALPHA);
        EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
        EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST)) << "off after the call, and it stays off";
        EXPECT_EQ(static_cast<GLuint>(base), font_base - 32) << "code 32 names the first glyph, in unsigned arithmetic";
    }
}

TEST_F(Font, CallersTransformNeitherMovesTheTextNorIsLost)
{
    for (const printer &p : printers) {
        SCOPED_TRACE(p.name);
        const std::vector<rgba8> plain = printed(p, "AB");

        begin_view();
        glTranslatef(40, -25, 100);
        glRotatef(20, 0, 0, 1);
        GLfloat before[16], after[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, before);
        p.print(-100, 0, "AB", 0);
        glGetFloatv(GL_MODELVIEW_MATRIX, after);
        glFinish();
        const std::vector<rgba8> moved = read_window();

        int differing = 0;
        for (size_t i = 0; i < moved.size(); ++i) differing += moved[i] == plain[i] ? 0 : 1;
        EXPECT_EQ(differing, 0) << "pixels moved by the caller's translation and rotation";
        for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(after[i], before[i]) << "matrix element " << i;
    }
}

}  // namespace
