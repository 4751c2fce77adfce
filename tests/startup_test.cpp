// startup_test.cpp -- the deliverable as a process: start-up failures, a normal quit, where it finds its artwork
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "png_fixture.h"
#include "process.h"
#include "startup.h"
#include "x_server.h"

namespace fs = std::filesystem;

namespace {

// The eight picture file names that install_copy writes into data/. PictureThatCannotBeLoaded
// picks the picture it breaks from this list.
const char *const picture_names[] = {"quorvane_scrollborder.png", "quorvane_surgeon.png", "quorvane_monitor.png",
                                     "quorvane_logo.png",         "bset_overlay.png",     "console.png",
                                     "quorvane_eye.png",          "console2.png"};
// Display-mode suffix used in two places: deliverable_path(mode) finds the built program by it,
// and every installed copy is named "musicdisk-" followed by it.
const std::string mode = "800x600-window";

// A copy of the deliverable in a folder of its own (the name may hold blanks), with data/
// holding eight small fixture pictures.
std::string install_copy(const std::string &folder_name = "disk")
{
    // make_temp_dir makes a fresh folder on each call, so every fault case works on its own copy
    // and damage from one case never reaches the next.
    const fs::path dir = fs::path(make_temp_dir("install")) / folder_name;
    fs::create_directories(dir / "data");
    // The copy's file name matches the one the tests later run it by: dir + "/musicdisk-" + mode.
    fs::copy_file(deliverable_path(mode), dir / ("musicdisk-" + mode));
    for (const char *name : picture_names)
        write_png((dir / "data" / name).string(), flat_picture(8, 8, {40, 80, 120, 255}), png_kind::rgba);
    return dir.string();
}

// Options for one run: argv holds only the program path, DISPLAY points at the test X server, SDL
// uses its dummy audio driver, and the run is given 60 seconds.
process_options disk_options(const std::string &program, const x_server &x)
{
    process_options o;
    o.argv = {program};
    o.env = {{"DISPLAY", x.display()}, {"SDL_AUDIODRIVER", "dummy"}};
    o.time_limit_s = 60;
    return o;
}

// Starts the program, waits for its window, releases Escape, and collects how it ended.
process_result run_and_quit(const process_options &o, const x_server &x, bool *window_seen)
{
    // child_process starts the program here. finish is reached whether or not a window appears, so
    // a status is always collected.
    child_process disk(o);
    const std::string window = wait_for_window(x);
    *window_seen = !window.empty();
    if (*window_seen) {
        // windowfocus --sync waits until the focus has moved, so the Escape that follows goes to
        // the program's window.
        xdotool(x, {"windowfocus", "--sync", window});
        xdotool(x, {"key", "--clearmodifiers", "Escape"});
    }
    return disk.finish(60);
}

TEST(Startup, NoAudioDevice)
{
    x_server x(1024, 768);
    process_options o = disk_options(deliverable_path(mode), x);
    // This second SDL_AUDIODRIVER entry follows the dummy one from disk_options. The test relies
    // on the later entry being the one the program sees.
    o.env.push_back({"SDL_AUDIODRIVER", "no-such-driver"});
    const process_result r = run_process(o);
    EXPECT_EQ(r.status, 1);
    // rfind starting at position 0 can only match at the start, so this checks that stdout begins
    // with the prefix.
    EXPECT_EQ(r.out.rfind("Unable to initialize audio: ", 0), 0u) << r.out;
    // Being longer than the prefix plus its newline shows that some reason text sits between the
    // two.
    EXPECT_GT(r.out.size(), std::string("Unable to initialize audio: \n").size()) << "SDL's reason follows";
    EXPECT_EQ(r.out.back(), '\n');
    EXPECT_EQ(r.err, "");
}

TEST(Startup, NoDisplay)
{
    process_options o;
    o.argv = {deliverable_path(mode)};
    // A display number with no server behind it, with the video driver pinned to x11.
    o.env = {{"DISPLAY", ":4242"}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}};
    o.time_limit_s = 30;
    const process_result r = run_process(o);
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> lines = own_lines(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_NE(lines[0].find("800x600"), std::string::npos) << "the message names the mode: " << lines[0];
}

enum class picture_fault { missing, empty, truncated, not_an_image };
struct fault_case {
    picture_fault fault;
    const char *picture;
};

TEST(Startup, PictureThatCannotBeLoaded)
{
    // Each case breaks a different picture in a different way. Every case must end with status 1,
    // exactly one stderr line naming the full path, and an empty stdout.
    const fault_case cases[] = {
        {picture_fault::missing, "console.png"},
        {picture_fault::empty, "quorvane_scrollborder.png"},
        {picture_fault::truncated, "console2.png"},
        {picture_fault::not_an_image, "quorvane_logo.png"},
    };
    x_server x(1024, 768);
    for (const fault_case &c : cases) {
        const std::string dir = install_copy();
        const std::string path = dir + "/data/" + c.picture;
        switch (c.fault) {
        case picture_fault::missing:
            fs::remove(path);
            break;
        case picture_fault::empty:
            // Opening with trunc and closing at once leaves a zero-byte file.
            std::ofstream(path, std::ios::trunc).close();
            break;
        case picture_fault::truncated:
            // A 64x64 picture is written first so that the file is larger than 50 bytes before
            // resize_file cuts it to 50.
            write_png(path, flat_picture(64, 64, {1, 2, 3, 255}), png_kind::rgba);
            fs::resize_file(path, 50);
            break;
        case picture_fault::not_an_image:
            // Plain text whose first bytes look like another format's header, but which is not a
            // PNG.
            std::ofstream(path, std::ios::trunc) << "GIF89a? no: words, not a picture";
            break;
        }
        const process_result r = run_process(disk_options(dir + "/musicdisk-" + mode, x));
        EXPECT_EQ(r.status, 1) << c.picture;
        const std::vector<std::string> lines = own_lines(r.err);
        ASSERT_EQ(lines.size(), 1u) << r.err;
        // The whole path under the install copy must appear, for example
        // <tmp>/install-XXXXXX/disk/data/console.png.
        EXPECT_NE(lines[0].find(path), std::string::npos) << "the message names the file: " << lines[0];
        EXPECT_EQ(r.out, "");
    }
}

TEST(Startup, EscapeEndsTheProgramWithStatusZero)
{
    x_server x(1024, 768);
    bool window_seen = false;
    const process_result r = run_and_quit(disk_options(deliverable_path(mode), x), x, &window_seen);
    EXPECT_TRUE(window_seen);
    // timed_out being false shows the program ended by itself after Escape, not at the 60 s limit.
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.status, 0) << r.err;
}

