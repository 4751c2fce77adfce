// overlay.cpp -- bset_overlay.png: the soft white glow behind the pulse, the bars, the panel and the playlist bar.
#include "pictures.h"

#include <cmath>

namespace art {

namespace {

constexpr int overlay_size = 256;
// The glow's outline is a rounded square (a superellipse of this exponent): stretched into a bar
// it keeps a full body, where a round falloff would leave only a thin streak.
constexpr float squareness = 3;

}  // namespace

// White everywhere; the alpha falls from 1 in the centre to 0 at the edges, slowly in the middle
// and with a flat slope where it reaches 0. The scene blends it with (source alpha, source alpha),
// which darkens what lies under the transparent parts, so the body of the glow stays nearly opaque.
Canvas draw_overlay()
{
    Canvas c(overlay_size, overlay_size);
    const float half = overlay_size * 0.5f;
    c.each_pixel([half](Vec2 p, Rgba) {
        const float dx = std::fabs(p.x - half) / half, dy = std::fabs(p.y - half) / half;
        const float r = std::pow(std::pow(dx, squareness) + std::pow(dy, squareness), 1 / squareness);
        const float r3 = r * r * r;
        const float fall = r < 1 ? 1 - r3 * r3 : 0;
        return Rgba{1, 1, 1, fall * fall};
    });
    return c;
}

}  // namespace art
