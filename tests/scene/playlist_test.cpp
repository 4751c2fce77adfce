// playlist_test.cpp -- the playlist: nothing before a choice, the bar level with the current line, distance colours, title 3's case
#include <cstring>

#include "exit_fade.h"
#include "scene_fixture.h"
#include "song_table.h"
#include "state.h"

namespace {

constexpr rgba8 red{255, 0, 0, 255}, blue{0, 0, 255, 255};

// Line k of the playlist: its print position (left edge, bottom edge) at depth 450.
double line_x(int k) { return -233 - 4 * std::abs(k - 3); }
int line_y(int k) { return -110 - 15 * k; }
const double bar_y[song_count] = {-0.85, -0.985, -1.12, -1.25, -1.38, -1.51, -1.645};

// Line colour by distance from the current song (red, green, blue, alpha), at full brightness.
const double line_colour[song_count][4] = {
    {1, 0.7, 0.6, 1},         {0.9, 0.12, 0.13, 0.75}, {0.8, 0.12, 0.13, 0.65}, {0.7, 0.12, 0.13, 0.55},
    {0.6, 0.12, 0.13, 0.45}, {0.5, 0.12, 0.13, 0.35}, {0.4, 0.12, 0.13, 0.25},
};

// Every glyph a white stripe across the middle of its cell (rows 6..9), so that the seven lines
// stay apart on screen; the capital P red and the small p blue, to tell the copies of title 3 apart.
fixture_picture striped_atlas()
{
    fixture_picture p = flat_picture(256, 256, clear_px);
    for (int glyph = 0; glyph < 128; ++glyph) {
        const int code = glyph + 32;
        const rgba8 c = code == 'P' ? red : code == 'p' ? blue : white_px;
        for (int y = 6; y <= 9; ++y)
            for (int x = 0; x < 16; ++x) p.at(glyph % 16 * 16 + x, glyph / 16 * 16 + y) = c;
    }
    return p;
}

// A line's stripe: 9 to 15 units above its bottom edge.
window_pos on_line(int k, double x) { return eye_to_window(x, line_y(k) + 12, -450); }

bool any_lit(rgba8 c) { return c.r + c.g + c.b > 24; }
bool blue_lit(rgba8 c) { return c.b > 40; }

class Playlist : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        tex_font = texture_from(striped_atlas(), png_kind::rgba, 0);
        fade = 1;
    }
    std::vector<rgba8> frame()
    {
        draw_one_frame();
        return read_window();
    }
};

TEST_F(Playlist, NothingBeforeTheFirstChoiceButItsStateIsSet)
{
    paint(tex_overlay, white_px);
    const std::vector<rgba8> shot = frame();
    int lit = 0;
    const window_pos a = ndc_pos(-0.95, -0.3), b = ndc_pos(0.45, -0.7);
    for (int y = static_cast<int>(a.y); y < b.y; ++y)
        for (int x = static_cast<int>(a.x); x < b.x; ++x) lit += any_lit(pixel_of(shot, x, y)) ? 1 : 0;
    EXPECT_EQ(lit, 0) << "pixels lit where the bar and the lines would be";
    GLint src = 0, dst = 0, bound = 0;
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(src, GL_SRC_ALPHA);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(static_cast<GLuint>(bound), tex_font);
}