// The artwork is found beside the program, whatever the current directory, through a symbolic
// link and in a folder whose name holds blanks.
TEST(Startup, ArtworkIsFoundBesideTheProgram)
{
    x_server x(1024, 768);
    // A folder name with blanks, so a path that is split on spaces anywhere would fail to find the
    // artwork.
    const std::string dir = install_copy("a folder with blanks");
    const std::string link = make_temp_dir("link") + "/disk-link";
    // The link sits in another temporary folder that has no data/. Runs through it succeed only if
    // the artwork is looked up beside the link's target.
    fs::create_symlink(dir + "/musicdisk-" + mode, link);
    for (const std::string &program : {dir + "/musicdisk-" + mode, link}) {
        process_options o = disk_options(program, x);
        // The current directory "/" holds no data/, so a path relative to the current directory
        // could not succeed.
        o.cwd = "/";
        bool window_seen = false;
        const process_result r = run_and_quit(o, x, &window_seen);
        EXPECT_TRUE(window_seen) << program;
        EXPECT_EQ(r.status, 0) << program << ": " << r.err;
        // own_lines(r.err) must be empty: the program printed no message of its own.
        EXPECT_TRUE(own_lines(r.err).empty()) << program << ": " << r.err;
    }
}

TEST(Startup, ArtworkPathIsTheProgramsFolder)
{
    // /proc/self/exe is the test binary itself, and canonical resolves links. artwork_path must
    // therefore point into data/ beside the running executable.
    const std::string expected = fs::canonical("/proc/self/exe").parent_path().string() + "/data/console.png";
    EXPECT_EQ(artwork_path("console.png"), expected);
}

} // namespace
