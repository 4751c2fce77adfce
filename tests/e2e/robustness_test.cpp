// robustness_test.cpp -- bad input from outside: no audio device, broken pictures and modules, odd places, floods of input
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "disk_session.h"
#include "module_fixture.h"
#include "png_fixture.h"
#include "screen_reading.h"

namespace fs = std::filesystem;

namespace {

const char *const picture_names[] = {"quorvane_scrollborder.png", "quorvane_surgeon.png", "quorvane_monitor.png",
                                     "quorvane_logo.png",         "bset_overlay.png",     "console.png",
                                     "quorvane_eye.png",          "console2.png"};

// A copy of a deliverable and its real artwork in a folder of its own; returns the program's path.
std::string install_copy(const std::string &mode, const std::string &folder_name)
{
    const fs::path dir = fs::path(make_temp_dir("e2e-install")) / folder_name;
    fs::create_directories(dir / "data");
    fs::copy_file(deliverable_path(mode), dir / ("musicdisk-" + mode));
    for (const char *name : picture_names) fs::copy_file(fs::path(build_dir()) / "data" / name, dir / "data" / name);
    return (dir / ("musicdisk-" + mode)).string();
}

constexpr long heard = 2000;  // frames above the quiet threshold in a listen: the song is heard

bool shows_row(disk_session &disk, int row)
{
    return disk.wait_for([row](const screen_capture &c) { return playlist_row(c) == row; });
}

struct audio_failure {
    const char *what;
    std::vector<std::pair<std::string, std::string>> env;
};

TEST(Robustness, NoAudioDeviceEndsWithSdlsReason)
{
    const audio_failure cases[] = {
        {"an audio driver that does not exist", {{"SDL_AUDIODRIVER", "no-such-driver"}}},
        {"a disk file that cannot be written", {{"SDL_DISKAUDIOFILE", "/no/such/folder/disk.raw"}}},
    };
    for (const audio_failure &c : cases) {
        disk_session disk(mode_named("640x480-fullscreen"), {"", "", c.env});
        EXPECT_TRUE(disk.window().empty()) << c.what << ": no window opens";
        const process_result r = disk.finish(30);
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_EQ(r.out.rfind("Unable to initialize audio: ", 0), 0u) << c.what << ": " << r.out;
        EXPECT_GT(r.out.size(), std::string("Unable to initialize audio: \n").size()) << "SDL's reason follows";
        EXPECT_EQ(r.out.back(), '\n');
        EXPECT_TRUE(own_lines(r.err).empty()) << r.err;
    }
}

enum class picture_fault { missing, empty, truncated, random_bytes };
struct picture_case {
    picture_fault fault;
    const char *picture;
};

TEST(Robustness, PictureThatCannotBeLoadedIsNamed)
{
    const picture_case cases[] = {
        {picture_fault::missing, "console.png"},
        {picture_fault::empty, "quorvane_eye.png"},
        {picture_fault::truncated, "quorvane_surgeon.png"},
        {picture_fault::random_bytes, "bset_overlay.png"},
    };
    for (const picture_case &c : cases) {
        const std::string program = install_copy("800x600-fullscreen", "disk");
        const std::string path = fs::path(program).parent_path().string() + "/data/" + c.picture;
        switch (c.fault) {
        case picture_fault::missing:
            fs::remove(path);
            break;
        case picture_fault::empty:
            fs::resize_file(path, 0);
            break;
        case picture_fault::truncated:
            fs::resize_file(path, fs::file_size(path) / 3);
            break;
        case picture_fault::random_bytes: {
            std::mt19937 noise(7);
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            for (int i = 0; i < 5000; ++i) out.put(static_cast<char>(noise()));
            break;
        }
        }
        disk_session disk(mode_named("800x600-fullscreen"), {program, "", {}});
        const process_result r = disk.finish(30);
        EXPECT_EQ(r.status, 1) << c.picture;
        const std::vector<std::string> lines = own_lines(r.err);
        ASSERT_EQ(lines.size(), 1u) << c.picture << ": " << r.err;
        EXPECT_NE(lines[0].find(path), std::string::npos) << "the message names the file: " << lines[0];
        EXPECT_EQ(r.out, "");
    }
}

std::string fault_name(const ::testing::TestParamInfo<module_fault> &info)
{
    static const char *const names[] = {"missing", "empty", "truncated", "random_bytes", "directory"};
    return names[static_cast<int>(info.param)];
}

class FaultyModule : public ::testing::TestWithParam<module_fault> {};

// The second entry is broken: the disk goes on, shows the entry, plays nothing for it, and
// plays the third.
TEST_P(FaultyModule, IsSilentAndTheNextEntryPlays)
{
    const std::string folder = make_music_folder();
    write_faulty_module(module_in(folder, 1), GetParam());
    disk_session disk(mode_named("640x480-window"), {"", folder, {}});
    ASSERT_FALSE(disk.window().empty());
    disk.wait_for_full_brightness();

    long at = disk.mark();
    disk.keys({"Down"});
    EXPECT_TRUE(shows_row(disk, 0));
    EXPECT_GT(disk.listen(at).loud_frames, heard) << "the first entry plays";

    disk.keys({"Down"});
    EXPECT_TRUE(shows_row(disk, 1)) << "the broken entry is still chosen";
    at = disk.mark();  // from the frame that handled the step on: what played before is gone
    EXPECT_EQ(disk.listen(at).loud_frames, 0) << "nothing plays for the broken entry";
    EXPECT_TRUE(disk.running());

    at = disk.mark();
    disk.keys({"Down"});
    EXPECT_TRUE(shows_row(disk, 2));
    EXPECT_GT(disk.listen(at).loud_frames, heard) << "the next entry plays";

    disk.keys({"Escape"});
    const process_result r = disk.finish();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(own_lines(r.err).empty()) << r.err;
    EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultyModule,
                         ::testing::Values(module_fault::missing, module_fault::empty, module_fault::truncated,
                                           module_fault::random_bytes, module_fault::directory),
                         fault_name);

TEST(Robustness, FromAnotherFolderTheArtworkShowsAndEverySongIsSilent)
{
    const mode_info &m = mode_named("800x600-window");
    disk_session disk(m, {"", make_temp_dir("e2e-elsewhere"), {}});
    ASSERT_FALSE(disk.window().empty());
    EXPECT_GT(disk.wait_for_full_brightness().mean_brightness(), 15) << "the artwork is found beside the program";
    const long start = disk.mark();
    disk.keys({"Down"});
    EXPECT_TRUE(shows_row(disk, 0));
    disk.keys({"Up"});
    EXPECT_TRUE(shows_row(disk, 6));
    disk.click_at(centre_of(m.boxes[3]));
    EXPECT_TRUE(shows_row(disk, 0));
    disk.click_at(centre_of(m.boxes[2]));
    EXPECT_EQ(disk.listen(start, 2).loud_frames, 0) << "no module is found, so nothing plays";
    disk.keys({"Escape"});
    const process_result r = disk.finish();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(own_lines(r.err).empty()) << r.err;
}

TEST(Robustness, ThroughASymbolicLinkAndAFolderWithBlanks)
{
    const std::string program = install_copy("1024x768-window", "a folder with blanks");
    const std::string link = make_temp_dir("e2e-link") + "/musicdisk";
    fs::create_symlink(program, link);
    for (const std::string &path : {program, link}) {
        disk_session disk(mode_named("1024x768-window"), {path, "", {}});
        ASSERT_FALSE(disk.window().empty()) << path;
        EXPECT_GT(disk.wait_for_full_brightness().mean_brightness(), 15) << path << ": the artwork shows";
        const long at = disk.mark();
        disk.keys({"Down"});
        EXPECT_TRUE(shows_row(disk, 0)) << path;
        EXPECT_GT(disk.listen(at).loud_frames, heard) << path;
        disk.keys({"Escape"});
        const process_result r = disk.finish();
        EXPECT_EQ(r.status, 0) << path << ": " << r.err;
        EXPECT_TRUE(own_lines(r.err).empty()) << path << ": " << r.err;
    }
}

// Modules whose samples are large enough that one left loaded by mistake shows in the memory.
constexpr int big_sample = 100000;
constexpr long flat_kb = 16 * 1024;

// AddressSanitizer holds freed memory back for a while, so resident memory says nothing in a
// sanitizer build; there a module never freed shows in the leak report, and so in the exit status.
#ifdef __SANITIZE_ADDRESS__
constexpr bool memory_is_measurable = false;
#else
constexpr bool memory_is_measurable = true;
#endif

// A thousand events at once: key presses and releases and clicks on the picture buttons, all
// queued before the next frame. SDL's own queue holds only so many, so no count of steps is
// expected; the disk must come through it whole and still answering.
TEST(Robustness, ABurstOfAThousandEventsInOneFrame)
{
    const mode_info &m = mode_named("800x600-window");
    disk_session disk(m, {"", make_music_folder(big_sample), {}});
    ASSERT_FALSE(disk.window().empty());
    disk.wait_for_full_brightness();
    disk.keys({"Down"});
    ASSERT_TRUE(shows_row(disk, 0));
    const long before = disk.resident_kb();

    std::vector<std::string> args = {"key", "--delay", "0"};
    const char *cycle[] = {"Down", "Up", "a", "Left"};
    for (int i = 0; i < 300; ++i) args.push_back(cycle[i % 4]);
    const pixel next = centre_of(m.boxes[3]);
    for (const std::string &a : {std::string("mousemove"), std::string("--window"), disk.window(),
                                 std::to_string(next.x), std::to_string(next.y), std::string("click"),
                                 std::string("--repeat"), std::string("200"), std::string("--delay"), std::string("0"),
                                 std::string("1")})
        args.push_back(a);
    xdotool(disk.server(), args);

    screen_capture seen;
    EXPECT_TRUE(disk.wait_for([](const screen_capture &c) { return playlist_row(c) >= 0; }, 30, &seen))
        << "the playlist still shows one song";
    ASSERT_TRUE(disk.running()) << "the disk came through the burst";
    const long after = disk.resident_kb();
    if (memory_is_measurable) {
        EXPECT_LT(after - before, flat_kb) << "resident kB before " << before << ", after " << after;
    }

    disk.click_at(centre_of(m.boxes[1]));
    EXPECT_TRUE(disk.wait_for([](const screen_capture &c) { return monitor_content(c) == monitor_shows::lettering; }))
        << "it still answers the stop button";
    disk.keys({"Escape"});
    const process_result r = disk.finish();
    EXPECT_EQ(r.status, 0) << r.err;
}

// Ten thousand Down releases, fifty at a time (fewer than SDL's queue holds), typed a few
// milliseconds apart (closer together, SDL takes a release and the next press for a held key's
// repeat). Fifty steps are seven times seven and one, so each batch moves the playlist on by one.
TEST(Robustness, TenThousandSongStepsInARow)
{
    const mode_info &m = mode_named("640x480-window");
    disk_session disk(m, {"", make_music_folder(big_sample), {}});
    ASSERT_FALSE(disk.window().empty());
    disk.wait_for_full_brightness();
    const std::vector<std::string> batch(50, "Down");
    // Memory is compared from the tenth batch on: by then every module has been loaded seventy
    // times and the allocator's pools have settled, so what grows after that is a leak.
    constexpr int settled_batches = 10;
    long first = -1, peak = 0;
    std::ostringstream trail;  // resident kB every twenty batches, for the message
    int steps = 0;
    for (int b = 0; b < 200; ++b) {
        disk.keys(batch, 4);
        steps += 50;
        // The pointer's highlight shows only in a frame that has handled every key before it.
        const int button = 1 + b % 2;
        disk.move_to(centre_of(m.boxes[button]));
        const int row = (steps - 1) % 7;
        screen_capture seen;
        ASSERT_TRUE(disk.wait_for(
            [&](const screen_capture &c) { return highlighted_button(c, m) == button && playlist_row(c) == row; },
            30, &seen))
            << "after " << steps << " steps the playlist shows row " << playlist_row(seen) << ", not " << row;
        const long rss = disk.resident_kb();
        if (b % 20 == 0) trail << " " << rss;
        if (b + 1 == settled_batches) first = rss;
        if (first < 0) continue;
        peak = std::max(peak, rss);
        if (memory_is_measurable) {
            ASSERT_LT(peak - first, flat_kb) << "resident kB grew from " << first << " to " << peak << " by step "
                                             << steps << "; every 1000 steps:" << trail.str();
        }
    }
    EXPECT_EQ(steps, 10000);
    EXPECT_GT(disk.listen(disk.mark()).loud_frames, heard) << "the song stepped to last plays";
    disk.keys({"Escape"});
    const process_result r = disk.finish();
    EXPECT_EQ(r.status, 0) << r.err;
}

} // namespace
