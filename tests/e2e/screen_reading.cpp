// screen_reading.cpp -- what a person looking at a capture of the disk would notice
#include "screen_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

struct rgb {
    int r, g, b;
};

rgb at(const screen_capture &c, int x, int y)
{
    const size_t i = static_cast<size_t>((y * c.width + x) * 3);
    return {c.rgb[i], c.rgb[i + 1], c.rgb[i + 2]};
}

// Heights of the playlist bars' centres in the scene (at depth 4), top row first.
constexpr double bar_scene_y[7] = {-0.85, -0.985, -1.12, -1.25, -1.38, -1.51, -1.645};
constexpr double half_view_at_depth_4 = 4 * 0.637070;  // 4 * tan(32.5 degrees)

} // namespace

int playlist_row_y(const screen_capture &c, int row)
{
    const double ndc = bar_scene_y[row] / half_view_at_depth_4;
    return static_cast<int>(std::lround((1 - ndc) / 2 * c.height));
}

double playlist_bar_blue(const screen_capture &c, int row)
{
    // Left of every title, inside every bar: 7 % to 15 % of the width.
    const int cy = playlist_row_y(c, row);
    double sum = 0;
    int n = 0;
    for (int y = cy - 2; y <= cy + 2; ++y)
        for (int x = c.width * 7 / 100; x < c.width * 15 / 100; ++x) {
            sum += at(c, x, y).b;
            ++n;
        }
    return n ? sum / n : 0;
}

int playlist_row(const screen_capture &c)
{
    if (c.width == 0) return -1;
    int found = -1;
    for (int row = 0; row < 7; ++row)
        if (playlist_bar_blue(c, row) > 35) {
            if (found != -1) return -2;
            found = row;
        }
    return found;
}

bool highlight_at(const screen_capture &c, pixel p)
{
    // The square adds dark orange onto the button art: red saturates, blue stays.
    int r = 0, b = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const rgb v = at(c, p.x + dx, p.y + dy);
            r += v.r;
            b += v.b;
        }
    return r / 9 >= 190 && r / 9 - b / 9 >= 60;
}

int highlighted_button(const screen_capture &c, const mode_info &m)
{
    int found = -1;
    for (int i = 0; i < 4; ++i)
        if (highlight_at(c, m.highlights[static_cast<size_t>(i)])) {
            if (found != -1) return -2;
            found = i;
        }
    return found;
}

monitor_shows monitor_content(const screen_capture &c)
{
    // The monitor's screen, below the logo: 25 % to 55 % of the height, 3 % to 40 % of the width.
    const int x0 = c.width * 3 / 100, x1 = c.width * 40 / 100;
    const int y0 = c.height * 25 / 100, y1 = c.height * 55 / 100;
    int rows = 0, widest = 0;
    for (int y = y0; y < y1; ++y) {
        int n = 0;
        for (int x = x0; x < x1; ++x) {
            const rgb v = at(c, x, y);
            if (v.g > 110 && v.g > v.r + 40 && v.g > v.b + 20) ++n;
        }
        if (n > 0) ++rows;
        widest = std::max(widest, n);
    }
    const int width = x1 - x0;
    if (widest * 100 > width * 45 && rows * 1000 < c.height * 35) return monitor_shows::bars;
    if (widest * 100 < width * 40 && rows * 100 > c.height * 5) return monitor_shows::lettering;
    return monitor_shows::neither;
}

namespace {

// The white glyphs of the scroller's main pass in a band of rows.
std::vector<bool> text_mask(const screen_capture &c, int y0, int y1)
{
    std::vector<bool> m(static_cast<size_t>((y1 - y0) * c.width));
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < c.width; ++x) {
            const rgb v = at(c, x, y);
            m[static_cast<size_t>((y - y0) * c.width + x)] = v.r > 150 && v.g > 150 && v.b > 150;
        }
    return m;
}

} // namespace

int scroller_shift(const screen_capture &before, const screen_capture &after)
{
    const int y0 = before.height * 915 / 1000, y1 = before.height * 945 / 1000;
    const int w = before.width;
    const std::vector<bool> a = text_mask(before, y0, y1), b = text_mask(after, y0, y1);
    int best = -1;
    double best_score = 0;
    for (int s = 0; s < w * 6 / 10; ++s) {
        long both = 0, either = 0;
        for (int y = 0; y < y1 - y0; ++y)
            for (int x = s; x < w; ++x) {
                const bool p = a[static_cast<size_t>(y * w + x)], q = b[static_cast<size_t>(y * w + x - s)];
                both += p && q;
                either += p || q;
            }
        if (either < 50) continue;
        const double score = static_cast<double>(both) / static_cast<double>(either);
        if (score > best_score) {
            best_score = score;
            best = s;
        }
    }
    return best_score > 0.5 ? best : -1;
}

double scroller_text_top(const screen_capture &a, const screen_capture &b)
{
    // The strip stands still and the text moves: the highest row that changed is the text's top.
    for (int y = a.height * 8 / 10; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const rgb p = at(a, x, y), q = at(b, x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60)
                return static_cast<double>(a.height - y) / a.height;
        }
    return 0;
}

double mean_brightness_outside_rows(const screen_capture &c, int y0, int y1)
{
    double sum = 0;
    long n = 0;
    for (int y = 0; y < c.height; ++y) {
        if (y >= y0 && y <= y1) continue;
        for (int x = 0; x < c.width; ++x) {
            const rgb v = at(c, x, y);
            sum += v.r + v.g + v.b;
            n += 3;
        }
    }
    return n ? sum / static_cast<double>(n) : 0;
}
