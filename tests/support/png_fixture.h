// png_fixture.h -- small pictures written by the tests: RGBA, RGB and palette PNGs
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct rgba8 {
    uint8_t r, g, b, a;
    bool operator==(const rgba8 &o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// A picture, top row first.
struct fixture_picture {
    int width = 0, height = 0;
    std::vector<rgba8> pixels;
    rgba8 &at(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
};

fixture_picture flat_picture(int w, int h, rgba8 colour);

enum class png_kind {
    rgba,             // 8-bit RGBA: keeps every alpha
    rgb,              // 24-bit, no alpha
    palette,          // 8-bit palette, opaque
    palette_keyed,    // palette whose fully transparent pixels become one transparent index (a colour key)
};

// Writes the picture; throws std::runtime_error when the file cannot be written.
void write_png(const std::string &path, const fixture_picture &p, png_kind kind);

// A fresh empty directory under the system's temporary folder, unique to this process.
std::string make_temp_dir(const std::string &tag);