TEST_F(Playlist, LinesShadedByDistanceWithTheBarLevelWithTheCurrentOne)
{
    // Title 3's two copies differ in one letter: where it stands in line 2, in the two units of its
    // square that neither neighbour overlaps.
    size_t letter = 0;
    while (song_table[2].title[letter] == song_3_title_lower[letter]) ++letter;
    const window_pos case_letter = on_line(2, line_x(2) + 9 * letter + 8);

    for (int s = 0; s < song_count; ++s) {
        SCOPED_TRACE(::testing::Message() << "song " << s);
        song = s;

        // The lines over black (an opaque black overlay makes the bar add nothing), each looked at
        // in its first glyph before the second one overlaps it.
        paint(tex_overlay, black_px);
        std::vector<rgba8> shot = frame();
        for (int k = 0; k < song_count; ++k) {
            const double *c = line_colour[std::abs(k - s)];
            EXPECT_TRUE(colour_near(pixel_of(shot, on_line(k, line_x(k) + 4.5)), byte_of(c[0] * c[3]), byte_of(c[1] * c[3]),
                                    byte_of(c[2] * c[3])))
                << "line " << k << " at distance " << std::abs(k - s) << ", colour weighted by its alpha";
        }
        const rgba8 p = pixel_of(shot, case_letter);
        if (s == 0)
            EXPECT_TRUE(p.b > 10 && p.r == 0) << "song 0: the small letter of the lower-case copy";
        else
            EXPECT_TRUE(p.r > 10 && p.b == 0) << "the capital letter of the upper-case copy";
        const window_pos text = on_line(s, line_x(s) + 4.5);
        const span line = column_span(shot, static_cast<int>(text.x), static_cast<int>(text.y) - 8,
                                      static_cast<int>(text.y) + 8, any_lit);

        // The bar, in a column left of the lines.
        paint(tex_overlay, white_px);
        shot = frame();
        const int column = static_cast<int>(ndc_pos(-0.8, 0).x);
        const window_pos centre = eye_to_window(-2.7, bar_y[s], -4);
        const span bar = column_span(shot, column, static_cast<int>(centre.y) - 30, static_cast<int>(centre.y) + 30,
                                     blue_lit);
        EXPECT_NEAR(bar.centre(), centre.y, 1.5) << "bar centre";
        EXPECT_NEAR(bar.length(), 0.2 * pixels_per_unit(4), 2) << "bar height";
        EXPECT_NEAR(line.centre(), text.y, 1.5) << "line centre";
        EXPECT_LE(std::abs(bar.centre() - line.centre()), 0.011 * window_height() / 2 + 1) << "bar level with its line";
        const rgba8 b = pixel_of(shot, column, static_cast<int>(centre.y));
        if (s < 6)
            EXPECT_TRUE(colour_near(b, 51, 38, 128)) << "bar colour (0.2, 0.15, 0.5)";
        else
            EXPECT_TRUE(colour_near(b, 36, 31, 128)) << "the last song's bar colour (0.14, 0.12, 0.5)";
    }
}

TEST_F(Playlist, LinesDarkenWithTheFadeAndTheLastExitFrameShowsNone)
{
    song = 2;  // an opaque black overlay: the bar adds nothing, and only the lines show
    for (float f : {0.25f, 0.5f, 0.75f}) {
        fade = f;
        const std::vector<rgba8> shot = frame();
        for (int k = 0; k < song_count; ++k) {
            const double *c = line_colour[std::abs(k - song)];
            const double weight = c[3] * f;  // the alpha follows the fade too
            EXPECT_TRUE(colour_near(pixel_of(shot, on_line(k, line_x(k) + 4.5)), byte_of(c[0] * f * weight),
                                    byte_of(c[1] * f * weight), byte_of(c[2] * f * weight)))
                << "line " << k << " at fade " << f;
        }
    }

    fade = 0.02f;
    fade_out();
    const std::vector<rgba8> last = read_shown_window();
    for (int k = 0; k < song_count; ++k) {
        const window_pos from = on_line(k, line_x(k)), to = on_line(k, line_x(k) + 9.0 * std::strlen(song_table[k].title));
        int lit = 0;
        for (int x = static_cast<int>(from.x); x <= to.x; ++x) lit += any_lit(pixel_of(last, x, static_cast<int>(from.y))) ? 1 : 0;
        EXPECT_EQ(lit, 0) << "pixels of line " << k << " lit in the last exit frame on screen";
    }
}

TEST_F(Playlist, OnlyTheLastSongsBarIgnoresTheFade)
{
    paint(tex_overlay, white_px);
    struct bar_case {
        int song;
        float fade;
        int r, g, b;
    };
    const bar_case cases[] = {
        {5, 0.5f, byte_of(0.1), byte_of(0.075), byte_of(0.25)}, {5, 0, 0, 0, 0},
        {6, 0.5f, 36, 31, 128},                                  {6, 0, 36, 31, 128},
    };
    for (const bar_case &c : cases) {
        song = c.song;
        fade = c.fade;
        const std::vector<rgba8> shot = frame();
        const window_pos centre = eye_to_window(-2.7, bar_y[c.song], -4);
        EXPECT_TRUE(colour_near(pixel_of(shot, centre), c.r, c.g, c.b)) << "song " << c.song << " at fade " << c.fade;
    }
}

}  // namespace
