// surgeon.cpp -- quorvane_surgeon.png: the surgeon in cap and mask, turned towards the monitor, scalpel raised.
#include "eye_layout.h"
#include "noise.h"
#include "palette.h"
#include "pictures.h"

#include <cmath>

namespace art {

namespace {

constexpr int surgeon_width = 512;   // 1 : 1.34, the quad's aspect
constexpr int surgeon_height = 686;

// The picture's bottom edge lies over the scroller; the figure dissolves before it reaches it.
constexpr float fade_t0 = 0.10f, fade_t1 = 0.21f;

// Light comes from the monitor on the left (the pulse's magenta) and from behind on the right (sea-green).
const Rgba rim_left = palette::magenta;
const Rgba rim_right = palette::sea_green_light;

Shape blob(const std::vector<Vec2>& points) { return polygon(smooth_closed(points)); }

Mask mask_of(const Canvas& c, const Shape& s) { return Mask::of(s, c.width(), c.height()); }

// The edge of a shape that faces `towards`: the shape minus itself moved away from the light.
Mask lit_edge(const Canvas& c, const std::vector<Vec2>& outline_points, Vec2 towards)
{
    std::vector<Vec2> moved;
    for (Vec2 p : outline_points) moved.push_back(p - towards);
    return mask_of(c, blob(outline_points)).minus(mask_of(c, blob(moved)).blurred(1));
}

// A part of the figure: a base colour graded from light to shadow, rim lights on both sides.
void draw_part(Canvas& c, const std::vector<Vec2>& pts, Rgba lit, Rgba shade, Vec2 light_from, Vec2 light_to)
{
    c.draw(blob(pts), linear(light_from, lit, light_to, shade));
    c.draw(lit_edge(c, pts, {-5, 0}).blurred(1), with_alpha(rim_left, 0.4f), Blend::add_atop);
    c.draw(lit_edge(c, pts, {4, -1}).blurred(1), with_alpha(rim_right, 0.45f), Blend::add_atop);
}

// The eye as the eye picture has it, mapped onto this picture, so the pulse lands on it exactly.
struct EyePlace {
    Vec2 centre;
    float half_width, half_height, iris_radius;
};

EyePlace near_eye(const Canvas& c)
{
    using namespace eye_layout;
    const Vec2 quad_centre = c.at_st((quad_s0 + quad_s1) / 2, (quad_t0 + quad_t1) / 2);
    const float quad_w = c.px_x(quad_s1 - quad_s0), quad_h = (quad_t1 - quad_t0) * c.height();
    return {quad_centre, quad_w * almond_half_width, quad_h * almond_half_height, quad_h * iris_radius};
}

void draw_eye_at(Canvas& c, const EyePlace& e, float lift)
{
    const Shape almond = eye_almond(e.centre, e.half_width, e.half_height);
    // The crease of the upper lid, a little above the eye.
    c.draw(intersect(outline(upper_lid_disc(e.centre + Vec2{0, -e.half_height * 0.55f}, e.half_width * 1.02f,
                                            e.half_height * 1.1f), 1.6f),
                     rounded_rect(e.centre - Vec2{e.half_width * 0.8f, e.half_height * 3},
                                  e.centre + Vec2{e.half_width * 0.85f, 0}, 0)),
           with_alpha(palette::skin_shadow, 0.7f));
    const Mask white = mask_of(c, almond);
    c.draw(mask_of(c, grown(almond, 3)).blurred(2), with_alpha(palette::skin_shadow, 0.9f));
    c.draw(white, radial(e.centre, e.half_width, rgb255(236, 240, 236), rgb255(170, 176, 178)));
    const Vec2 iris_c = e.centre + Vec2{-e.half_width * 0.12f, -e.half_height * lift};
    const Mask iris = mask_of(c, circle(iris_c, e.iris_radius)).intersect(white);
    c.draw(iris, radial(iris_c, e.iris_radius, palette::sea_green_light, palette::sea_green_dark));
    c.draw(mask_of(c, circle(iris_c, e.iris_radius * 0.42f)).intersect(white), palette::abyss);
    c.draw(circle(iris_c + Vec2{-e.iris_radius * 0.35f, -e.iris_radius * 0.4f}, e.iris_radius * 0.2f), palette::white);
    // The lid line and its lashes, then the crease of the lower lid.
    c.draw(intersect(outline(upper_lid_disc(e.centre, e.half_width, e.half_height), 3.5f), grown(almond, 2.5f)),
           palette::hair);
    c.draw(intersect(outline(lower_lid_disc(e.centre, e.half_width, e.half_height), 1.2f), grown(almond, 1)),
           with_alpha(palette::skin_shadow, 0.9f));
}

void draw_torso(Canvas& c)
{
    const std::vector<Vec2> body{{88, 700}, {96, 520}, {130, 462}, {210, 430}, {282, 412}, {340, 440},
                                 {402, 412}, {470, 430}, {530, 470}, {540, 700}};
    draw_part(c, body, palette::scrubs, palette::scrubs_shadow, {120, 440}, {520, 640});
    // Folds in the cloth.
    for (const auto& fold : std::vector<std::vector<Vec2>>{
             {{150, 560}, {175, 520}, {200, 500}, {185, 540}},
             {{440, 540}, {460, 500}, {480, 480}, {470, 530}},
             {{300, 640}, {320, 590}, {330, 580}, {322, 620}}})
        c.draw(blob(fold), with_alpha(palette::scrubs_shadow, 0.55f), Blend::atop);
    // The V of the neckline, its hem and the pocket with two pens.
    const std::vector<Vec2> vee{{286, 416}, {338, 505}, {396, 416}, {340, 430}};
    c.draw(blob(vee), palette::scrubs_shadow);
    c.draw(outline(blob(vee), 5), mix(palette::scrubs, palette::sea_green_light, 0.3f));
    const Shape pocket = rounded_rect({396, 520}, {470, 600}, 6);
    c.draw(pocket, with_alpha(palette::scrubs_shadow, 0.35f), Blend::atop);
    c.draw(outline(pocket, 2), mix(palette::scrubs, palette::sea_green_light, 0.25f), Blend::atop);
    c.draw(rounded_rect({412, 488}, {420, 530}, 3), palette::magenta);
    c.draw(rounded_rect({428, 494}, {435, 530}, 3), palette::steel_highlight);
    c.draw(rounded_rect({400, 524}, {466, 532}, 2), mix(palette::scrubs, palette::sea_green_light, 0.3f));
}

void draw_neck(Canvas& c)
{
    // In the head's shadow: no rim light reaches it.
    const std::vector<Vec2> neck{{304, 330}, {392, 330}, {398, 418}, {348, 446}, {300, 418}};
    c.draw(blob(neck), linear({300, 340}, scaled(palette::skin_shadow, 0.8f), {398, 420}, scaled(palette::skin_shadow, 0.5f)));
}

void draw_head(Canvas& c, const EyePlace& eye)
{
    // Face and ear.
    const std::vector<Vec2> face{{232, 200}, {246, 150}, {300, 120}, {380, 122}, {432, 160}, {446, 230},
                                 {430, 300}, {392, 352}, {330, 372}, {272, 350}, {236, 300}, {222, 250}};
    draw_part(c, face, palette::skin, palette::skin_shadow, {260, 180}, {440, 330});
    const std::vector<Vec2> ear{{428, 212}, {452, 200}, {466, 228}, {456, 268}, {436, 278}};
    draw_part(c, ear, palette::skin, palette::skin_shadow, {440, 210}, {466, 270});
    c.draw(capsule({446, 220}, {448, 256}, 3), with_alpha(palette::skin_shadow, 0.8f), Blend::atop);
    // The cap's shadow across the forehead, and colour in the cheeks above the mask.
    const Mask brim = mask_of(c, unite(capsule({228, 186}, {330, 172}, 9), capsule({330, 172}, {444, 200}, 9)));
    c.draw(brim.blurred(4), with_alpha(palette::skin_shadow, 0.75f), Blend::atop);
    c.draw(mask_of(c, ellipse({eye.centre.x + 8, eye.centre.y + 26}, 30, 12)).blurred(6),
           with_alpha(rgb255(220, 120, 120), 0.35f), Blend::atop);
    c.draw(mask_of(c, ellipse({eye.centre.x - 100, eye.centre.y + 26}, 18, 10)).blurred(6),
           with_alpha(rgb255(220, 120, 120), 0.3f), Blend::atop);
    // Hair showing at the temple, under the cap.
    c.draw(blob({{426, 186}, {446, 190}, {444, 222}, {432, 212}}), palette::hair);
    // Brows, half hidden by the cap.
    c.draw(capsule({238, 188}, {282, 182}, 4.5f), palette::hair);
    c.draw(capsule({320, 181}, {388, 184}, 5.5f), palette::hair);
    // The far eye is narrower, turned away; the near eye is where the pulse lights it.
    const EyePlace far_eye{{eye.centre.x - 96, eye.centre.y + 2}, eye.half_width * 0.72f, eye.half_height * 0.95f,
                           eye.iris_radius * 0.85f};
    draw_eye_at(c, far_eye, eye_layout::iris_lift);
    draw_eye_at(c, eye, eye_layout::iris_lift);
}

void draw_mask(Canvas& c)
{
    // Over nose and mouth, wrapping around the far cheek, the nose making a ridge at its left edge.
    const std::vector<Vec2> cloth{{236, 238}, {262, 232}, {320, 236}, {380, 232}, {430, 236}, {436, 290},
                                  {400, 340}, {336, 372}, {270, 356}, {232, 318}, {212, 276}, {222, 252}};
    draw_part(c, cloth, palette::mask_cloth, palette::mask_shadow, {240, 240}, {420, 360});
    for (int i = 0; i < 3; ++i) {
        const float y = 272 + i * 22.0f;
        c.draw(capsule({238 + i * 6.0f, y + 6}, {420 - i * 10.0f, y}, 1.6f), with_alpha(palette::mask_shadow, 0.8f),
               Blend::atop);
        c.draw(capsule({238 + i * 6.0f, y + 9}, {420 - i * 10.0f, y + 3}, 1.0f), with_alpha(palette::white, 0.35f),
               Blend::atop);
    }
    // The metal strip over the bridge of the nose, and the ear loop.
    c.draw(capsule({246, 242}, {300, 240}, 2.4f), palette::steel_highlight);
    c.draw(capsule({430, 242}, {452, 222}, 2.2f), palette::mask_cloth);
    c.draw(capsule({432, 300}, {456, 266}, 2.2f), palette::mask_cloth);
}

void draw_cap(Canvas& c)
{
    const std::vector<Vec2> cap{{224, 186}, {226, 132}, {262, 92}, {330, 70}, {404, 80}, {458, 116},
                                {482, 170}, {470, 214}, {446, 200}, {420, 176}, {330, 168}, {262, 176}};
    draw_part(c, cap, mix(palette::sea_green, palette::foam, 0.15f), palette::sea_green_dark, {250, 90}, {470, 200});
    // A printed pattern of small waves: the disk's tide on the surgeon's cap.
    const Mask cloth = mask_of(c, blob(cap));
    c.draw(cloth, [](Vec2 p) {
        const float row = std::floor(p.y / 14);
        const float wave = std::sin((p.x + row * 7) * 0.45f) * 2.2f;
        const float d = std::fabs(std::fmod(p.y + wave + 1400, 14.0f) - 7);
        return with_alpha(palette::foam, 0.22f * (1 - smoothstep(0.6f, 1.6f, d)));
    }, Blend::add_atop);
    // The hem over the forehead and the tie at the back.
    c.draw(capsule({228, 184}, {330, 168}, 4), mix(palette::sea_green, palette::foam, 0.35f));
    c.draw(capsule({330, 168}, {444, 196}, 4), mix(palette::sea_green, palette::foam, 0.35f));
    c.draw(blob({{470, 190}, {500, 210}, {498, 236}, {478, 220}}), palette::sea_green_dark);
    c.draw(blob({{470, 196}, {506, 188}, {512, 204}, {482, 210}}), palette::sea_green);
}

void draw_hand(Canvas& c)
{
    // The scalpel first, held upright: a steel handle and a blade with a bright edge.
    c.draw(rounded_rect({160, 232}, {170, 352}, 3), linear({160, 0}, palette::steel_highlight, {170, 0}, palette::slate));
    c.draw(polygon({{161, 234}, {169, 234}, {170, 206}, {162, 184}, {160, 210}}), palette::steel_highlight);
    c.draw(capsule({161, 186}, {161, 232}, 1), palette::white);
    // The arm: a short sleeve at the shoulder, the bare forearm rising from the elbow to the wrist.
    const std::vector<Vec2> sleeve{{98, 476}, {176, 448}, {200, 540}, {168, 572}, {100, 566}};
    draw_part(c, sleeve, palette::scrubs, palette::scrubs_shadow, {110, 460}, {200, 560});
    const std::vector<Vec2> forearm{{132, 600}, {136, 470}, {142, 402}, {190, 402}, {188, 480}, {178, 600}};
    draw_part(c, forearm, palette::skin, palette::skin_shadow, {130, 420}, {196, 470});
    // The gloved hand: cuff over the wrist, fist around the handle, thumb on top.
    const std::vector<Vec2> cuff{{134, 360}, {192, 362}, {196, 418}, {134, 420}};
    draw_part(c, cuff, mix(palette::glove, palette::white, 0.1f), scaled(palette::glove, 0.6f), {130, 360}, {196, 420});
    const std::vector<Vec2> fist{{130, 300}, {150, 282}, {186, 286}, {200, 312}, {196, 352}, {176, 372},
                                 {140, 368}, {124, 340}};
    draw_part(c, fist, palette::glove, scaled(palette::glove, 0.55f), {130, 290}, {200, 370});
    for (int i = 0; i < 3; ++i)
        c.draw(capsule({134, 318 + i * 14.0f}, {176, 314 + i * 14.0f}, 1.3f),
               with_alpha(scaled(palette::glove, 0.45f), 0.8f), Blend::atop);
    c.draw(blob({{150, 296}, {178, 280}, {188, 290}, {166, 306}}), mix(palette::glove, palette::white, 0.2f));
}

// A soft shadow under the head on the neck and a glow around the whole figure.
void draw_atmosphere(Canvas& c)
{
    const Mask figure = c.alpha_mask();
    Canvas under(c.width(), c.height());
    under.draw(figure.blurred(10), with_alpha(palette::sea_green_dark, 0.55f));
    under.draw(figure, palette::white, Blend::erase);
    c.draw(under.alpha_mask(), with_alpha(palette::sea_green_dark, 0.6f));
}

}  // namespace

Canvas draw_surgeon()
{
    Canvas c(surgeon_width, surgeon_height);
    const EyePlace eye = near_eye(c);
    draw_torso(c);
    draw_neck(c);
    draw_head(c, eye);
    draw_mask(c);
    draw_cap(c);
    draw_hand(c);
    draw_atmosphere(c);
    // Dissolve the bottom so the scroller stays readable under the figure.
    const float h = static_cast<float>(surgeon_height);
    c.each_pixel([h](Vec2 p, Rgba in) {
        const float t = 1 - p.y / h;
        return with_alpha(in, in.a * smoothstep(fade_t0, fade_t1, t));
    });
    return c;
}

}  // namespace art
