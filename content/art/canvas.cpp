// canvas.cpp -- shapes as signed distances, coverage masks and compositing onto the RGBA canvas.
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 rotate(Vec2 v, float radians)
{
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
float smoothstep(float edge0, float edge1, float v)
{
    // Example: smoothstep(0.5, 1.3, 0.9) gives t = 0.5 and returns 0.5; values at or below edge0
    // give 0 and at or above edge1 give 1.
    const float t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

Rgba mix(Rgba a, Rgba b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Rgba with_alpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }
Rgba scaled(Rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Rgba rgb255(int r, int g, int b, float a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

Box unite(Box a, Box b)
{
    // An empty box adds nothing, so uniting with the default all-zero Box returns the other box
    // unchanged.
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

namespace {

// One pixel of margin around the inside, for the anti-aliased edge.
Box box_around(float x0, float y0, float x1, float y1)
{
    // Example: a circle at (10.5, 10.5) with radius 3 spans 7.5..13.5, which gives the box 6..15
    // on both axes, exclusive at the high end.
    return {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
            static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
}

Box widened(Box b, float by)
{
    // Rounds up so the box never comes out too small; a negative amount leaves the box unchanged,
    // and it still holds a shrunk shape.
    const int d = static_cast<int>(std::ceil(std::max(by, 0.0f)));
    return {b.x0 - d, b.y0 - d, b.x1 + d, b.y1 + d};
}

Box clipped(Box b, int w, int h)
{
    // Keeps the box inside a w by h picture, so loops over it never index outside the pixel
    // vector.
    return {std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, w), std::min(b.y1, h)};
}

}  // namespace

Shape circle(Vec2 c, float r)
{
    return {[c, r](Vec2 p) { return length(p - c) - r; }, box_around(c.x - r, c.y - r, c.x + r, c.y + r)};
}

Shape ellipse(Vec2 c, float rx, float ry)
{
    // The usual first-order estimate: the implicit value divided by its gradient.
    return {[c, rx, ry](Vec2 p) {
                const Vec2 q = p - c;
                const float k0 = length({q.x / rx, q.y / ry});
                const float k1 = length({q.x / (rx * rx), q.y / (ry * ry)});
                // k1 is zero only at the exact centre, where the estimate would divide by zero;
                // the shorter semi-axis stands in as the depth there.
                if (k1 == 0) return -std::min(rx, ry);
                return k0 * (k0 - 1) / k1;
            },
            box_around(c.x - rx, c.y - ry, c.x + rx, c.y + ry)};
}

Shape rounded_rect(Vec2 tl, Vec2 br, float r)
{
    const Vec2 c = (tl + br) * 0.5f;
    const Vec2 half = (br - tl) * 0.5f;
    return {[c, half, r](Vec2 p) {
                // qx and qy measure against the rectangle shrunk by r; rounding the corners adds r
                // back. Example: half size 5 by 3, r = 0, point 7 to the right of the centre: qx =
                // 2, qy = -3, so the distance is 2.
                const float qx = std::fabs(p.x - c.x) - half.x + r;
                const float qy = std::fabs(p.y - c.y) - half.y + r;
                const float outside = length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
                return outside + std::min(std::max(qx, qy), 0.0f) - r;
            },
            box_around(tl.x, tl.y, br.x, br.y)};
}

Shape capsule(Vec2 a, Vec2 b, float r)
{
    return {[a, b, r](Vec2 p) {
                const Vec2 pa = p - a, ba = b - a;
                const float len2 = dot(ba, ba);
                // h is where p projects onto the segment, clamped to its ends; a zero-length
                // segment makes the capsule a circle at a.
                const float h = len2 > 0 ? clamp01(dot(pa, ba) / len2) : 0;
                return length(pa - ba * h) - r;
            },
            box_around(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
                       std::max(a.y, b.y) + r)};
}

Shape polygon(std::vector<Vec2> v)
{
    // The points vector must hold at least one point, since the first one seeds both the bounds
    // and the nearest distance.
    float x0 = v[0].x, y0 = v[0].y, x1 = x0, y1 = y0;
    for (const Vec2& p : v) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Distance to the nearest edge; the sign flips at every edge crossed by a ray along +x.
    return {[v = std::move(v)](Vec2 p) {
                float d2 = dot(p - v[0], p - v[0]);
                float sign = 1;
                // j trails i and starts at the last point, so the edge from the last point back to
                // the first closes the outline.
                for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
                    const Vec2 e = v[j] - v[i], w = p - v[i];
                    const float len2 = dot(e, e);
                    const float h = len2 > 0 ? clamp01(dot(w, e) / len2) : 0;
                    const Vec2 b = w - e * h;
                    d2 = std::min(d2, dot(b, b));
                    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
                    // sign starts at +1 (outside) and flips at each crossing, so an odd count
                    // leaves the point negative, inside, whatever the winding.
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
                }
                return sign * std::sqrt(d2);
            },
            box_around(x0, y0, x1, y1)};
}

Shape ring(Vec2 c, float r, float thickness)
{
    return outline(circle(c, r), thickness);
}

Shape unite(Shape a, Shape b)
{
    const Box box = unite(a.bounds, b.bounds);
    // The nearer of two distances is the union; the box covers both insides.
    return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::min(a(p), b(p)); }, box};
}

Shape intersect(Shape a, Shape b)
{
    // The box is the overlap of both boxes; if they do not meet it is empty and Mask::of then
    // fills no pixels.
    const Box box{std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0),
                  std::min(a.bounds.x1, b.bounds.x1), std::min(a.bounds.y1, b.bounds.y1)};
    return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::max(a(p), b(p)); }, box};
}

