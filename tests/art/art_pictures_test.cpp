// art_pictures_test.cpp -- what the generated pictures show where the scene puts them.
#include "art_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace art_test {
namespace {

Image must_load(const std::string& name)
{
    std::string error;
    std::optional<Image> image = load_image(data_file(name), &error);
    if (!image) ADD_FAILURE() << error;
    return image.value_or(Image{});
}

int colour_distance(Texel a, Texel b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
int luminance(Texel c) { return (c.r * 3 + c.g * 6 + c.b) / 10; }

struct StBox {
    float s0, s1, t0, t1;
};

// Mean colour of the texels inside a box of texture coordinates.
Texel mean_colour(const Image& im, StBox box)
{
    long r = 0, g = 0, b = 0, a = 0, n = 0;
    for (int y = im.y_of(box.t1); y <= im.y_of(box.t0); ++y)
        for (int x = im.x_of(box.s0); x <= im.x_of(box.s1); ++x) {
            const Texel c = im.at(x, y);
            r += c.r, g += c.g, b += c.b, a += c.a, ++n;
        }
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n), static_cast<int>(a / n)};
}

// ---- every picture ----

struct PictureCase {
    const char* file;
    int width, height;
    bool transparent_around;  // a shape, not a rectangle: alpha values, corners fully transparent
};

const PictureCase picture_cases[] = {
    {"quorvane_monitor.png", 576, 512, true},        // the CRT, 1.125 : 1 for a 1.12 : 1 quad
    {"console2.png", 512, 512, false},               // the backdrop covers the whole screen
    {"quorvane_scrollborder.png", 1280, 64, true},   // the strip, 20 : 1, its ends fade out
    {"quorvane_surgeon.png", 512, 686, true},        // the character, 1 : 1.34
    {"bset_overlay.png", 256, 256, true},            // the glow
    {"quorvane_eye.png", 512, 380, true},            // the eye, 1 : 0.74
    {"quorvane_logo.png", 1024, 398, true},          // the logo, 2.57 : 1
    {"console.png", 512, 512, true},                 // the font atlas, 16 x 16 cells of 32 pixels
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.file; }

class EveryPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(EveryPicture, LoadsWithTheExpectedSizeAndTransparency)
{
    const PictureCase& want = GetParam();
    const Image im = must_load(want.file);
    ASSERT_FALSE(im.rgba.empty());
    EXPECT_EQ(im.width, want.width);
    EXPECT_EQ(im.height, want.height);
    if (!want.transparent_around) return;
    EXPECT_TRUE(im.has_alpha_channel) << want.file << " needs its own alpha values";
    for (const auto& [x, y] : {std::pair{0, 0}, {im.width - 1, 0}, {0, im.height - 1}, {im.width - 1, im.height - 1}})
        EXPECT_EQ(im.at(x, y).a, 0) << want.file << ": an opaque corner at " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Art, EveryPicture, testing::ValuesIn(picture_cases),
                         [](const testing::TestParamInfo<PictureCase>& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             return name;
                         });

// ---- the monitor ----

// The clickable boxes of the four picture buttons in the monitor's texture coordinates, as they
// fall in the three display sizes; each drawn button must fill its box.
const StBox button_boxes[] = {
    {0.15f, 0.21f, 0.06f, 0.14f},  // previous
    {0.21f, 0.27f, 0.06f, 0.14f},  // stop
    {0.27f, 0.33f, 0.06f, 0.14f},  // play
    {0.34f, 0.39f, 0.06f, 0.14f},  // next
};
const StBox plain_bezel{0.08f, 0.12f, 0.03f, 0.05f};  // below and left of the buttons

// The part of a box that lies inside it in every display mode.
StBox inner(StBox b) { return {b.s0 + 0.008f, b.s1 - 0.008f, b.t0 + 0.012f, b.t1 - 0.010f}; }

TEST(ArtMonitor, EachButtonBoxHoldsADrawnButton)
{
    const Image im = must_load("quorvane_monitor.png");
    ASSERT_FALSE(im.rgba.empty());
    const Texel bezel = mean_colour(im, plain_bezel);
    for (const StBox& box : button_boxes) {
        const StBox in = inner(box);
        int differing = 0, total = 0, darkest = 255, brightest = 0;
        for (int y = im.y_of(in.t1); y <= im.y_of(in.t0); ++y)
            for (int x = im.x_of(in.s0); x <= im.x_of(in.s1); ++x) {
                const Texel c = im.at(x, y);
                EXPECT_EQ(c.a, 255) << "the button at s " << box.s0 << " lets the scene through";
                differing += colour_distance(c, bezel) > 60;
                darkest = std::min(darkest, luminance(c));
                brightest = std::max(brightest, luminance(c));
                ++total;
            }
        EXPECT_GT(differing * 2, total) << "the box at s " << box.s0 << " looks like plain bezel";
        EXPECT_GT(brightest - darkest, 80) << "no symbol stands out in the box at s " << box.s0;
    }
}

