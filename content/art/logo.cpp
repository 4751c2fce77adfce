// logo.cpp -- quorvane_logo.png: "QUORVANE #12" and the credit over a chrome "TIDEMARK" with a wavy waterline.
#include "palette.h"
#include "pictures.h"

#include <cmath>

namespace art {

namespace {

constexpr int logo_width = 1024;  // 2.57 : 1, the quad's aspect
constexpr int logo_height = 398;
constexpr float margin = 24;       // keeps every glow inside the picture

constexpr const char* title = "TIDEMARK";
constexpr const char* series = "QUORVANE #12";
constexpr const char* credit = "A VELMOTH MUSIC DISK";  // the group's word-mark

// The lower third stays empty: the pulse panel, drawn later, darkens what lies there.
constexpr float title_baseline = 246;
constexpr float title_cap = 142;
constexpr float series_baseline = 72;
constexpr float series_width = 400;  // the letters alone, before their tracking
constexpr float credit_size = 19;
constexpr float title_outline = 7;     // the dark rim around the big letters
constexpr float tide_level = 0.56f;    // where, from the letters' top, the chrome's waterline lies
constexpr float tide_swell = 5;        // height of the waterline's waves, in pixels
constexpr float tide_wavelength = 210;

// The size at which the text, with `tracking` pixels after each letter, fills about `width` pixels.
TextStyle fitted(const Typeface& face, const char* text, float width, float x_scale, float tracking)
{
    // The width grows with the size, except for the fixed tracking between the letters.
    constexpr float probe = 100;
    const TextStyle bare{probe, x_scale, 0};
    return {probe * width / face.width(text, bare), x_scale, tracking};
}

// Thicker coverage: the mask's blur pushed back to full strength.
Mask dilated(const Mask& m, int radius) { return m.blurred(radius, 2).scaled(3.0f); }

void draw_title(Canvas& c, const Typeface& face)
{
    TextStyle style = fitted(face, title, logo_width - 2 * margin - 2 * title_outline, 1.0f, 0);
    // As wide as the picture allows, as tall as the free space above the panel allows.
    const float height_fit = title_cap / face.cap_height(style);
    style.x_scale = 1 / height_fit;
    style.pixel_size *= height_fit;
    const float left = (logo_width - face.width(title, style)) / 2;
    const float cap = face.cap_height(style);
    const float top = title_baseline - cap;
    const Mask letters = face.render(title, style, {left, title_baseline}, logo_width, logo_height);
    const Mask rim = dilated(letters, static_cast<int>(title_outline / 2));

    // A dark rim with a faint green halo makes the letters hold on any background.
    c.draw(dilated(letters, 9).blurred(6), with_alpha(palette::sea_green, 0.35f));
    c.draw(rim, palette::abyss);
    // Chrome: sky above a wavy waterline, sea below it, a sharp line between.
    const float still_water = top + cap * tide_level;
    const auto waterline = [still_water](float x) {
        return still_water + tide_swell * std::sin(x * 6.2831853f / tide_wavelength);
    };
    c.draw(letters, [=](Vec2 p) {
        const float horizon = waterline(p.x);
        if (p.y < horizon) {
            const float u = clamp01((p.y - top) / (horizon - top));
            return mix(palette::foam, palette::sea_green_light, u * u);
        }
        const float u = clamp01((p.y - horizon) / (title_baseline - horizon));
        const float wave = 0.5f + 0.5f * std::sin(p.x * 0.045f + p.y * 0.18f);
        return mix(mix(palette::sea_green_dark, palette::sea_green, u), palette::sea_green_light, 0.25f * wave * u);
    });
    // The waterline itself glints, and a lit bevel runs along the upper edges.
    c.draw(letters, [=](Vec2 p) {
        const float d = std::fabs(p.y - waterline(p.x) - 0.5f);
        return with_alpha(palette::white, 1 - smoothstep(0.8f, 2.0f, d));
    });
    const Mask below = face.render(title, style, {left + 1.5f, title_baseline + 2.5f}, logo_width, logo_height);
    c.draw(letters.minus(below), with_alpha(palette::white, 0.85f));
    const Mask above = face.render(title, style, {left - 1.5f, title_baseline - 2.5f}, logo_width, logo_height);
    c.draw(letters.minus(above), with_alpha(palette::abyss, 0.6f));
}

void draw_series(Canvas& c, const Typeface& face)
{
    const TextStyle style = fitted(face, series, series_width, 1.0f, 10);
    const float left = margin + 8;  // the credit's rule starts from the same place
    const Mask letters = face.render(series, style, {left, series_baseline}, logo_width, logo_height);
    c.draw(dilated(letters, 6).blurred(5), with_alpha(palette::magenta, 0.45f));
    c.draw(dilated(letters, 2), palette::abyss);
    const float cap = face.cap_height(style);
    c.draw(letters, linear({0, series_baseline - cap}, palette::white, {0, series_baseline},
                           mix(palette::magenta, palette::white, 0.45f)));
}

// The credit ends at the right edge, level with the middle of the series line, a rule leading to it.
void draw_credit(Canvas& c, const Typeface& face)
{
    const TextStyle series_style = fitted(face, series, series_width, 1.0f, 10);
    const TextStyle credit_style{credit_size, 1.0f, 6};
    const float credit_left = logo_width - margin - 12 - face.width(credit, credit_style);
    const float rule_y = series_baseline - face.cap_height(series_style) / 2;
    const float from = margin + 8 + face.width(series, series_style) + 24;
    const float to = credit_left - 40;
    c.draw(capsule({from, rule_y}, {to, rule_y}, 2.2f), with_alpha(palette::sea_green_light, 0.9f));
    for (int i = 0; i < 3; ++i)
        c.draw(circle({to + 12 + i * 10.0f, rule_y}, 3.0f - i * 0.7f), palette::sea_green_light);
    const float credit_base = rule_y + face.cap_height(credit_style) / 2;
    const Mask letters_credit = face.render(credit, credit_style, {credit_left, credit_base}, logo_width, logo_height);
    c.draw(dilated(letters_credit, 2), with_alpha(palette::abyss, 0.9f));
    c.draw(letters_credit, palette::sea_green_light);
}

}  // namespace

Canvas draw_logo(const Typefaces& type)
{
    Canvas c(logo_width, logo_height);
    draw_series(c, type.condensed_bold);
    draw_credit(c, type.condensed_bold);
    draw_title(c, type.sans_bold);
    return c;
}

}  // namespace art
