// textures_test.cpp -- pictures into textures: orientation, byte order, alpha, filters; flips; screenshots
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <array>
#include <cstring>

#include "gl_display.h"
#include "primitives.h"
#include "state.h"
#include "textures.h"

namespace {

// All four colours are opaque, so any alpha other than 255 read back comes from the picture kind.
constexpr rgba8 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};

// 16 x 16, four flat quadrants: red top left, green top right, blue bottom left, white bottom right.
fixture_picture quadrants()
{
    // The white fill only sizes the picture; the loop then sets every pixel.
    fixture_picture p = flat_picture(16, 16, white);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) p.at(x, y) = y < 8 ? (x < 8 ? red : green) : (x < 8 ? blue : white);
    return p;
}

// The bound texture's level 0 as GL holds it, row 0 first (row 0 is t = 0).
std::vector<rgba8> texels(GLuint name, int w, int h)
{
    // Binding here leaves this texture bound afterwards. GL_RGBA with GL_UNSIGNED_BYTE writes four
    // bytes per texel, matching the layout of rgba8.
    glBindTexture(GL_TEXTURE_2D, name);
    std::vector<rgba8> t(static_cast<size_t>(w * h));
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.data());
    return t;
}

class TextureTest : public ::testing::Test {
protected:
    void SetUp() override { open_test_display(); }
    void TearDown() override { SDL_Quit(); }
};

TEST_F(TextureTest, PictureTopRowEndsAtTOneAndShowsUprightOnAQuad)
{
    // The third argument is the mipmap flag (0 = none), as MipmapFlagChoosesPyramidAndFilter
    // checks. The picture's top row is red on the left, and it must land in GL row 15, the row
    // next to t = 1.
    const GLuint name = texture_from(quadrants(), png_kind::rgba, 0);
    const std::vector<rgba8> t = texels(name, 16, 16);
    EXPECT_EQ(t[15 * 16 + 0], red) << "texel next to s = 0, t = 1";
    EXPECT_EQ(t[0 * 16 + 0], blue) << "texel next to s = 0, t = 0";

    flat_2d_view();
    glBindTexture(GL_TEXTURE_2D, name);
    // The quad spans 4/16 to 12/16 of the window each way, so the sample points at 5/16 and 11/16
    // fall inside its four quarters; a 640-pixel width gives x = 200 and 440.
    draw_quad(0, 1, 0.5f, 0.5f);  // the middle half of the window each way
    const int w = window_width(), h = window_height();
    EXPECT_EQ(read_pixel(w * 5 / 16, h * 5 / 16), red) << "top left of the quad";
    EXPECT_EQ(read_pixel(w * 11 / 16, h * 5 / 16), green) << "top right";
    EXPECT_EQ(read_pixel(w * 5 / 16, h * 11 / 16), blue) << "bottom left";
    EXPECT_EQ(read_pixel(w * 11 / 16, h * 11 / 16), white) << "bottom right";
}

TEST_F(TextureTest, PixelsReachGlAsRedGreenBlueAlphaBytes)
{
    // A 24-bit red picture must read back in memory as R, G, B, A = 255, 0, 0, 255, with the alpha
    // added as opaque.
    const GLuint name = texture_from(flat_picture(4, 4, red), png_kind::rgb, 0);
    const std::vector<rgba8> t = texels(name, 4, 4);
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(t.data());
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], 0);
    EXPECT_EQ(bytes[3], 255);
}

TEST_F(TextureTest, AlphaByKindOfPicture)
{
    fixture_picture p = quadrants();
    // Picture pixel (0, 0) is the top left, which lands at t[15 * 16 + 0]; pixel (15, 15) is the
    // bottom right, which lands at t[0 * 16 + 15].
    p.at(0, 0) = {10, 20, 30, 0};       // transparent: becomes the key in the keyed palette picture
    p.at(15, 15) = {200, 100, 50, 77};  // half transparent: kept by RGBA only
    struct alpha_case {
        png_kind kind;
        const char *what;
        rgba8 top_left, bottom_right, plain;  // plain: an ordinary red pixel
    };
    const alpha_case cases[] = {
        // opaque kinds ignore the fixture's alpha: every texel is opaque
        {png_kind::rgb, "24-bit", {10, 20, 30, 255}, {200, 100, 50, 255}, red},
        {png_kind::palette, "opaque palette", {10, 20, 30, 255}, {200, 100, 50, 255}, red},
        // RGBA keeps each alpha value unchanged
        {png_kind::rgba, "RGBA", {10, 20, 30, 0}, {200, 100, 50, 77}, red},
    };
    for (const alpha_case &c : cases) {
        const GLuint name = texture_from(p, c.kind, 0);
        const std::vector<rgba8> t = texels(name, 16, 16);
        // The plain pixel at t[15 * 16 + 1] is picture pixel (1, 0), still red in every kind.
        EXPECT_EQ(t[15 * 16 + 0], c.top_left) << c.what;
        EXPECT_EQ(t[0 * 16 + 15], c.bottom_right) << c.what;
        EXPECT_EQ(t[15 * 16 + 1], c.plain) << c.what;
    }
}

