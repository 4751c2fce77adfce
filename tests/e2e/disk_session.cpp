// disk_session.cpp -- one built deliverable running on an X server of its own, driven as a person would
#include "disk_session.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "png_fixture.h"

namespace {

using clock_type = std::chrono::steady_clock;

clock_type::time_point after(double seconds)
{
    // Converts fractional seconds to the clock's own duration, so after(0.5) is half a second from
    // now.
    return clock_type::now() + std::chrono::duration_cast<clock_type::duration>(std::chrono::duration<double>(seconds));
}

void pause_ms(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

// Built once on first call. The fullscreen and windowed entries of one size share their button
// boxes and highlight centres.
const std::vector<mode_info> &all_modes()
{
    // The highlight squares' centres follow from the scene's layout in each display size.
    static const std::array<pixel, 4> at_1024{{{70, 469}, {97, 469}, {123, 467}, {148, 467}}};
    static const std::array<pixel, 4> at_800{{{54, 367}, {76, 367}, {96, 365}, {116, 365}}};
    static const std::array<pixel, 4> at_640{{{44, 293}, {61, 293}, {77, 292}, {93, 292}}};
    static const std::vector<mode_info> modes = {
        {"1024x768-fullscreen", 1024, 768, true, false, boxes_1024x768, at_1024},
        {"800x600-fullscreen", 800, 600, true, false, boxes_800x600, at_800},
        {"640x480-fullscreen", 640, 480, true, false, boxes_640x480, at_640},
        {"1024x768-window", 1024, 768, false, true, boxes_1024x768, at_1024},
        {"800x600-window", 800, 600, false, false, boxes_800x600, at_800},
        {"640x480-window", 640, 480, false, false, boxes_640x480, at_640},
    };
    return modes;
}

const mode_info &mode_named(const std::string &name)
{
    // Returns the first entry whose name matches; an unknown name throws instead of returning
    // anything.
    for (const mode_info &m : all_modes())
        if (m.name == name) return m;
    throw std::invalid_argument("no deliverable " + name);
}

void PrintTo(const mode_info &m, std::ostream *os)
{
    *os << m.name;
}

pixel centre_of(const button_box &b)
{
    // Integer division truncates, so a box from x 10 to 15 has its centre at 12.
    return {(b.x_min + b.x_max) / 2, (b.y_min + b.y_max) / 2};
}

disk_session::disk_session(const mode_info &mode, const session_options &o) : mode_(mode)
{
    // The X server starts first because the child's DISPLAY comes from it.
    x_ = std::make_unique<x_server>(mode.width, mode.height);
    audio_ = make_temp_dir("e2e-audio") + "/disk.raw";
    process_options p;
    p.argv = {o.program.empty() ? deliverable_path(mode.name) : o.program};
    p.cwd = o.cwd.empty() ? build_dir() : o.cwd;
    // The disk driver's own pacing keeps the file near real time, and small.
    p.env = {{"DISPLAY", x_->display()}, {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", audio_},
             {"SDL_DISKAUDIODELAY", ""}};
    // The caller's variables are appended after the defaults above.
    for (const auto &e : o.env) p.env.push_back(e);
    p.time_limit_s = 600;
    child_ = std::make_unique<child_process>(p);

    const auto until = after(30);
    // Polls for up to 30 seconds for a visible window with the title, giving up early if the child
    // exits; window_ can stay empty, which the tests check.
    while (window_.empty() && child_->running() && clock_type::now() < until) {
        std::istringstream ids(xdotool(*x_, {"search", "--onlyvisible", "--name", "V E L M O T H"}));
        std::string id;
        // Only the first listed id is taken.
        if (ids >> id)
            window_ = id;
        else
            pause_ms(50);
    }
    // Focuses the window so that later key presses reach it; --sync waits until the focus has
    // moved.
    if (!window_.empty()) xdotool(*x_, {"windowfocus", "--sync", window_});
}

disk_session::~disk_session() = default;

bool disk_session::running()
{
    return child_->running();
}

pid_t disk_session::pid() const
{
    return child_->pid();
}

void disk_session::keys(const std::vector<std::string> &names, int delay_ms)
{
    std::vector<std::string> args = {"key", "--delay", std::to_string(delay_ms)};
    args.insert(args.end(), names.begin(), names.end());
    xdotool(*x_, args);
}

void disk_session::move_to(pixel p)
{
    // With --window the coordinates are relative to the program's window, not the screen.
    xdotool(*x_, {"mousemove", "--window", window_, std::to_string(p.x), std::to_string(p.y)});
}

void disk_session::click_at(pixel p, int button)
{
    xdotool(*x_, {"mousemove", "--window", window_, std::to_string(p.x), std::to_string(p.y), "click",
                  std::to_string(button)});
}

void disk_session::close_by_window_manager()
{
    close_window(*x_, window_);
}

screen_capture disk_session::capture()
{
    return capture_screen(*x_);
}

bool disk_session::wait_for(const std::function<bool(const screen_capture &)> &condition, double limit_s,
                            screen_capture *last)
{
    const auto until = after(limit_s);
    screen_capture c;
    bool met = false;
    // Captures at least once even when the limit is zero or the child has exited, and hands the
    // final capture back through last when it is given.
    do {
        c = capture();
        met = condition(c);
        if (!met) pause_ms(40);
    } while (!met && child_->running() && clock_type::now() < until);
    if (last) *last = std::move(c);
    return met;
}

screen_capture disk_session::wait_for_full_brightness()
{
    // The fade-in lasts 51 frames; the picture is done brightening when three looks in a row,
    // a quarter of a second apart, agree.
    screen_capture c = capture();
    double previous = c.mean_brightness();
    int steady = 0;
    const auto until = after(30);
    while (steady < 3 && child_->running() && clock_type::now() < until) {
        pause_ms(250);
        c = capture();
        const double now = c.mean_brightness();
        // A change of under 2% counts as steady; previous 100 and now 101.5 count, 103 resets the
        // run. A black capture (previous 0) also resets it, so a picture still dark at the start
        // never counts as done.
        steady = (previous > 0 && std::fabs(now - previous) < previous * 0.02) ? steady + 1 : 0;
        previous = now;
    }
    return c;
}

long disk_session::mark() const
{
    const long size = file_size(audio_);
    // A missing file gives a negative size and so a mark of 0; otherwise the size is rounded down
    // to whole 4-byte frames.
    return size < 0 ? 0 : size / 4 * 4;
}

audio_stats disk_session::listen(long from, double seconds)
{
    // The buffer that was already mixed when the mark was taken is skipped.
    constexpr long mixer_buffer = 4096 * 4;
    // Two mixer buffers, 2 * 16384 = 32768 bytes, past the mark.
    const long start = from + 2 * mixer_buffer;
    // At 22050 frames a second of 4 bytes each, one second from mark 0 waits for 32768 + 88200 =
    // 120968 bytes.
    const long wanted = start + static_cast<long>(seconds * 22050) * 4;
    const auto until = after(20);
    while (file_size(audio_) < wanted && child_->running() && clock_type::now() < until) pause_ms(50);
    audio_stats s = read_audio(audio_, start);
    return s;
}

long disk_session::resident_kb()
{
    std::ifstream in("/proc/" + std::to_string(child_->pid()) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

exit_watch disk_session::watch_exit(double limit_s)
{
    exit_watch w;
    const auto until = after(limit_s);
    while (child_->running() && clock_type::now() < until) {
        // Captures back to back with no pause, so that the fade yields as many samples as
        // possible.
        screen_capture c = capture();
        // Only a capture taken while the program still ran shows its window.
        if (!child_->running()) break;
        w.brightness.push_back(c.mean_brightness());
        // While SDL takes the display down the window turns blank for a moment: the last
        // frame that the program drew is the last capture with anything lit.
        if (std::any_of(c.rgb.begin(), c.rgb.end(), [](unsigned char v) { return v != 0; })) w.last = std::move(c);
    }
    // Whatever time remains goes to finish, but never less than one second, so a spent deadline
    // still lets the child be collected.
    w.result = child_->finish(std::max(1.0, std::chrono::duration<double>(until - clock_type::now()).count()));
    return w;
}

process_result disk_session::finish(double limit_s)
{
    return child_->finish(limit_s);
}

