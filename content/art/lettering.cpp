// lettering.cpp -- FreeType rendering with sub-pixel pen positions and a horizontal stretch.
#include "lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

namespace art {

namespace {
// FreeType gives positions and advances in 26.6 fixed point, 64 units to the pixel, so an
// advance.x of 640 is 10 pixels.
constexpr float f26dot6 = 64.0f;  // FreeType's fixed-point unit
}

// The library and the face live together here; the constructor fills them and the destructor
// releases them, face first.
struct Typeface::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // FT_Set_Transform stays on the face and applies to every later load, so each method calls
    // this before loading a glyph.
    void set_style(const TextStyle& style, float pen_x, float pen_y) const
    {
        // A width of 0 makes FreeType take the width from the height.
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(style.pixel_size)));
        // The 2x2 matrix is 16.16 fixed point: x_scale 0.8 becomes 52429, and 0x10000 is 1.0, so
        // only x is stretched.
        FT_Matrix m{static_cast<FT_Fixed>(std::lround(style.x_scale * 65536)), 0, 0, 0x10000};
        // FreeType's y axis points up; the mask's points down.
        FT_Vector delta{static_cast<FT_Pos>(std::lround(pen_x * f26dot6)),
                        static_cast<FT_Pos>(std::lround(-pen_y * f26dot6))};
        FT_Set_Transform(face, &m, &delta);
    }
};

Typeface::Typeface(const std::string& path) : impl_(std::make_unique<Impl>())
{
    // On failure error_ becomes non-empty, ok() turns false, and every method below returns early.
    if (FT_Init_FreeType(&impl_->library) != 0) {
        error_ = "FreeType could not start";
        return;
    }
    if (FT_New_Face(impl_->library, path.c_str(), 0, &impl_->face) != 0) {
        // Keeps the destructor from releasing a face that never loaded.
        impl_->face = nullptr;
        error_ = path + ": cannot load this font file";
    }
}

Typeface::~Typeface()
{
    if (impl_->face) FT_Done_Face(impl_->face);
    if (impl_->library) FT_Done_FreeType(impl_->library);
}

// Index 0 is the font's missing-glyph slot, so only a non-zero index counts as present.
bool Typeface::has_glyph(unsigned long code) const { return ok() && FT_Get_Char_Index(impl_->face, code) != 0; }

float Typeface::width(const std::string& text, const TextStyle& style) const
{
    if (!ok()) return 0;
    float pen = 0;
    impl_->set_style(style, 0, 0);
    // Each byte is its own character code, so a multi-byte UTF-8 character is looked up as several
    // codes.
    for (unsigned char ch : text) {
        // A glyph that fails to load adds neither its advance nor tracking.
        if (FT_Load_Char(impl_->face, ch, FT_LOAD_DEFAULT) != 0) continue;
        pen += impl_->face->glyph->advance.x / f26dot6 + style.tracking;
    }
    // Tracking follows every loaded letter and the last one is taken back: advances 10 and 12 with
    // tracking 2 give 10+2+12+2-2 = 24.
    return text.empty() ? 0 : pen - style.tracking;
}

float Typeface::cap_height(const TextStyle& style) const
{
    if (!ok()) return 0;
    impl_->set_style(style, 0, 0);
    if (FT_Load_Char(impl_->face, 'H', FT_LOAD_DEFAULT) != 0) return 0;
    return impl_->face->glyph->metrics.horiBearingY / f26dot6;
}

Mask Typeface::render(const std::string& text, const TextStyle& style, Vec2 origin, int w, int h) const
{
    Mask m(w, h);
    if (!ok()) return m;
    float pen = origin.x;
    for (unsigned char ch : text) {
        // The fractional pen position goes into the outline, the whole pixels into the blit.
        const float whole_x = std::floor(pen), whole_y = std::floor(origin.y);
        // A pen at x 12.3 is blitted at column 12 and the 0.3 shifts the outline; set_style also
        // flips y.
        impl_->set_style(style, pen - whole_x, origin.y - whole_y);
        // Without hinting the fractional shift is not snapped back to the pixel grid.
        if (FT_Load_Char(impl_->face, ch, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) continue;
        const FT_GlyphSlot g = impl_->face->glyph;
        const FT_Bitmap& bm = g->bitmap;
        const int left = static_cast<int>(whole_x) + g->bitmap_left;
        // bitmap_top counts upward from the baseline while mask rows count downward, hence the
        // subtraction.
        const int top = static_cast<int>(whole_y) - g->bitmap_top;
        // The glyph's whole rectangle is passed on, before any clipping to the mask.
        m.touch({left, top, left + static_cast<int>(bm.width), top + static_cast<int>(bm.rows)});
        for (unsigned row = 0; row < bm.rows; ++row)
            for (unsigned col = 0; col < bm.width; ++col) {
                const int x = left + static_cast<int>(col), y = top + static_cast<int>(row);
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                // Rows are pitch bytes apart, which can exceed the width.
                const float v = bm.buffer[row * bm.pitch + col] / 255.0f;
                float& dst = m.ref(x, y);
                // Overlapping coverage combines as a screen: 0.5 over 0.5 gives 0.75, never above
                // 1.
                dst = dst + v - dst * v;
            }
        // The advance already carries the x_scale stretch from the transform.
        pen += g->advance.x / f26dot6 + style.tracking;
    }
    return m;
}

}  // namespace art