TEST_F(TextureTest, ColourKeyBecomesTransparentBlack)
{
    fixture_picture p = quadrants();
    p.at(0, 0) = {10, 20, 30, 0};
    // A second key pixel, at (3, 3), lands in GL row 15 − 3 = 12, column 3.
    p.at(3, 3) = {10, 20, 30, 0};
    const GLuint name = texture_from(p, png_kind::palette_keyed, 0);
    const std::vector<rgba8> t = texels(name, 16, 16);
    // The key's colour 10, 20, 30 is not kept: a keyed texel is all zero.
    EXPECT_EQ(t[15 * 16 + 0], (rgba8{0, 0, 0, 0}));
    EXPECT_EQ(t[12 * 16 + 3], (rgba8{0, 0, 0, 0}));
    EXPECT_EQ(t[15 * 16 + 1], red) << "the other colours stay opaque";
}

TEST_F(TextureTest, MipmapFlagChoosesPyramidAndFilter)
{
    struct filter_case {
        int mipmap;
        GLint min_filter;
        bool smallest_level_exists;
    };
    // Both flag values run against the same picture, so only the flag changes the result.
    for (const filter_case c : {filter_case{1, GL_LINEAR_MIPMAP_LINEAR, true}, filter_case{0, GL_LINEAR, false}}) {
        const GLuint name = texture_from(quadrants(), png_kind::rgba, c.mipmap);
        GLint bound = 0, min = 0, mag = 0, wrap_s = 0, wrap_t = 0, one_by_one = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(static_cast<GLuint>(bound), name) << "the new texture is left bound";
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap_s);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrap_t);
        // A 16 × 16 texture halves four times down to 1 × 1. Without mipmaps level 4 does not
        // exist and GL reports its width as 0.
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 4, GL_TEXTURE_WIDTH, &one_by_one);  // 16 -> 8 -> 4 -> 2 -> 1
        EXPECT_EQ(min, c.min_filter) << "mipmap " << c.mipmap;
        EXPECT_EQ(mag, GL_LINEAR);
        EXPECT_EQ(wrap_s, GL_REPEAT);
        EXPECT_EQ(wrap_t, GL_REPEAT);
        EXPECT_EQ(one_by_one == 1, c.smallest_level_exists) << "mipmap " << c.mipmap;
    }
}

TEST_F(TextureTest, PictureThatCannotBeLoadedGivesNoTexture)
{
    const std::string dir = make_temp_dir("bad");
    const std::string empty = dir + "/empty.png", junk = dir + "/junk.png", truncated = dir + "/cut.png";
    // Opening and closing at once leaves a file of zero bytes.
    FILE *f = std::fopen(empty.c_str(), "wb");
    std::fclose(f);
    f = std::fopen(junk.c_str(), "wb");
    std::fputs("this is not a picture at all, only words", f);
    std::fclose(f);
    write_png(truncated, quadrants(), png_kind::rgba);
    // Only the first 60 bytes of a valid PNG are kept, so the file starts like a picture but is
    // cut short.
    ASSERT_EQ(truncate(truncated.c_str(), 60), 0);
    for (const std::string &path : {dir + "/missing.png", empty, junk, truncated}) {
        open_test_display();  // the failed load shuts SDL down each time
        // A load that fails must return texture name 0 and also shut SDL's video down, which is
        // why the display is reopened at the top of each pass.
        EXPECT_EQ(load_texture(path.c_str(), 1), 0u) << path;
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "SDL is shut down after " << path;
    }
}

// A surface whose row i is filled with the byte i + 1.
SDL_Surface *numbered_rows(int h)
{
    // 32 bits per pixel, with red in the lowest byte and alpha in the highest byte, which the
    // flipped surface must keep.
    SDL_Surface *s = SDL_CreateRGBSurface(0, 3, h, 32, 0xff, 0xff00, 0xff0000, 0xff000000);
    // The whole pitch is filled, padding included, so every byte of row i holds i + 1 (row 0 holds
    // 1).
    for (int i = 0; i < h; ++i) std::memset(static_cast<Uint8 *>(s->pixels) + i * s->pitch, i + 1, s->pitch);
    return s;
}

