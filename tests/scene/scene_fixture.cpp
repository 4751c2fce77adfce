// scene_fixture.cpp -- the scene's tests: a display with flat artwork, where scene points land, pixel checks
#include "scene_fixture.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "input.h"
#include "state.h"

// Opens the display first, passing the virtual ask_for_alpha() so a subclass such as PulseLight
// decides whether the frame buffer gets alpha bits. It then builds the start-up state and the flat
// artwork, and finally resets done to 0 for each test.
void SceneTest::SetUp()
{
    open_test_display(ask_for_alpha());
    keep_window_contents();
    start_program_state();
    load_flat_artwork(clear_px);
    // The overlay is painted after the flat load so it ends up opaque black rather than clear,
    // which keeps the frame black under the neutral pictures.
    paint(tex_overlay, black_px);
    settle_window_events();
    done = 0;
}

void SceneTest::TearDown()
{
    // Shuts down every SDL subsystem, so the next test's SetUp opens its window from scratch.
    SDL_Quit();
}

void use_scene_projection()
{
    glViewport(0, 0, window_width(), window_height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A 65-degree vertical field, with the aspect fixed at 4/3 whatever the window's size; the
    // eye_to_window helpers below assume exactly these numbers.
    gluPerspective(65, 4.0 / 3.0, 1, 800);
    glMatrixMode(GL_MODELVIEW);
}

void paint(GLuint &texture, rgba8 colour)
{
    texture = flat_texture(colour);
}

void deliver(const SDL_Event &e)
{
    // A copy is made because SDL_PushEvent takes a non-const pointer. The poll loop then drains
    // the whole queue into the global event, so anything already queued is handled too.
    SDL_Event copy = e;
    SDL_PushEvent(&copy);
    while (SDL_PollEvent(&event)) handle_event();
}

// 1 / tan(32.5 degrees): the projection's scale of y; x is scaled by that over 4/3.
static const double focal = 1 / std::tan(32.5 * M_PI / 180);

window_pos ndc_pos(double x, double y)
{
    // Maps NDC -1..1 to window pixels with y flipped: on 800x600, (0, 0) lands at (400, 300) and
    // (-1, 1) at (0, 0).
    return {(x + 1) / 2 * window_width(), (1 - y) / 2 * window_height()};
}

window_pos eye_to_window(double x, double y, double z)
{
    // Divides by -z because eye space looks down negative z. The x scale is focal over the 4/3
    // aspect.
    return ndc_pos(focal / (4.0 / 3.0) * x / -z, focal * y / -z);
}

double pixels_per_unit(double depth)
{
    // NDC spans 2 units per window height, hence the halving: at depth 3.7 on a 600-pixel window
    // this is about 1.5697 / 3.7 * 300 ≈ 127.3 pixels per unit.
    return focal / depth * window_height() / 2;
}

rgba8 pixel_of(const std::vector<rgba8> &shot, int x, int y)
{
    // Clamping makes an off-window coordinate read the nearest edge pixel instead of indexing
    // outside the shot.
    x = std::clamp(x, 0, window_width() - 1);
    y = std::clamp(y, 0, window_height() - 1);
    return shot[static_cast<size_t>(y * window_width() + x)];
}

// The longest run of lit pixels between from and to along a line.
template <typename At>
static span longest_run(int from, int to, At lit_at)
{
    span best, cur;
    for (int i = from; i <= to; ++i) {
        if (lit_at(i)) {
            if (cur.empty()) cur.first = i;
            cur.last = i;
            // The strict comparison keeps the earliest of equally long runs: with lit pixels at 3,
            // 4, 5 and 8 the result is {3, 5}.
            if (cur.length() > best.length()) best = cur;
        } else {
            cur = span{};
        }
    }
    return best;
}

span column_span(const std::vector<rgba8> &shot, int x, int y_from, int y_to, pixel_test lit)
{
    // The bounds are clipped to the window; an inverted range after clipping yields an empty span.
    return longest_run(std::max(0, y_from), std::min(window_height() - 1, y_to),
                       [&](int y) { return lit(pixel_of(shot, x, y)); });
}

span row_span(const std::vector<rgba8> &shot, int y, int x_from, int x_to, pixel_test lit)
{
    return longest_run(std::max(0, x_from), std::min(window_width() - 1, x_to),
                       [&](int x) { return lit(pixel_of(shot, x, y)); });
}

int byte_of(double c)
{
    // For example, 0.15 * 255 = 38.25 rounds to 38 and 0.05 * 255 = 12.75 rounds to 13, the tint
    // the backdrop test expects.
    return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255));
}

::testing::AssertionResult colour_near(rgba8 got, int r, int g, int b, int tol)
{
    // Alpha is not compared. Each colour channel passes when it is within tol, inclusive.
    if (std::abs(got.r - r) <= tol && std::abs(got.g - g) <= tol && std::abs(got.b - b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                         << "), expected (" << r << ", " << g << ", " << b << ") within " << tol;
}
