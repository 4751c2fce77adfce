// whole_run_test.cpp -- a deliverable run as a process: choose a song, quit, and the exit fade plays out with the music
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "audio.h"
#include "module_fixture.h"
#include "png_fixture.h"
#include "process.h"
#include "x_server.h"

namespace {

const char *const artwork[] = {"quorvane_scrollborder.png", "quorvane_surgeon.png", "quorvane_monitor.png",
                               "quorvane_logo.png",         "bset_overlay.png",     "console.png",
                               "quorvane_eye.png",          "console2.png"};

TEST(WholeRun, DownThenEscapeFadesOutWithTheMusicPlayingAndExitsWithZero)
{
    // The deliverable copied beside flat pictures and seven tone modules of the test's own.
    const std::string folder = make_music_folder();
    for (const char *name : artwork)
        write_png(folder + "/data/" + name, flat_picture(16, 16, {90, 90, 90, 255}), png_kind::rgba);
    const std::string program = folder + "/musicdisk";
    std::filesystem::copy_file(deliverable_path("800x600-window"), program);
    const std::string audio = make_temp_dir("whole-run") + "/out.raw";

    x_server x(800, 600);
    process_options o;
    o.argv = {program};
    o.cwd = folder;
    o.env = {{"DISPLAY", x.display()},
             {"SDL_AUDIODRIVER", "disk"},
             {"SDL_DISKAUDIOFILE", audio},
             {"SDL_DISKAUDIODELAY", "20"}};
    child_process run(o);
    const std::string window = wait_for_window(x);
    ASSERT_FALSE(window.empty()) << "the disk's window did not show";
    xdotool(x, {"mousemove", "200", "200"});  // the keyboard follows the pointer: no window manager
    xdotool(x, {"key", "Down"});
    // Long enough for the 51 frames of the fade-in even on a slow software renderer.
    std::this_thread::sleep_for(std::chrono::seconds(6));
    ASSERT_TRUE(run.running()) << "the disk ended before Escape";

    const long audio_at_escape = file_size(audio);
    const auto escape = std::chrono::steady_clock::now();
    xdotool(x, {"key", "Escape"});
    const process_result r = run.finish(60);
    const double fade_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - escape).count();

    ASSERT_FALSE(r.timed_out) << "the disk did not end after Escape";
    EXPECT_EQ(r.status, 0) << r.err;
    // 101 exit frames each end with a 10 ms pause: a lower bound that any machine keeps.
    EXPECT_GE(fade_seconds, 1.01) << "the exit fade was shorter than 101 frames";
    const audio_stats after = read_audio(audio, audio_at_escape);
    EXPECT_GT(after.loud_frames, 0) << "the music went on during the fade (" << after.frames << " frames written)";
}

}  // namespace
