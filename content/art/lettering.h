// lettering.h -- text rasterised with FreeType into coverage masks.
#pragma once

#include "canvas.h"

#include <memory>
#include <string>

namespace art {

struct TextStyle {
    float pixel_size = 16;  // the em in pixels
    float x_scale = 1;      // horizontal stretch of the outlines
    float tracking = 0;     // extra pixels between letters
};

class Typeface {
public:
    // Loads a font file; ok() tells whether it worked and error() says why not.
    explicit Typeface(const std::string& path);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    float width(const std::string& text, const TextStyle& style) const;
    float cap_height(const TextStyle& style) const;  // height of a capital H above the baseline
    // The text's coverage with its baseline starting at `origin`, on a w x h mask.
    Mask render(const std::string& text, const TextStyle& style, Vec2 origin, int w, int h) const;
    // One character code; false when the font has no glyph for it.
    bool has_glyph(unsigned long code) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string error_;
};

}  // namespace art