TEST(FlipSurface, RowsInReverseOrder)
{
    // Height 0 covers the empty surface and height 1 the surface where flipping changes nothing.
    for (int h : {0, 1, 2, 5}) {
        SDL_Surface *src = numbered_rows(h);
        SDL_Surface *flipped = flip_surface(src);
        ASSERT_NE(flipped, nullptr);
        EXPECT_EQ(flipped->w, 3);
        EXPECT_EQ(flipped->h, h);
        EXPECT_EQ(flipped->format->BitsPerPixel, 32);
        EXPECT_EQ(flipped->format->Amask, 0xff000000u);
        for (int i = 0; i < h; ++i)
            for (int b = 0; b < flipped->pitch; ++b)
                ASSERT_EQ(static_cast<Uint8 *>(flipped->pixels)[i * flipped->pitch + b], h - i) << "h " << h;
        // flip_surface returns a new surface, so the test frees the result as well as the source.
        SDL_FreeSurface(flipped);
        SDL_FreeSurface(src);
    }
}

// Screenshots of a frame buffer as the program opens it (no alpha bits) and of one with alpha
// bits: the saved picture shows the screen's colours, whatever alpha the frame buffer holds.
class Screenshot : public ::testing::TestWithParam<bool> {
protected:
    // false opens the display as the program does; true asks for a frame buffer with alpha bits.
    void SetUp() override { open_test_display(GetParam()); }
    void TearDown() override { SDL_Quit(); }
};

TEST_P(Screenshot, SavesTheViewportUprightInTheColoursOnScreen)
{
    GLint alpha_bits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alpha_bits);
    // When no visual with alpha exists, the WithAlphaBits case is skipped rather than run a second
    // time without alpha.
    if (GetParam() && alpha_bits == 0) GTEST_SKIP() << "the X server gives no frame buffer with alpha bits";
    SCOPED_TRACE(::testing::Message() << alpha_bits << " alpha bits");

    const std::string path = make_temp_dir("shot") + "/shot.bmp";
    // The saved colours must be the same for every frame buffer alpha value.
    for (float alpha : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(::testing::Message() << "frame buffer alpha " << alpha);
        // Red over the top half, blue over the bottom half (GL's y is up).
        flat_2d_view();
        glEnable(GL_SCISSOR_TEST);
        // The scissor limits each clear to one half. GL counts y from the bottom, so with a height
        // of 480 the red clear covers GL rows 240 to 479.
        glScissor(0, window_height() / 2, window_width(), window_height() / 2);
        glClearColor(1, 0, 0, alpha);
        glClear(GL_COLOR_BUFFER_BIT);
        glScissor(0, 0, window_width(), window_height() / 2);
        glClearColor(0, 0, 1, alpha);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);

        SDL_SetError("a stale error from an earlier call");  // must not read as a failed save
        // 0 means success; the stale error set above must not turn a good save into a failure.
        ASSERT_EQ(save_screenshot(path.c_str()), 0);
        SDL_Surface *bmp = SDL_LoadBMP(path.c_str());
        ASSERT_NE(bmp, nullptr);
        EXPECT_EQ(bmp->w, window_width());
        EXPECT_EQ(bmp->h, window_height());
        auto pixel = [&](int x, int y) {
            Uint32 v = 0;
            Uint8 r, g, b;
            // memcpy reads exactly BytesPerPixel bytes at the pixel, and SDL_GetRGB decodes them
            // by the loaded surface's own format.
            std::memcpy(&v, static_cast<Uint8 *>(bmp->pixels) + y * bmp->pitch + x * bmp->format->BytesPerPixel,
                        bmp->format->BytesPerPixel);
            SDL_GetRGB(v, bmp->format, &r, &g, &b);
            return std::array<int, 3>{r, g, b};
        };
        // Red near the top shows that the bottom-up rows that GL reads were turned upright in the
        // file.
        EXPECT_EQ(pixel(10, 10), (std::array<int, 3>{255, 0, 0})) << "the top of the viewport is the top of the file";
        EXPECT_EQ(pixel(10, window_height() - 10), (std::array<int, 3>{0, 0, 255}));
        SDL_FreeSurface(bmp);
    }
}

// The name generator gives the two instances readable names instead of numbers.
INSTANTIATE_TEST_SUITE_P(FrameBuffer, Screenshot, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &i) { return i.param ? "WithAlphaBits" : "AsOpened"; });

TEST_F(TextureTest, ScreenshotToAPathThatCannotBeCreatedFails)
{
    // A folder that does not exist makes the save fail with -1.
    EXPECT_EQ(save_screenshot("/nonexistent-folder/for/sure/shot.bmp"), -1);
}

} // namespace
