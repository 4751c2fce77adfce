// x_server.cpp -- a private virtual X server for one test, and xdotool and Xlib driving it
#include "x_server.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "process.h"

x_server::x_server(int width, int height)
{
    // The pipe carries the display number: Xvfb's -displayfd option makes it pick a free display
    // and write the number to the given descriptor.
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // The child keeps only the write end, which survives execlp because pipe descriptors are
        // not close-on-exec by default.
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        // For 640 × 480 this gives "640x480x24", a 24-bit screen.
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        // -noreset keeps the server from resetting when its last client disconnects. Each helper
        // here opens and closes its own connection, so without it the server would reset between
        // calls.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", static_cast<char *>(nullptr));
        // 127 means Xvfb could not be started, for example because it is not on PATH.
        _exit(127);
    }
    // The parent closes its write end so that read returns end-of-file if Xvfb exits without
    // writing.
    close(fds[1]);
    // Xvfb writes its display number once it accepts clients.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // Each poll waits up to 20 s for the next byte. Reading stops at a newline, end-of-file, an
    // error or a timeout; for example "1\n" gives "1" and then the display ":1".
    while (poll(&p, 1, 20000) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    display_ = ":" + number;
}

x_server::~x_server()
{
    // SIGTERM lets Xvfb shut down on its own, and waitpid then reaps it.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

std::string xdotool(const x_server &x, const std::vector<std::string> &args)
{
    process_options o;
    // The full path is needed because run_process uses execv, which does not search PATH.
    o.argv = {"/usr/bin/xdotool"};
    o.argv.insert(o.argv.end(), args.begin(), args.end());
    // Only DISPLAY is changed, pointing xdotool at this server; the rest of the environment is
    // inherited.
    o.env = {{"DISPLAY", x.display()}};
    o.time_limit_s = 20;
    // Only standard output is returned and the exit status is ignored, so a failed or timed-out
    // run reads as whatever it printed, often "".
    return run_process(o).out;
}

std::string wait_for_window(const x_server &x, double time_limit_s)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(time_limit_s);
    while (std::chrono::steady_clock::now() < until) {
        // --onlyvisible keeps only mapped windows. Each matching id is printed on its own line and
        // the first one is taken; the search is retried every 100 ms.
        std::istringstream ids(xdotool(x, {"search", "--onlyvisible", "--name", "V E L M O T H"}));
        std::string id;
        if (ids >> id) return id;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "";
}

window_geometry geometry_of(const x_server &x, const std::string &window)
{
    window_geometry g;
    // The --shell output has lines such as "WIDTH=640". Keys other than the four below are
    // ignored, and std::stoi throws on a value that does not start with a number.
    std::istringstream lines(xdotool(x, {"getwindowgeometry", "--shell", window}));
    std::string line;
    while (std::getline(lines, line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const int value = std::stoi(line.substr(eq + 1));
        if (key == "X") g.x = value;
        if (key == "Y") g.y = value;
        if (key == "WIDTH") g.width = value;
        if (key == "HEIGHT") g.height = value;
    }
    return g;
}

double screen_capture::mean_brightness() const
{
    double sum = 0;
    for (unsigned char c : rgb) sum += c;
    // An empty capture gives 0 instead of dividing by zero. The mean runs over every channel byte,
    // so it lies in 0 to 255.
    return rgb.empty() ? 0 : sum / static_cast<double>(rgb.size());
}

int screen_capture::brightness_at(int x, int y) const
{
    // Pixels are stored in rows of three bytes each. With width 4, the pixel (1, 2) starts at (2 ×
    // 4 + 1) × 3 = 27, and pure red (255, 0, 0) averages to 85.
    const size_t i = static_cast<size_t>((y * width + x) * 3);
    return (rgb[i] + rgb[i + 1] + rgb[i + 2]) / 3;
}

screen_capture capture_drawable(Display *d, Drawable drawable, int width, int height)
{
    screen_capture c;
    // ZPixmap with AllPlanes returns whole pixel values, which XGetPixel reads below.
    XImage *image = XGetImage(d, drawable, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (!image) return c;
    c.width = width;
    c.height = height;
    c.rgb.reserve(static_cast<size_t>(width * height * 3));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            // The fixed shifts take the red, green and blue masks to lie in bits 16–23, 8–15 and
            // 0–7.
            c.rgb.push_back(static_cast<unsigned char>((p & image->red_mask) >> 16));
            c.rgb.push_back(static_cast<unsigned char>((p & image->green_mask) >> 8));
            c.rgb.push_back(static_cast<unsigned char>(p & image->blue_mask));
        }
    // XDestroyImage frees both the image and its pixel data.
    XDestroyImage(image);
    return c;
}

screen_capture capture_screen(const x_server &x)
{
    Display *d = XOpenDisplay(x.display().c_str());
    if (!d) return {};
    const Window root = DefaultRootWindow(d);
    XWindowAttributes a;
    XGetWindowAttributes(d, root, &a);
    // The root window's own size is the screen size, so the whole screen is read.
    const screen_capture c = capture_drawable(d, root, a.width, a.height);
    XCloseDisplay(d);
    return c;
}

bool shows_full_screen(const x_server &x)
{
    Display *d = XOpenDisplay(x.display().c_str());
    if (!d) return false;
    // Held so that no window goes away between being listed and being looked at.
    XGrabServer(d);
    const Window root = DefaultRootWindow(d);
    XWindowAttributes screen;
    XGetWindowAttributes(d, root, &screen);
    Window r, parent, *tops = nullptr;
    unsigned int n = 0;
    bool covered = false;
    // XQueryTree lists the root's direct children, the top-level windows.
    if (XQueryTree(d, root, &r, &parent, &tops, &n))
        for (unsigned int i = 0; i < n && !covered; ++i) {
            XWindowAttributes a;
            XGetWindowAttributes(d, tops[i], &a);
            // Only a viewable override-redirect window placed at 0, 0 and exactly as large as the
            // screen is looked into further.
            if (a.map_state != IsViewable || !a.override_redirect || a.x != 0 || a.y != 0 ||
                a.width != screen.width || a.height != screen.height)
                continue;
            Window *inner = nullptr;
            unsigned int m = 0;
            // Such a window counts only if it has at least one child, so an empty full-screen
            // override window does not.
            if (XQueryTree(d, tops[i], &r, &parent, &inner, &m)) covered = m > 0;
            if (inner) XFree(inner);
        }
    if (tops) XFree(tops);
    XUngrabServer(d);
    XCloseDisplay(d);
    return covered;
}

void close_window(const x_server &x, const std::string &window)
{
    Display *d = XOpenDisplay(x.display().c_str());
    if (!d) return;
    XEvent e{};
    e.xclient.type = ClientMessage;
    // The id is the decimal string that xdotool prints; std::stoul throws if it is not a number.
    e.xclient.window = std::stoul(window);
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // An empty event mask sends the message only to the client that created the window. XFlush
    // makes the request leave before the connection closes.
    XSendEvent(d, e.xclient.window, False, NoEventMask, &e);
    XFlush(d);
    XCloseDisplay(d);
}
