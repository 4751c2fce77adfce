// soak_test.cpp -- two minutes of one deliverable with a song change every second (sanitizer builds)
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "process.h"
#include "x_server.h"

namespace {

// Sends Down every second, with Up on seconds 4, 9, 14 and so on (24 Ups, 96 Downs), then Escape.
// Any sanitizer report in stderr fails the test.
TEST(Soak, TwoMinutesWithASongChangeEverySecond)
{
    x_server x(800, 600);
    process_options o;
    o.argv = {deliverable_path("800x600-window")};
    o.cwd = build_dir();
    o.env = {{"DISPLAY", x.display()}, {"SDL_AUDIODRIVER", "dummy"}};
    child_process disk(o);
    const std::string window = wait_for_window(x, 60);
    ASSERT_FALSE(window.empty());
    // With --sync, xdotool waits for the focus, so the keys that follow reach the disk's window.
    xdotool(x, {"windowfocus", "--sync", window});
    // The loop ends early if the process exits; the assertion after it then reports that.
    for (int second = 0; second < 120 && disk.running(); ++second) {
        xdotool(x, {"key", second % 5 == 4 ? "Up" : "Down"});
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    ASSERT_TRUE(disk.running()) << "the disk ended by itself";
    xdotool(x, {"key", "Escape"});
    const process_result r = disk.finish(120);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.status, 0);
    for (const char *report : {"AddressSanitizer", "LeakSanitizer", "runtime error"})
        EXPECT_EQ(r.err.find(report), std::string::npos) << r.err;
}

} // namespace