Shape subtract(Shape a, Shape b)
{
    // The result lies inside a, so a's box is enough.
    const Box box = a.bounds;
    return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::max(a(p), -b(p)); }, box};
}

Shape grown(Shape s, float by)
{
    const Box box = widened(s.bounds, by);
    // Subtracting a constant moves the zero crossing outwards by that many pixels, and inwards
    // when negative.
    return {[d = std::move(s.distance), by](Vec2 p) { return d(p) - by; }, box};
}

Shape outline(Shape s, float thickness)
{
    const float half = thickness * 0.5f;
    const Box box = widened(s.bounds, half);
    // Example: thickness 7 puts the band from 3.5 inside the edge to 3.5 outside.
    return {[d = std::move(s.distance), half](Vec2 p) { return std::fabs(d(p)) - half; }, box};
}

std::vector<Vec2> smooth_closed(const std::vector<Vec2>& p, int steps)
{
    std::vector<Vec2> out;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
        for (int k = 0; k < steps; ++k) {
            // t runs from 0 up to (steps - 1) / steps, so a span's end point is left to the next
            // span's start; the result holds n * steps points. At t = 0 only b1 is 1, so each
            // input point lies on the curve.
            const float t = static_cast<float>(k) / steps, t2 = t * t, t3 = t2 * t;
            const float b0 = -0.5f * t3 + t2 - 0.5f * t;
            const float b1 = 1.5f * t3 - 2.5f * t2 + 1;
            const float b2 = -1.5f * t3 + 2 * t2 + 0.5f * t;
            const float b3 = 0.5f * t3 - 0.5f * t2;
            out.push_back(p0 * b0 + p1 * b1 + p2 * b2 + p3 * b3);
        }
    }
    return out;
}

// ---- Mask ----

Mask::Mask(int w, int h) : w_(w), h_(h), v_(static_cast<size_t>(w) * h, 0.0f) {}

float Mask::at(int x, int y) const
{
    // Outside the mask reads as no coverage, which is what the blur below sums at the picture's
    // edges.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    return v_[static_cast<size_t>(y) * w_ + x];
}

// The box only ever grows, and stays clipped to the mask's size.
void Mask::touch(Box b) { bounds_ = clipped(art::unite(bounds_, b), w_, h_); }

Mask Mask::of(const Shape& s, int w, int h)
{
    Mask m(w, h);
    m.touch(s.bounds);
    const Box b = m.bounds_;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x)
            m.ref(x, y) = clamp01(0.5f - s.distance({x + 0.5f, y + 0.5f}));
    return m;
}

Mask Mask::blurred(int radius, int passes) const
{
    Mask cur = *this;
    // Each pass spreads coverage by radius pixels, so the box widens by radius times passes before
    // blurring.
    cur.touch(widened(bounds_, static_cast<float>(radius * passes)));
    const Box b = cur.bounds_;
    std::vector<float> line;
    // Example: radius 1 gives three taps of one third each.
    const float norm = 1.0f / (2 * radius + 1);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = b.y0; y < b.y1; ++y) {
            line.assign(w_, 0);
            for (int x = b.x0; x < b.x1; ++x) {
                float sum = 0;
                for (int k = -radius; k <= radius; ++k) sum += cur.at(x + k, y);
                // Results go to a separate line first so later sums in the same row still read the
                // unblurred values.
                line[x] = sum * norm;
            }
            for (int x = b.x0; x < b.x1; ++x) cur.ref(x, y) = line[x];
        }
        for (int x = b.x0; x < b.x1; ++x) {
            line.assign(h_, 0);
            for (int y = b.y0; y < b.y1; ++y) {
                float sum = 0;
                for (int k = -radius; k <= radius; ++k) sum += cur.at(x, y + k);
                line[y] = sum * norm;
            }
            for (int y = b.y0; y < b.y1; ++y) cur.ref(x, y) = line[y];
        }
    }
    return cur;
}

