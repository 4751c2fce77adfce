// png_fixture.cpp -- writes the tests' fixture pictures through libpng
#include "png_fixture.h"

#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

fixture_picture flat_picture(int w, int h, rgba8 colour)
{
    fixture_picture p;
    p.width = w;
    p.height = h;
    // w*h copies of one colour, laid out row by row.
    p.pixels.assign(static_cast<size_t>(w * h), colour);
    return p;
}

namespace {

// Destroys the libpng structures and closes the file when it goes out of scope, including when
// write_png throws.
struct png_file {
    FILE *f = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~png_file()
    {
        if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
        if (f) std::fclose(f);
    }
};

uint32_t key_of(rgba8 c)
{
    // Packs the four channels into one key with red highest, so different colours give different
    // keys.
    return uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a;
}

} // namespace

void write_png(const std::string &path, const fixture_picture &p, png_kind kind)
{
    png_file out;
    out.f = std::fopen(path.c_str(), "wb");
    if (!out.f) throw std::runtime_error("cannot create " + path);
    out.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    out.info = png_create_info_struct(out.png);
    // libpng jumps back here on an error; the error is then turned into an exception.
    if (setjmp(png_jmpbuf(out.png))) throw std::runtime_error("libpng failed on " + path);
    png_init_io(out.png, out.f);

    std::vector<std::vector<png_byte>> rows(static_cast<size_t>(p.height));
    // In the keyed palette kind, every pixel with alpha 0 shares one palette entry.
    const bool palette = kind == png_kind::palette || kind == png_kind::palette_keyed;
    if (palette) {
        std::map<uint32_t, int> index;
        std::vector<png_color> colours;
        int transparent = -1;
        for (const rgba8 &c : p.pixels) {
            const bool clear = kind == png_kind::palette_keyed && c.a == 0;
            // Every clear pixel uses key 0, so only the first clear pixel's RGB goes into the
            // palette.
            const uint32_t k = clear ? 0 : key_of(c);
            if (index.count(k)) continue;
            // Palette indices are given in the order colours are first seen.
            index[k] = static_cast<int>(colours.size());
            if (clear) transparent = static_cast<int>(colours.size());
            colours.push_back({c.r, c.g, c.b});
        }
        // An 8-bit palette holds at most 256 entries.
        if (colours.size() > 256) throw std::runtime_error("more than 256 colours for a palette fixture");
        png_set_IHDR(out.png, out.info, p.width, p.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(out.png, out.info, colours.data(), static_cast<int>(colours.size()));
        // tRNS is written only when a transparent entry exists; all other entries keep alpha 255.
        std::vector<png_byte> trans(colours.size(), 255);
        if (transparent >= 0) {
            trans[static_cast<size_t>(transparent)] = 0;
            png_set_tRNS(out.png, out.info, trans.data(), static_cast<int>(trans.size()), nullptr);
        }
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const rgba8 c = p.pixels[static_cast<size_t>(y * p.width + x)];
                const bool clear = kind == png_kind::palette_keyed && c.a == 0;
                // The second pass maps each pixel through the same key rule as the first, so clear
                // pixels land on the shared entry.
                rows[y].push_back(static_cast<png_byte>(index[clear ? 0 : key_of(c)]));
            }
    } else {
        const bool alpha = kind == png_kind::rgba;
        png_set_IHDR(out.png, out.info, p.width, p.height, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const rgba8 c = p.pixels[static_cast<size_t>(y * p.width + x)];
                // Three bytes per pixel for rgb, and a fourth byte of alpha for rgba.
                rows[y].insert(rows[y].end(), {c.r, c.g, c.b});
                if (alpha) rows[y].push_back(c.a);
            }
    }
    std::vector<png_bytep> row_pointers;
    for (auto &r : rows) row_pointers.push_back(r.data());
    // The header must be written before the image rows, and the end after them.
    png_write_info(out.png, out.info);
    png_write_image(out.png, row_pointers.data());
    png_write_end(out.png, nullptr);
}

std::string make_temp_dir(const std::string &tag)
{
    const char *base = std::getenv("TMPDIR");
    // TMPDIR is used when it is set and non-empty, otherwise /tmp. mkdtemp replaces the trailing
    // XXXXXX.
    std::string templ = std::string(base && *base ? base : "/tmp") + "/musicdisk-" + tag + "-XXXXXX";
    // mkdtemp edits templ in place, so templ then holds the created folder's path.
    if (!mkdtemp(templ.data())) throw std::runtime_error("cannot make a temporary directory");
    return templ;
}
