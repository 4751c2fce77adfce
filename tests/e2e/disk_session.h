// disk_session.h -- one built deliverable running on an X server of its own, driven as a person would
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "audio.h"
#include "process.h"
#include "profile.h"
#include "x_server.h"

struct pixel {
    int x, y;
};

// What the tests know of one deliverable from outside: its mode, its button boxes and where the
// scene puts each button's highlight square, in window pixels.
struct mode_info {
    std::string name;  // "1024x768-window"
    int width, height;
    bool fullscreen;
    bool flat_scroller;
    const button_box *boxes;          // previous, stop, play, next
    std::array<pixel, 4> highlights;  // centres of the highlight squares, same order
};
const std::vector<mode_info> &all_modes();
const mode_info &mode_named(const std::string &name);
void PrintTo(const mode_info &m, std::ostream *os);
pixel centre_of(const button_box &b);

struct session_options {
    std::string program;  // empty: the deliverable in the build folder
    std::string cwd;      // empty: the build folder, where data/musics lies
    std::vector<std::pair<std::string, std::string>> env;  // added to (or overriding) the usual ones
};

// What the watch over a quit saw.
struct exit_watch {
    process_result result;
    std::vector<double> brightness;   // mean brightness of each capture taken while it still ran
    screen_capture last;              // the last frame drawn (not blank)
};

class disk_session {
public:
    disk_session(const mode_info &mode, const session_options &o = {});
    ~disk_session();

    const mode_info &mode() const { return mode_; }
    const x_server &server() const { return *x_; }
    const std::string &window() const { return window_; }  // "" when none showed
    bool running();
    pid_t pid() const;

    // Input through X: key names as xdotool knows them, pointer positions in window pixels.
    void keys(const std::vector<std::string> &names, int delay_ms = 30);
    void move_to(pixel p);
    void click_at(pixel p, int button = 1);
    void close_by_window_manager();

    screen_capture capture();
    // Captures until the condition holds (true) or the limit passes (false); `last` gets the last capture.
    bool wait_for(const std::function<bool(const screen_capture &)> &condition, double limit_s = 15,
                  screen_capture *last = nullptr);
    // Waits until the fade-in is over: the brightness has stopped rising.
    screen_capture wait_for_full_brightness();

    // The audio written from now on: mark() is the current end of the file, listen() waits until
    // at least `seconds` more have been written past the mark (skipping what was already mixed).
    long mark() const;
    audio_stats listen(long from, double seconds = 1.2);
    const std::string &audio_file() const { return audio_; }

    long resident_kb();

    // Waits (bounded) for the program to end, capturing the screen as long as it runs.
    exit_watch watch_exit(double limit_s = 60);
    process_result finish(double limit_s = 60);

private:
    mode_info mode_;
    std::unique_ptr<x_server> x_;
    std::string audio_;
    std::unique_ptr<child_process> child_;
    std::string window_;
};


