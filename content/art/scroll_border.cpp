// scroll_border.cpp -- quorvane_scrollborder.png: the glass strip with glowing rims behind the scroller.
#include "palette.h"
#include "pictures.h"

#include <cmath>

namespace art {

namespace {

constexpr int strip_width = 1280;  // 20 : 1, the quad's aspect
constexpr int strip_height = 64;
constexpr float body_top = 9, body_bottom = 55;  // the glass, in pixels
constexpr float rim_thickness = 2.2f;
constexpr float tick_spacing = 32;
constexpr float end_fade = 40;  // the strip's ends dissolve over this many pixels

}  // namespace

Canvas draw_scroll_border()
{
    Canvas c(strip_width, strip_height);
    const float w = strip_width;
    // Smoked glass, darker in the middle where the letters run.
    c.draw(rounded_rect({0, body_top}, {w, body_bottom}, 0),
           linear({0, body_top}, with_alpha(palette::sea_green_dark, 0.85f), {0, body_bottom},
                  with_alpha(palette::abyss, 0.85f)));
    c.draw(rounded_rect({0, body_top + 2}, {w, body_top + 10}, 0), with_alpha(palette::sea_green, 0.10f),
           Blend::add_atop);
    // The two rims and their glow.
    Mask rims(strip_width, strip_height);
    for (float y : {body_top, body_bottom})
        rims = rims.unite(Mask::of(rounded_rect({0, y - rim_thickness / 2}, {w, y + rim_thickness / 2}, 0),
                                   strip_width, strip_height));
    c.draw(rims.blurred(3), with_alpha(palette::sea_green, 0.9f), Blend::add);
    c.draw(rims, palette::sea_green_light);
    // Small ticks hanging from the upper rim and standing on the lower one, every other one longer.
    for (int i = 0; static_cast<float>(i) * tick_spacing < w; ++i) {
        const float x = i * tick_spacing + tick_spacing / 2;
        const float len = (i % 4 == 0) ? 6.0f : 3.0f;
        const Rgba tick = with_alpha(palette::sea_green_light, 0.55f);
        c.draw(capsule({x, body_top + 2}, {x, body_top + 2 + len}, 0.7f), tick);
        c.draw(capsule({x, body_bottom - 2}, {x, body_bottom - 2 - len}, 0.7f), tick);
    }
    // A faint magenta thread along the middle, the colour of the pulse.
    c.draw(rounded_rect({0, body_bottom - 5}, {w, body_bottom - 4}, 0), with_alpha(palette::magenta, 0.25f),
           Blend::add_atop);
    // Both ends fade out so the strip has no hard corner if it ever shows.
    c.each_pixel([w](Vec2 p, Rgba in) {
        const float edge = std::min(p.x, w - p.x);
        return with_alpha(in, in.a * smoothstep(0, end_fade, edge));
    });
    return c;
}

}  // namespace art