TEST(ArtMonitor, TheFourButtonsShowDifferentSymbols)
{
    const Image im = must_load("quorvane_monitor.png");
    ASSERT_FALSE(im.rgba.empty());
    constexpr int n = 4;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            // Compare the buttons texel by texel, aligned on the boxes' inner parts.
            const StBox a = inner(button_boxes[i]), b = inner(button_boxes[j]);
            const int w = std::min(im.x_of(a.s1) - im.x_of(a.s0), im.x_of(b.s1) - im.x_of(b.s0));
            long diff = 0, count = 0;
            for (int y = im.y_of(a.t1); y <= im.y_of(a.t0); ++y)
                for (int dx = 0; dx <= w; ++dx, ++count)
                    diff += colour_distance(im.at(im.x_of(a.s0) + dx, y), im.at(im.x_of(b.s0) + dx, y));
            EXPECT_GT(diff / count, 20) << "buttons " << i << " and " << j << " look alike";
        }
}

TEST(ArtMonitor, TheScreenIsDarkAndOpaqueSoTheBarsShowOnIt)
{
    const Image im = must_load("quorvane_monitor.png");
    ASSERT_FALSE(im.rgba.empty());
    const StBox screen{0.10f, 0.86f, 0.20f, 0.80f};
    for (float s = screen.s0; s <= screen.s1; s += 0.02f)
        for (float t = screen.t0; t <= screen.t1; t += 0.02f) {
            const Texel c = im.at_st(s, t);
            EXPECT_EQ(c.a, 255) << "at s " << s << ", t " << t;
            EXPECT_LT(luminance(c), 50) << "at s " << s << ", t " << t;
        }
}

// ---- the font atlas ----

constexpr int cells = 16;
constexpr int first_code = 32, last_code = 159;

struct Cell {
    int x0, y0, size;
};
Cell cell_of(const Image& atlas, int code)
{
    const int size = atlas.width / cells, index = code - first_code;
    return {(index % cells) * size, (index / cells) * size, size};  // row 0 at the top of the picture
}

int ink_in(const Image& atlas, Cell c, int x_from, int x_to)
{
    int ink = 0;
    for (int y = c.y0; y < c.y0 + c.size; ++y)
        for (int x = c.x0 + x_from; x < c.x0 + x_to; ++x) ink += atlas.at(x, y).a >= 128;
    return ink;
}

TEST(ArtFontAtlas, SpaceIsEmptyAndEveryOtherGlyphHasInk)
{
    const Image atlas = must_load("console.png");
    ASSERT_FALSE(atlas.rgba.empty());
    ASSERT_EQ(atlas.width, atlas.height);
    const Cell space = cell_of(atlas, ' ');
    for (int y = space.y0; y < space.y0 + space.size; ++y)
        for (int x = space.x0; x < space.x0 + space.size; ++x) ASSERT_EQ(atlas.at(x, y).a, 0) << x << ", " << y;
    for (int code = '!'; code <= '~'; ++code)
        EXPECT_GE(ink_in(atlas, cell_of(atlas, code), 0, space.size), 8) << "code " << code << " is blank";
    for (int code = 128; code <= last_code; ++code)
        EXPECT_GE(ink_in(atlas, cell_of(atlas, code), 0, space.size), 8) << "code " << code << " is blank";
}

TEST(ArtFontAtlas, NothingReachesIntoTheNextGlyphsPlace)
{
    const Image atlas = must_load("console.png");
    ASSERT_FALSE(atlas.rgba.empty());
    for (int code = first_code; code <= last_code; ++code) {
        const Cell c = cell_of(atlas, code);
        const int limit = c.size * 10 / 16;  // the next glyph starts 9/16 of a cell further on
        for (int y = c.y0; y < c.y0 + c.size; ++y)
            for (int x = c.x0 + limit; x < c.x0 + c.size; ++x)
                ASSERT_EQ(atlas.at(x, y).a, 0) << "code " << code << " at " << x - c.x0 << ", " << y - c.y0;
    }
}

TEST(ArtFontAtlas, TheLowerHalfIsUnused)
{
    const Image atlas = must_load("console.png");
    ASSERT_FALSE(atlas.rgba.empty());
    for (int y = atlas.height / 2; y < atlas.height; ++y)
        for (int x = 0; x < atlas.width; ++x) ASSERT_EQ(atlas.at(x, y).a, 0) << x << ", " << y;
}

