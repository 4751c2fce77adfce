// backdrop.cpp -- console2.png: the faint circuit-board texture that is added, tinted deep blue, over the screen.
#include "noise.h"
#include "palette.h"
#include "pictures.h"

#include <cmath>

namespace art {

namespace {

constexpr int backdrop_size = 512;
constexpr int grid_step = 16;       // fine grid, in texels
constexpr int major_every = 4;      // every fourth line of the grid is stronger
constexpr int trace_count = 46;
constexpr std::uint32_t trace_seed = 1212;
constexpr float base_level = 0.10f; // the board itself, before noise
constexpr float trace_level = 0.75f;

// A copper trace: a walk along the grid that turns by 45 degrees now and then, with a pad at each end.
void draw_trace(Canvas& c, int index)
{
    const auto rnd = [index](int k) { return random01(index, k, trace_seed); };
    Vec2 p{std::floor(rnd(0) * backdrop_size / grid_step) * grid_step,
           std::floor(rnd(1) * backdrop_size / grid_step) * grid_step};
    int dir = static_cast<int>(rnd(2) * 8);  // eighths of a turn
    const int legs = 2 + static_cast<int>(rnd(3) * 4);
    const Rgba copper = with_alpha(palette::white, trace_level);
    c.draw(ring(p, 4.0f, 1.6f), copper);
    for (int leg = 0; leg < legs; ++leg) {
        const float angle = dir * 0.7853982f;
        const float steps = 1 + std::floor(rnd(10 + leg) * 5);
        const bool diagonal = dir % 2 != 0;
        const float len = steps * grid_step * (diagonal ? 1.4142136f : 1.0f);
        const Vec2 q = p + Vec2{std::cos(angle), std::sin(angle)} * len;
        c.draw(capsule(p, q, 1.1f), copper);
        p = q;
        dir = (dir + (rnd(20 + leg) < 0.5f ? 1 : 7)) % 8;
    }
    c.draw(circle(p, 3.2f), copper);
    c.draw(circle(p, 1.4f), with_alpha(palette::black, 0.8f));
}

}  // namespace

Canvas draw_backdrop()
{
    Canvas c(backdrop_size, backdrop_size);
    // The board: dark, with a cloudy grain that keeps the flat blue from looking dead.
    c.each_pixel([](Vec2 p, Rgba) {
        const float grain = fractal_noise(p.x / 64, p.y / 64, 7);
        const float v = base_level + 0.08f * grain;
        return Rgba{v, v, v, 1};
    });
    // The grid.
    for (int i = 0; i <= backdrop_size / grid_step; ++i) {
        const float at = static_cast<float>(i * grid_step);
        const float level = (i % major_every == 0) ? 0.35f : 0.15f;
        const Rgba line = with_alpha(palette::white, level);
        c.draw(rounded_rect({at - 0.5f, 0}, {at + 0.5f, static_cast<float>(backdrop_size)}, 0), line);
        c.draw(rounded_rect({0, at - 0.5f}, {static_cast<float>(backdrop_size), at + 0.5f}, 0), line);
    }
    for (int i = 0; i < trace_count; ++i) draw_trace(c, i);
    // Scanlines and a vignette over the part that the screen shows.
    const float half = backdrop_size * 0.5f;
    c.each_pixel([half](Vec2 p, Rgba in) {
        const float scan = (static_cast<int>(p.y) % 2 == 0) ? 1.0f : 0.72f;
        const float r = length({(p.x - half) / (half * 0.85f), (p.y - half) / (half * 0.64f)});
        const float vignette = 1 - 0.55f * smoothstep(0.5f, 1.3f, r);
        const float k = scan * vignette;
        return Rgba{in.r * k, in.g * k, in.b * k, 1};
    });
    return c;
}

}  // namespace art