Mask Mask::scaled(float k) const
{
    Mask m = *this;
    // Scaling above 1 followed by clamping hardens a soft edge; the box is kept.
    for (float& v : m.v_) v = clamp01(v * k);
    return m;
}

Mask Mask::minus(const Mask& o) const
{
    Mask m = *this;
    // Indexes both vectors alike, so the other mask must be the same size; the result keeps this
    // mask's box, since it can only lose coverage.
    for (size_t i = 0; i < v_.size(); ++i) m.v_[i] = v_[i] * (1 - o.v_[i]);
    return m;
}

Mask Mask::unite(const Mask& o) const
{
    Mask m = *this;
    m.touch(o.bounds_);
    for (size_t i = 0; i < v_.size(); ++i) m.v_[i] = std::max(v_[i], o.v_[i]);
    return m;
}

Mask Mask::intersect(const Mask& o) const
{
    Mask m = *this;
    // A product is zero wherever this mask is, so this mask's box still holds the result.
    for (size_t i = 0; i < v_.size(); ++i) m.v_[i] = v_[i] * o.v_[i];
    return m;
}

// ---- Paints ----

Paint solid(Rgba c)
{
    return [c](Vec2) { return c; };
}

Paint linear(Vec2 from, Rgba c0, Vec2 to, Rgba c1)
{
    const Vec2 d = to - from;
    const float len2 = dot(d, d);
    // t is the projection of p onto the from-to line: 0 at from, 1 at to, clamped beyond them.
    return [=](Vec2 p) { return mix(c0, c1, clamp01(dot(p - from, d) / len2)); };
}

Paint radial(Vec2 centre, float radius, Rgba inner, Rgba outer)
{
    // Example: radius 100 and a point 50 away yields the colour halfway between inner and outer.
    return [=](Vec2 p) { return mix(inner, outer, clamp01(length(p - centre) / radius)); };
}

// ---- Canvas ----

Canvas::Canvas(int w, int h) : w_(w), h_(h), pm_(static_cast<size_t>(w) * h, Rgba{0, 0, 0, 0}) {}

// Rows grow downwards, so t is flipped. Example: on a 512-high canvas t = 0.75 maps to y = 128.
Vec2 Canvas::at_st(float s, float t) const { return {px_x(s), px_y(t)}; }

void Canvas::blend_pixel(int x, int y, Rgba c, float cov, Blend mode)
{
    Rgba& d = pm_[static_cast<size_t>(y) * w_ + x];
    // The paint's alpha times the mask's coverage is how much of the paint lands.
    const float a = clamp01(c.a) * cov;
    switch (mode) {
    case Blend::over:
        d = {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a), a + d.a * (1 - a)};
        break;
    case Blend::atop: {
        // Scaling by the destination's alpha paints only where something already is; the alpha
        // stays put.
        const float k = a * d.a;
        d = {c.r * k + d.r * (1 - a), c.g * k + d.g * (1 - a), c.b * k + d.b * (1 - a), d.a};
        break;
    }
    case Blend::add:
        // Colour is summed rather than mixed; alpha grows as with over. Example: white at full
        // alpha added to a half-grey texel (0.5, 0.5, 0.5, 0.5) gives colour 1.5 and alpha 1,
        // which the clamp below brings to 1.
        d = {d.r + c.r * a, d.g + c.g * a, d.b + c.b * a, a + d.a * (1 - a)};
        break;
    case Blend::add_atop: {
        const float k = a * d.a;
        d = {d.r + c.r * k, d.g + c.g * k, d.b + c.b * k, d.a};
        break;
    }
    case Blend::erase:
        d = {d.r * (1 - a), d.g * (1 - a), d.b * (1 - a), d.a * (1 - a)};
        break;
    }
    // Premultiplied colour never exceeds its alpha.
    d.r = std::min(d.r, d.a);
    d.g = std::min(d.g, d.a);
    d.b = std::min(d.b, d.a);
}

