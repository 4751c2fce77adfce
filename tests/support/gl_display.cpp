// gl_display.cpp -- a real SDL OpenGL display for the tests, fixture textures and pixel read-back
#include "gl_display.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/extensions/Xcomposite.h>

#include <algorithm>
#include <stdexcept>

#include "font.h"
#include "profile.h"
#include "scene.h"
#include "scroll_text.h"
#include "startup.h"
#include "state.h"
#include "textures.h"
#include "x_server.h"

void open_test_display(bool with_alpha)
{
    // Many test programs connect to one X server at once; a refused connection is tried again.
    std::string failure;
    // Up to five attempts. SDL_Delay(200) runs in the loop's increment after each failed attempt,
    // and only the last failure's message is thrown.
    for (int attempt = 0; attempt < 5; ++attempt, SDL_Delay(200)) {
        if (SDL_Init(SDL_INIT_VIDEO) < 0) {
            failure = std::string("SDL_Init: ") + SDL_GetError();
            // SDL is shut down after a failure so that the next attempt's SDL_Init starts from
            // scratch.
            SDL_Quit();
            continue;
        }
        // Set after SDL_Init and before open_display creates the display.
        if (with_alpha) SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        screen = open_display();
        if (screen) {
            // The initial GL state is set only once a display has opened.
            set_initial_gl_state();
            return;
        }
        failure = std::string("SDL_SetVideoMode: ") + SDL_GetError();
        SDL_Quit();
    }
    throw std::runtime_error(failure);
}

void settle_window_events()
{
    // Windows of other tests on the same X server come and go over this one; the focus and
    // exposure events that they cause would replace the last event record, so they are dropped.
    SDL_EventState(SDL_ACTIVEEVENT, SDL_IGNORE);
    SDL_EventState(SDL_VIDEOEXPOSE, SDL_IGNORE);
    // A new window brings focus and exposure events; wait until a few quiet polls in a row.
    SDL_Event e;
    // Polls every 10 ms. It stops after three polls in a row find nothing, or after 50 polls
    // whatever was found.
    for (int quiet = 0, tries = 0; quiet < 3 && tries < 50; ++tries) {
        SDL_Delay(10);
        bool any = false;
        while (SDL_PollEvent(&e)) any = true;
        quiet = any ? 0 : quiet + 1;
    }
    // The program's last event record is zeroed so that no start-up event is left in it.
    event = SDL_Event{};
}

void start_program_state()
{
    build_font();
    set_theme_colour();
    scroll_text = builtin_scroll_text;
}

GLuint texture_from(const fixture_picture &p, png_kind kind, int mipmap)
{
    // serial gives each texture its own file name inside one folder, which is made once per
    // process.
    static int serial = 0;
    static const std::string dir = make_temp_dir("tex");
    const std::string path = dir + "/t" + std::to_string(serial++) + ".png";
    write_png(path, p, kind);
    const GLuint name = load_texture(path.c_str(), mipmap);
    // A texture name of 0 from load_texture is treated as failure.
    if (!name) throw std::runtime_error("load_texture failed for " + path);
    return name;
}

GLuint flat_texture(rgba8 colour, int size)
{
    return texture_from(flat_picture(size, size, colour));
}

void load_flat_artwork(rgba8 colour)
{
    // All eight texture globals get their own flat texture of the same colour.
    for (GLuint *t : {&tex_scrollborder, &tex_surgeon, &tex_monitor, &tex_logo, &tex_overlay, &tex_font, &tex_eye,
                      &tex_backdrop})
        *t = flat_texture(colour);
}

// SDL's X connection and its drawing window, under SDL's own lock of that connection.
template <class Use> static void with_x_window(Use use)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) != 1) throw std::runtime_error("no X window behind the display");
    // The lock is held only while use runs, and SDL's unlock follows it.
    info.info.x11.lock_func();
    use(info.info.x11.display, info.info.x11.window);
    info.info.x11.unlock_func();
}

void keep_window_contents()
{
    with_x_window([](Display *d, Window w) {
        // Automatic redirection keeps the window's contents in off-screen storage on the server,
        // which capture_drawable then reads.
        XCompositeRedirectWindow(d, w, CompositeRedirectAutomatic);
        XSync(d, False);
    });
}

std::vector<rgba8> read_shown_window()
{
    const int w = window_width(), h = window_height();
    screen_capture c;
    with_x_window([&](Display *d, Window win) {
        XSync(d, False);
        c = capture_drawable(d, win, w, h);
    });
    if (c.rgb.empty()) throw std::runtime_error("the X server gave no picture of the window");
    // c.rgb holds 3 bytes per pixel in row order. Each pixel is widened to rgba8 with an alpha of
    // 255.
    std::vector<rgba8> shot(static_cast<size_t>(w * h));
    for (size_t i = 0; i < shot.size(); ++i) shot[i] = {c.rgb[3 * i], c.rgb[3 * i + 1], c.rgb[3 * i + 2], 255};
    return shot;
}

int window_width()
{
    return profile.display_width;
}

int window_height()
{
    return profile.display_height;
}

rgba8 read_pixel(int x, int y)
{
    rgba8 p{};
    // GL counts rows from the bottom, so y is flipped: in a 600-row window, y 0 reads GL row 599.
    glReadPixels(x, window_height() - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &p);
    return p;
}

std::vector<rgba8> read_window()
{
    const int w = window_width(), h = window_height();
    std::vector<rgba8> bottom_up(static_cast<size_t>(w * h));
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
    std::vector<rgba8> top_down(bottom_up.size());
    for (int y = 0; y < h; ++y)
        std::copy_n(bottom_up.begin() + (h - 1 - y) * w, w, top_down.begin() + y * w);
    return top_down;
}

window_point ndc_to_window(double x, double y)
{
    // For example, in 800x600 the point (0,0) maps to (400,300) and (-1,1) maps to (0,0), the
    // top-left corner.
    return {static_cast<int>((x + 1) / 2 * window_width()), static_cast<int>((1 - y) / 2 * window_height())};
}

void flat_2d_view()
{
    glViewport(0, 0, window_width(), window_height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void draw_one_frame()
{
    draw_scene();
    // glFinish waits until drawing has completed, so a read that follows sees the whole frame.
    glFinish();
}

int count_pixels(const std::vector<rgba8> &shot, bool (*pred)(rgba8))
{
    int n = 0;
    for (const rgba8 &p : shot) n += pred(p) ? 1 : 0;
    return n;
}

void save_shot(const std::string &path)
{
    fixture_picture p;
    p.width = window_width();
    p.height = window_height();
    p.pixels = read_window();
    // Alpha is forced opaque before writing; the rgb kind drops that channel anyway.
    for (rgba8 &c : p.pixels) c.a = 255;
    write_png(path, p, png_kind::rgb);
}
