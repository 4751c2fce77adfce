// canvas.h -- a small RGBA canvas with anti-aliased shapes, coverage masks and paints.
#pragma once

#include <functional>
#include <vector>

namespace art {

struct Vec2 {
    float x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
float length(Vec2 v);
float dot(Vec2 a, Vec2 b);
Vec2 rotate(Vec2 v, float radians);

// A straight (not premultiplied) colour, every channel 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};
Rgba mix(Rgba a, Rgba b, float t);
Rgba with_alpha(Rgba c, float a);
Rgba scaled(Rgba c, float k);  // colour channels times k, alpha kept
Rgba rgb255(int r, int g, int b, float a = 1);

float clamp01(float v);
float smoothstep(float edge0, float edge1, float v);

// An axis-aligned pixel rectangle, x0/y0 inclusive, x1/y1 exclusive.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};
Box unite(Box a, Box b);

// A shape is a signed distance in pixels (negative inside) with the box that holds its inside.
// Pixel (x, y) has its centre at (x + 0.5, y + 0.5); y grows downwards, row 0 is the picture's top.
struct Shape {
    std::function<float(Vec2)> distance;
    Box bounds;
};

Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, float rx, float ry);
Shape rounded_rect(Vec2 top_left, Vec2 bottom_right, float radius);
Shape capsule(Vec2 a, Vec2 b, float radius);  // a thick line with round ends
Shape polygon(std::vector<Vec2> points);      // any simple polygon, either winding
Shape ring(Vec2 centre, float radius, float thickness);
Shape unite(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape grown(Shape s, float by);  // negative shrinks
Shape outline(Shape s, float thickness);  // a band of the given width centred on the edge

// A closed smooth outline through the given points (Catmull-Rom), as polygon points.
std::vector<Vec2> smooth_closed(const std::vector<Vec2>& points, int steps_per_span = 12);

// Coverage 0..1 per pixel.
class Mask {
public:
    Mask(int w, int h);
    int width() const { return w_; }
    int height() const { return h_; }
    float at(int x, int y) const;
    float& ref(int x, int y) { return v_[static_cast<size_t>(y) * w_ + x]; }
    Box bounds() const { return bounds_; }
    void touch(Box b);  // widen the box that may hold non-zero coverage

    static Mask of(const Shape& s, int w, int h);
    Mask blurred(int radius, int passes = 3) const;  // repeated box blur, about a Gaussian
    Mask scaled(float k) const;
    Mask minus(const Mask& other) const;  // coverage of this and not the other
    Mask unite(const Mask& other) const;
    Mask intersect(const Mask& other) const;

private:
    int w_, h_;
    std::vector<float> v_;
    Box bounds_;
};

using Paint = std::function<Rgba(Vec2)>;
Paint solid(Rgba c);
Paint linear(Vec2 from, Rgba c0, Vec2 to, Rgba c1);
Paint radial(Vec2 centre, float radius, Rgba inner, Rgba outer);

enum class Blend {
    over,      // normal painting
    atop,      // painting only where the canvas already holds something; its alpha stays
    add,       // light added, widening the alpha
    add_atop,  // light added only where the canvas already holds something
    erase,     // removes coverage (the paint's alpha scales how much)
};

class Canvas {
public:
    Canvas(int w, int h);
    int width() const { return w_; }
    int height() const { return h_; }

    // Texture coordinates (s from the left, t from the bottom) to pixel positions.
    Vec2 at_st(float s, float t) const;
    float px_x(float s) const { return s * w_; }
    float px_y(float t) const { return (1 - t) * h_; }

    void draw(const Mask& m, const Paint& p, Blend mode = Blend::over);
    void draw(const Shape& s, const Paint& p, Blend mode = Blend::over);
    void draw(const Shape& s, Rgba c, Blend mode = Blend::over);
    void draw(const Mask& m, Rgba c, Blend mode = Blend::over);

    // Calls f for every pixel with its centre and its straight colour, and stores the result.
    void each_pixel(const std::function<Rgba(Vec2, Rgba)>& f);
    Rgba pixel(int x, int y) const;
    Mask alpha_mask() const;
    // Copies another canvas in, its top left corner at pixel (x, y); what falls outside is dropped.
    void place(const Canvas& src, int x, int y);

    // 8-bit straight RGBA rows, top row first; transparent texels take the colour of their
    // neighbourhood so that filtering never pulls a dark fringe into a shape's edge.
    std::vector<unsigned char> rgba8() const;

private:
    void blend_pixel(int x, int y, Rgba c, float coverage, Blend mode);
    int w_, h_;
    std::vector<Rgba> pm_;  // premultiplied colour, alpha
};

}  // namespace art