// The row of a glyph's cell where its ink is widest, 0 at the cell's top.
int widest_row(const Image& atlas, int code)
{
    const Cell c = cell_of(atlas, code);
    int best = 0, best_width = -1;
    for (int y = 0; y < c.size; ++y) {
        int width = 0;
        for (int x = 0; x < c.size; ++x) width += atlas.at(c.x0 + x, c.y0 + y).a >= 128;
        if (width > best_width) best = y, best_width = width;
    }
    return best;
}

TEST(ArtFontAtlas, LettersStandUpright)
{
    const Image atlas = must_load("console.png");
    ASSERT_FALSE(atlas.rgba.empty());
    // An A is widest at its foot, a V at its top: a picture turned upside down swaps them.
    EXPECT_GT(widest_row(atlas, 'A'), widest_row(atlas, 'V'));
    // An underscore lies low in its cell, an apostrophe high.
    EXPECT_GT(widest_row(atlas, '_'), widest_row(atlas, '\''));
}

// ---- the character and the eye ----

TEST(ArtSurgeon, ThePulsingEyeLandsOnTheCharactersOwnEye)
{
    const Image surgeon = must_load("quorvane_surgeon.png");
    const Image eye = must_load("quorvane_eye.png");
    ASSERT_FALSE(surgeon.rgba.empty());
    ASSERT_FALSE(eye.rgba.empty());
    // The eye quad covers this part of the character picture (from the scene's projection).
    const StBox quad{0.6045f, 0.7862f, 0.6397f, 0.7402f};
    int bright = 0;
    for (int y = 0; y < eye.height; y += 2)
        for (int x = 0; x < eye.width; x += 2) {
            const Texel e = eye.at(x, y);
            if (e.a < 200 || luminance(e) < 128) continue;
            ++bright;
            const float s = quad.s0 + (quad.s1 - quad.s0) * (x + 0.5f) / eye.width;
            const float t = quad.t1 - (quad.t1 - quad.t0) * (y + 0.5f) / eye.height;
            const Texel under = surgeon.at_st(s, t);
            ASSERT_EQ(under.a, 255) << "the eye's light at s " << s << ", t " << t << " falls off the figure";
        }
    EXPECT_GT(bright, 1000) << "the eye picture shows hardly anything";
    // The eye picture's pupil (its opaque black middle) falls on the character's dark pupil.
    long px = 0, py = 0, n = 0;
    for (int y = eye.height / 4; y < eye.height * 3 / 4; ++y)
        for (int x = eye.width / 4; x < eye.width * 3 / 4; ++x) {
            const Texel e = eye.at(x, y);
            if (e.a == 255 && luminance(e) < 20) px += x, py += y, ++n;
        }
    ASSERT_GT(n, 100) << "the eye picture has no pupil";
    const float s = quad.s0 + (quad.s1 - quad.s0) * (px / n + 0.5f) / eye.width;
    const float t = quad.t1 - (quad.t1 - quad.t0) * (py / n + 0.5f) / eye.height;
    EXPECT_LT(luminance(surgeon.at_st(s, t)), 70) << "no dark pupil under s " << s << ", t " << t;
}

TEST(ArtSurgeon, TheFigureLeavesTheMonitorUncovered)
{
    const Image im = must_load("quorvane_surgeon.png");
    ASSERT_FALSE(im.rgba.empty());
    // The character's quad starts left of the monitor's right edge, by about 0.08 of its width.
    const int overlap = im.x_of(0.08f);
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x <= overlap; ++x) ASSERT_EQ(im.at(x, y).a, 0) << x << ", " << y;
}

TEST(ArtEye, IsGreyOnlySoThePulseTintsItPureMagenta)
{
    const Image im = must_load("quorvane_eye.png");
    ASSERT_FALSE(im.rgba.empty());
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            const Texel c = im.at(x, y);
            if (c.a == 0) continue;
            ASSERT_LE(std::abs(c.r - c.g) + std::abs(c.g - c.b), 2) << x << ", " << y;
        }
}

// ---- the glow ----

TEST(ArtOverlay, IsWhiteAndFadesFromTheCentreToNothingAtTheEdges)
{
    const Image im = must_load("bset_overlay.png");
    ASSERT_FALSE(im.rgba.empty());
    const int cx = im.width / 2, cy = im.height / 2;
    EXPECT_GE(im.at(cx, cy).a, 250);
    int last = 256;
    for (int x = cx; x < im.width; ++x) {
        const Texel c = im.at(x, cy);
        EXPECT_EQ(c.r + c.g + c.b, 3 * 255) << "not white at " << x;
        EXPECT_LE(c.a, last) << "the glow brightens again at " << x;
        last = c.a;
    }
    EXPECT_EQ(im.at(im.width - 1, cy).a, 0);
    EXPECT_EQ(im.at(cx, 0).a, 0);
}

}  // namespace
}  // namespace art_test
