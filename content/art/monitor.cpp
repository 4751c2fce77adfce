// monitor.cpp -- quorvane_monitor.png: the CRT seen from the front, with its four picture buttons.
#include "noise.h"
#include "palette.h"
#include "pictures.h"

#include <cmath>

namespace art {

namespace {

constexpr int monitor_width = 576;   // 1.125 : 1, close to the quad's 1.12 : 1
constexpr int monitor_height = 512;

// Regions in texture coordinates: s from the left, t from the bottom.
struct StRect {
    float s0, t0, s1, t1;
};
constexpr StRect housing{0.0f, 0.015f, 0.965f, 0.975f};
constexpr StRect recess{0.042f, 0.142f, 0.918f, 0.862f};
constexpr StRect glass_area{0.06f, 0.16f, 0.90f, 0.84f};  // where the bars, the panel and the lettering appear
constexpr StRect button_groove{0.146f, 0.060f, 0.394f, 0.140f};
constexpr float housing_radius = 30, recess_radius = 26, glass_radius = 22;  // pixels
constexpr float bevel_width = 5;

// The four buttons. Their centres sit inside the clickable boxes of every display mode and near
// the centres of the orange highlight squares; half sizes in texture units.
enum class Symbol { previous, stop, play, next };
struct Button {
    Symbol symbol;
    float s, t;
};
constexpr Button buttons[] = {
    {Symbol::previous, 0.180f, 0.100f},
    {Symbol::stop, 0.243f, 0.100f},
    {Symbol::play, 0.305f, 0.101f},
    {Symbol::next, 0.361f, 0.101f},
};
constexpr float button_half_s = 0.0225f, button_half_t = 0.030f;

constexpr float led_s = 0.86f, led_t = 0.082f;
constexpr float badge_s = 0.43f, badge_t = 0.074f;  // baseline start of the maker's name

Shape st_rect(const Canvas& c, StRect r, float radius)
{
    return rounded_rect(c.at_st(r.s0, r.t1), c.at_st(r.s1, r.t0), radius);
}

void draw_housing(Canvas& c)
{
    const Shape body = st_rect(c, housing, housing_radius);
    const Vec2 top = c.at_st(0.5f, housing.t1), bottom = c.at_st(0.5f, housing.t0);
    c.draw(body, linear(top, palette::slate_light, bottom, palette::slate_dark));
    // A fine brushed grain in the plastic.
    const Mask grain = Mask::of(body, c.width(), c.height());
    c.draw(grain, [](Vec2 p) {
        const float n = value_noise(p.x / 90, p.y * 1.3f, 3);
        return with_alpha(palette::white, 0.035f * n);
    }, Blend::add_atop);
    // Bevel: light on the upper left edge, shade on the lower right one.
    const Mask rim = grain.minus(Mask::of(grown(body, -bevel_width), c.width(), c.height()));
    c.draw(rim, linear(c.at_st(0.2f, 0.9f), with_alpha(palette::steel_highlight, 0.9f), c.at_st(0.8f, 0.1f),
                       with_alpha(palette::black, 0.8f)), Blend::atop);
}

void draw_screen(Canvas& c)
{
    // The recess that the tube sits in, shaded from above.
    const Shape hollow = st_rect(c, recess, recess_radius);
    c.draw(hollow, linear(c.at_st(0.5f, recess.t1), palette::black, c.at_st(0.5f, recess.t0), palette::slate_dark));
    c.draw(outline(hollow, 1.5f), with_alpha(palette::steel_highlight, 0.35f), Blend::atop);
    // The glass: dark sea-green in the middle, falling to black at the curved edges.
    const Shape glass = st_rect(c, glass_area, glass_radius);
    const Vec2 mid = c.at_st((glass_area.s0 + glass_area.s1) / 2, (glass_area.t0 + glass_area.t1) / 2);
    const float reach = c.px_x(glass_area.s1 - glass_area.s0) * 0.62f;
    c.draw(glass, radial(mid, reach, palette::glass, palette::abyss));
    const Mask glass_mask = Mask::of(glass, c.width(), c.height());
    // Scanlines and a faint phosphor grid.
    c.draw(glass_mask, [](Vec2 p) {
        const bool dark_row = static_cast<int>(p.y) % 3 == 0;
        return with_alpha(palette::black, dark_row ? 0.35f : 0.0f);
    }, Blend::atop);
    c.draw(glass_mask, [&c](Vec2 p) {
        const float gx = std::fabs(std::fmod(p.x, c.width() / 24.0f) - c.width() / 48.0f);
        const float line = 1 - smoothstep(0.0f, 1.0f, std::fabs(gx - c.width() / 48.0f));
        return with_alpha(palette::sea_green, 0.05f * line);
    }, Blend::add_atop);
    // A reflection across the upper left of the tube.
    const Shape sheen = intersect(glass, ellipse(c.at_st(0.32f, 0.79f), c.px_x(0.30f), c.px_x(0.055f)));
    c.draw(Mask::of(sheen, c.width(), c.height()).blurred(8), with_alpha(palette::white, 0.05f), Blend::add_atop);
    c.draw(outline(glass, 1.2f), with_alpha(palette::sea_green, 0.35f), Blend::atop);
}

void draw_symbol(Canvas& c, Symbol symbol, Vec2 centre, float size, Rgba ink)
{
    const float h = size;        // half height of the symbol
    const float bar = size * 0.32f;
    switch (symbol) {
    case Symbol::previous:
        c.draw(rounded_rect({centre.x - h, centre.y - h}, {centre.x - h + bar, centre.y + h}, 0.8f), ink);
        c.draw(polygon({{centre.x + h * 0.9f, centre.y - h}, {centre.x + h * 0.9f, centre.y + h},
                        {centre.x - h + bar, centre.y}}), ink);
        break;
    case Symbol::stop:
        c.draw(rounded_rect({centre.x - h * 0.85f, centre.y - h * 0.85f}, {centre.x + h * 0.85f, centre.y + h * 0.85f}, 1.2f), ink);
        break;
    case Symbol::play:
        c.draw(polygon({{centre.x - h * 0.7f, centre.y - h}, {centre.x - h * 0.7f, centre.y + h},
                        {centre.x + h, centre.y}}), ink);
        break;
    case Symbol::next:
        c.draw(rounded_rect({centre.x + h - bar, centre.y - h}, {centre.x + h, centre.y + h}, 0.8f), ink);
        c.draw(polygon({{centre.x - h * 0.9f, centre.y - h}, {centre.x - h * 0.9f, centre.y + h},
                        {centre.x + h - bar, centre.y}}), ink);
        break;
    }
}

void draw_button(Canvas& c, const Button& b)
{
    const Vec2 tl = c.at_st(b.s - button_half_s, b.t + button_half_t);
    const Vec2 br = c.at_st(b.s + button_half_s, b.t - button_half_t);
    const Shape key = rounded_rect(tl, br, 4);
    // The key stands out of its groove: a dark drop below, a lit face, a bright upper edge.
    c.draw(Mask::of(grown(key, 1.5f), c.width(), c.height()).blurred(2), with_alpha(palette::black, 0.9f));
    c.draw(key, linear(tl, palette::steel_highlight, br, palette::slate));
    c.draw(outline(rounded_rect(tl + Vec2{1.5f, 1.5f}, br - Vec2{1.5f, 1.5f}, 3), 1.2f),
           linear(tl, with_alpha(palette::white, 0.7f), br, with_alpha(palette::white, 0)));
    const Vec2 centre = (tl + br) * 0.5f;
    const float size = (br.x - tl.x) * 0.27f;
    Canvas glyph(c.width(), c.height());
    draw_symbol(glyph, b.symbol, centre, size, palette::white);
    const Mask ink = glyph.alpha_mask();
    c.draw(ink.blurred(2).scaled(1.5f), with_alpha(palette::sea_green, 0.9f), Blend::atop);
    c.draw(ink, palette::sea_green_dark);
    c.draw(ink, linear(centre - Vec2{0, size}, palette::sea_green_light, centre + Vec2{0, size}, palette::sea_green),
           Blend::over);
}

void draw_controls(Canvas& c, const Typefaces& type)
{
    const Shape groove = st_rect(c, button_groove, 6);
    c.draw(groove, palette::abyss);
    c.draw(outline(groove, 1.2f), linear(c.at_st(0, button_groove.t1), with_alpha(palette::black, 0.8f),
                                         c.at_st(0, button_groove.t0), with_alpha(palette::steel_highlight, 0.6f)));
    for (const Button& b : buttons) draw_button(c, b);
    // The maker's badge, pressed into the plastic.
    const TextStyle badge{17, 1.0f, 3.0f};
    const Vec2 at = c.at_st(badge_s, badge_t);
    const Mask name = type.condensed_bold.render("QUORVANE", badge, at, c.width(), c.height());
    const Mask lip = type.condensed_bold.render("QUORVANE", badge, at + Vec2{0.8f, 0.8f}, c.width(), c.height());
    c.draw(lip, with_alpha(palette::steel_highlight, 0.5f), Blend::atop);
    c.draw(name, palette::slate_dark, Blend::atop);
    const Vec2 model = at + Vec2{type.condensed_bold.width("QUORVANE", badge) + 10, 0};
    c.draw(type.condensed_bold.render("TM-12", {13, 1.0f, 1.5f}, model, c.width(), c.height()),
           with_alpha(palette::sea_green, 0.9f), Blend::atop);
    // Vent slots and the power lamp.
    constexpr int vent_slots = 6;
    constexpr float vent_s = 0.735f, vent_step = 0.016f;
    for (int i = 0; i < vent_slots; ++i) {
        const float s = vent_s + i * vent_step;
        c.draw(capsule(c.at_st(s, 0.055f), c.at_st(s, 0.115f), 1.6f), with_alpha(palette::abyss, 0.9f), Blend::atop);
    }
    const Vec2 led = c.at_st(led_s, led_t);
    c.draw(circle(led, 10), with_alpha(palette::sea_green_light, 0.35f), Blend::add_atop);
    c.draw(Mask::of(circle(led, 5), c.width(), c.height()).blurred(3), with_alpha(palette::sea_green_light, 0.8f),
           Blend::add_atop);
    c.draw(circle(led, 3.5f), palette::foam);
}

}  // namespace

Canvas draw_monitor(const Typefaces& type)
{
    Canvas c(monitor_width, monitor_height);
    draw_housing(c);
    draw_screen(c);
    draw_controls(c, type);
    return c;
}

}  // namespace art
