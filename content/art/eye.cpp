// eye.cpp -- quorvane_eye.png: the eye, white and grey on transparent, that the pulse lights in magenta.
#include "eye_layout.h"
#include "noise.h"
#include "palette.h"
#include "pictures.h"

#include <cmath>

namespace art {

namespace {

constexpr int eye_width = 512;   // 1 : 0.74, the quad's aspect
constexpr int eye_height = 380;
constexpr float lower_lid_flatness = 0.8f;  // the lower lid curves less than the upper one
constexpr int iris_fibres = 48;

// The circle through both corners (centre +-half_width) and the top (or bottom) of the lid.
Shape lid_disc(Vec2 centre, float half_width, float rise, bool upper)
{
    const float r = (half_width * half_width + rise * rise) / (2 * rise);
    const float offset = r - rise;
    return circle({centre.x, centre.y + (upper ? offset : -offset)}, r);
}

}  // namespace

Shape upper_lid_disc(Vec2 centre, float half_width, float half_height)
{
    return lid_disc(centre, half_width, half_height, true);
}

Shape lower_lid_disc(Vec2 centre, float half_width, float half_height)
{
    return lid_disc(centre, half_width, half_height * lower_lid_flatness, false);
}

Shape eye_almond(Vec2 centre, float half_width, float half_height)
{
    return intersect(upper_lid_disc(centre, half_width, half_height), lower_lid_disc(centre, half_width, half_height));
}

Canvas draw_eye()
{
    Canvas c(eye_width, eye_height);
    const Vec2 centre{eye_width * 0.5f, eye_height * 0.5f};
    const float hw = eye_width * eye_layout::almond_half_width;
    const float hh = eye_height * eye_layout::almond_half_height;
    const float iris_r = eye_height * eye_layout::iris_radius;
    const Shape almond = eye_almond(centre, hw, hh);
    const Mask almond_mask = Mask::of(almond, eye_width, eye_height);

    // A bloom around the whole eye, so the pulse spills a little onto the face.
    c.draw(Mask::of(grown(almond, 6), eye_width, eye_height).blurred(14), with_alpha(palette::white, 0.38f));
    // The white of the eye, dimmer towards the corners.
    c.draw(almond_mask, radial(centre, hw, with_alpha(scaled(palette::white, 0.62f), 1),
                               with_alpha(scaled(palette::white, 0.30f), 1)));
    // The iris: bright fibres running out from the pupil, clipped by the lids.
    const Vec2 iris_centre = centre + Vec2{0, -hh * eye_layout::iris_lift};
    const Mask iris = Mask::of(circle(iris_centre, iris_r), eye_width, eye_height).intersect(almond_mask);
    c.draw(iris, [=](Vec2 p) {
        const Vec2 d = p - iris_centre;
        const float r = length(d) / iris_r;
        const float angle = std::atan2(d.y, d.x);
        const float fibre = value_noise(angle / 6.2831853f * iris_fibres, r * 3, 44, iris_fibres);
        const float v = (0.55f + 0.45f * fibre) * (1 - 0.35f * r) + 0.25f * smoothstep(0.75f, 1.0f, r);
        return Rgba{v, v, v, 1};
    });
    c.draw(Mask::of(ring(iris_centre, iris_r, 3), eye_width, eye_height).intersect(almond_mask),
           scaled(palette::white, 0.45f));
    // The pupil stays dark: added light is what shows, so dark is simply "no light".
    c.draw(circle(iris_centre, iris_r * 0.38f), palette::black);
    c.draw(circle(iris_centre + Vec2{-iris_r * 0.35f, -iris_r * 0.38f}, iris_r * 0.16f), palette::white);
    c.draw(circle(iris_centre + Vec2{iris_r * 0.30f, iris_r * 0.28f}, iris_r * 0.06f),
           with_alpha(palette::white, 0.8f));
    // The upper lid: a bright line with a few lashes.
    c.draw(intersect(outline(upper_lid_disc(centre, hw, hh), 7), grown(almond, 4)), palette::white);
    for (int i = 0; i < 7; ++i) {
        const float u = -0.75f + i * 0.25f;
        const float x = centre.x + u * hw;
        const float y = centre.y - hh * (1 - u * u) - 2;
        const Vec2 tip{x + u * 26, y - 26 + std::fabs(u) * 10};
        c.draw(capsule({x, y}, tip, 2.2f), scaled(palette::white, 0.85f));
    }
    c.draw(intersect(outline(lower_lid_disc(centre, hw, hh), 3), grown(almond, 2)),
           scaled(palette::white, 0.6f));
    return c;
}

}  // namespace art