void Canvas::draw(const Mask& m, const Paint& p, Blend mode)
{
    const Box b = m.bounds();
    // The mask's box is clipped to the mask's own size only, so a mask drawn here must not be
    // larger than the canvas.
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            const float cov = m.at(x, y);
            // Paints are sampled at the pixel centre, and texels with no coverage are left alone.
            if (cov > 0) blend_pixel(x, y, p({x + 0.5f, y + 0.5f}), cov, mode);
        }
}

void Canvas::draw(const Shape& s, const Paint& p, Blend mode) { draw(Mask::of(s, w_, h_), p, mode); }
void Canvas::draw(const Shape& s, Rgba c, Blend mode) { draw(Mask::of(s, w_, h_), solid(c), mode); }
void Canvas::draw(const Mask& m, Rgba c, Blend mode) { draw(m, solid(c), mode); }

Rgba Canvas::pixel(int x, int y) const
{
    const Rgba& d = pm_[static_cast<size_t>(y) * w_ + x];
    // Premultiplied colour divided by alpha gives back the straight colour; a fully transparent
    // texel reads as transparent black.
    if (d.a <= 0) return {0, 0, 0, 0};
    return {d.r / d.a, d.g / d.a, d.b / d.a, d.a};
}

void Canvas::each_pixel(const std::function<Rgba(Vec2, Rgba)>& f)
{
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            Rgba c = f({x + 0.5f, y + 0.5f}, pixel(x, y));
            const float a = clamp01(c.a);
            // The callback's alpha replaces the stored one, and its colour is clamped and
            // premultiplied again.
            pm_[static_cast<size_t>(y) * w_ + x] = {clamp01(c.r) * a, clamp01(c.g) * a, clamp01(c.b) * a, a};
        }
}

Mask Canvas::alpha_mask() const
{
    Mask m(w_, h_);
    // The box covers the whole canvas, so blurring or drawing this mask visits every pixel.
    m.touch({0, 0, w_, h_});
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) m.ref(x, y) = pm_[static_cast<size_t>(y) * w_ + x].a;
    return m;
}

void Canvas::place(const Canvas& src, int x, int y)
{
    for (int sy = 0; sy < src.h_; ++sy)
        for (int sx = 0; sx < src.w_; ++sx) {
            const int dx = x + sx, dy = y + sy;
            if (dx < 0 || dy < 0 || dx >= w_ || dy >= h_) continue;
            // Premultiplied texels are copied as they are, replacing what was there, with no
            // blending.
            pm_[static_cast<size_t>(dy) * w_ + dx] = src.pm_[static_cast<size_t>(sy) * src.w_ + sx];
        }
}

std::vector<unsigned char> Canvas::rgba8() const
{
    const size_t n = pm_.size();
    std::vector<unsigned char> out(n * 4);
    std::vector<Rgba> colour(n);
    std::vector<char> known(n, 0);
    auto to8 = [](float v) { return static_cast<unsigned char>(std::lround(clamp01(v) * 255)); };
    for (size_t i = 0; i < n; ++i) {
        colour[i] = pixel(static_cast<int>(i % w_), static_cast<int>(i / w_));
        out[i * 4 + 3] = to8(pm_[i].a);
        // Known means visible after rounding to 8 bits, so a texel whose alpha rounds to 0 also
        // takes a bled colour.
        known[i] = out[i * 4 + 3] > 0;
    }
    // Bleed visible colours outwards into the transparent texels, a ring per pass.
    constexpr int bleed_passes = 8;
    for (int pass = 0; pass < bleed_passes; ++pass) {
        // Writing into a copy makes each pass grow the coloured area by one ring only; texels more
        // than eight away keep transparent black.
        std::vector<char> next = known;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const size_t i = static_cast<size_t>(y) * w_ + x;
                if (known[i]) continue;
                Rgba sum{0, 0, 0, 0};
                int count = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
                        const size_t j = static_cast<size_t>(ny) * w_ + nx;
                        if (!known[j]) continue;
                        sum = {sum.r + colour[j].r, sum.g + colour[j].g, sum.b + colour[j].b, 0};
                        ++count;
                    }
                if (count == 0) continue;
                // The mean of the known neighbours among the eight around; alpha is still taken
                // from the canvas, so the texel stays transparent.
                colour[i] = {sum.r / count, sum.g / count, sum.b / count, 0};
                next[i] = 1;
            }
        known.swap(next);
    }
    for (size_t i = 0; i < n; ++i) {
        out[i * 4 + 0] = to8(colour[i].r);
        out[i * 4 + 1] = to8(colour[i].g);
        out[i * 4 + 2] = to8(colour[i].b);
    }
    return out;
}

}  // namespace art
