// x_server.h -- a private virtual X server for one test, and xdotool driving it
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// Starts Xvfb with one screen of the given size; stops it when destroyed.
class x_server {
public:
    x_server(int width, int height);
    ~x_server();
    const std::string &display() const { return display_; }
    x_server(const x_server &) = delete;
    x_server &operator=(const x_server &) = delete;

private:
    pid_t pid_ = -1;
    std::string display_;
};

// Runs xdotool with these arguments against the server; returns its standard output.
std::string xdotool(const x_server &x, const std::vector<std::string> &args);

// The id of the disk's window (by its caption), or "" when none shows within the time limit.
std::string wait_for_window(const x_server &x, double time_limit_s = 20);

// The window's size as the X server holds it.
struct window_geometry {
    int x = 0, y = 0, width = 0, height = 0;
};
window_geometry geometry_of(const x_server &x, const std::string &window);

// A capture of the whole screen as RGB pixels, top row first.
struct screen_capture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    double mean_brightness() const;
    int brightness_at(int x, int y) const;
};
screen_capture capture_screen(const x_server &x);

// A capture of one window (or any drawable) through a connection of the caller's; an empty
// capture when the server gives no picture. Xlib's types are named without its header, whose
// macros clash with the tests' own names.
screen_capture capture_drawable(struct _XDisplay *display, unsigned long drawable, int width, int height);

// Whether a picture covers the screen past the window manager: a viewable top-level window that
// bypasses it (override-redirect), as large as the screen, holding the drawing window.
bool shows_full_screen(const x_server &x);

// Sends the window manager's close request (WM_DELETE_WINDOW) to the window, as a close button would.
void close_window(const x_server &x, const std::string &window);
