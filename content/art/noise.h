// noise.h -- repeatable pseudo-random values and smooth value noise (no global generator state).
#pragma once

#include <cmath>
#include <cstdint>

namespace art {

// A well-mixed 32-bit hash of two integers and a seed.
inline std::uint32_t hash3(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// 0..1, the same for the same arguments.
inline float random01(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    return (hash3(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

// Smooth noise 0..1 with features about one unit apart; wraps every `period` units when period > 0.
inline float value_noise(float x, float y, std::uint32_t seed, int period = 0)
{
    const float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = x - fx, ty = y - fy;
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    auto corner = [&](int cx, int cy) {
        if (period > 0) {
            cx = ((cx % period) + period) % period;
            cy = ((cy % period) + period) % period;
        }
        return random01(cx, cy, seed);
    };
    const float a = corner(ix, iy), b = corner(ix + 1, iy), c = corner(ix, iy + 1), d = corner(ix + 1, iy + 1);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Several octaves of value noise, 0..1.
inline float fractal_noise(float x, float y, std::uint32_t seed, int octaves = 4)
{
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += value_noise(x, y, seed + static_cast<std::uint32_t>(i) * 101u) * amp;
        norm += amp;
        x *= 2;
        y *= 2;
        amp *= 0.5f;
    }
    return sum / norm;
}

}  // namespace art
