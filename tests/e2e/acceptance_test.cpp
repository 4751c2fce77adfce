// acceptance_test.cpp -- each of the six deliverables, used through X as a person at the keyboard would
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "disk_session.h"
#include "screen_reading.h"

namespace {

class Deliverable : public ::testing::TestWithParam<mode_info> {
protected:
    const mode_info &m() const { return GetParam(); }
};

std::string param_name(const ::testing::TestParamInfo<mode_info> &info)
{
    std::string n = info.param.name;
    std::replace(n.begin(), n.end(), '-', '_');
    return n;
}

// The last exit frame is black: everything the fade scales is dark.
constexpr double black_share = 0.06;

TEST_P(Deliverable, OpensAtItsSizeFadesInAndFadesOutOnEscape)
{
    disk_session disk(m());
    ASSERT_FALSE(disk.window().empty()) << "no window showed";
    const screen_capture early = disk.capture();
    EXPECT_EQ(xdotool(disk.server(), {"getwindowname", disk.window()}), "V E L M O T H -- Quorvane #12: Tidemark\n");
    const window_geometry g = geometry_of(disk.server(), disk.window());
    EXPECT_EQ(g.width, m().width);
    EXPECT_EQ(g.height, m().height);
    EXPECT_EQ(g.x, 0);
    EXPECT_EQ(g.y, 0);

    const screen_capture full = disk.wait_for_full_brightness();
    // SDL covers the screen only after the captioned window shows; by the end of the fade-in it has.
    EXPECT_EQ(shows_full_screen(disk.server()), m().fullscreen)
        << (m().fullscreen ? "the picture covers the screen past the window manager"
                           : "the picture stays in the window manager's window");
    EXPECT_LT(early.mean_brightness(), full.mean_brightness() * 0.7) << "the picture fades in";
    EXPECT_GT(full.mean_brightness(), 15) << "the artwork shows";
    EXPECT_EQ(playlist_row(full), -1) << "no playlist before a song is chosen";
    EXPECT_EQ(monitor_content(full), monitor_shows::bars);

    disk.keys({"Escape"});
    const exit_watch w = disk.watch_exit();
    EXPECT_FALSE(w.result.timed_out);
    EXPECT_EQ(w.result.status, 0) << w.result.err;
    EXPECT_TRUE(own_lines(w.result.err).empty()) << w.result.err;
    ASSERT_GE(w.brightness.size(), 3u) << "the exit fade takes a while";
    EXPECT_LT(w.last.mean_brightness(), full.mean_brightness() * black_share) << "it ends in black";
    EXPECT_LT(w.brightness.back(), w.brightness.front()) << "the picture darkens";
}

TEST_P(Deliverable, UpAndDownStepThroughThePlaylistWithSound)
{
    disk_session disk(m());
    ASSERT_FALSE(disk.window().empty());
    disk.wait_for_full_brightness();
    const long start = disk.mark();
    EXPECT_EQ(disk.listen(0).loud_frames, 0) << "nothing plays before a song is chosen";

    screen_capture seen;
    long at = disk.mark();
    disk.keys({"Down"});
    EXPECT_TRUE(disk.wait_for([](const screen_capture &c) { return playlist_row(c) == 0; }, 15, &seen))
        << "Down shows the playlist at the first song; row seen " << playlist_row(seen);
    const audio_stats first = disk.listen(at);
    EXPECT_GT(first.loud_frames, 2000) << "the first song is heard";
    EXPECT_GT(disk.mark(), start);

    const int after_up[] = {6, 5};
    for (int expected : after_up) {
        at = disk.mark();
        disk.keys({"Up"});
        EXPECT_TRUE(disk.wait_for([&](const screen_capture &c) { return playlist_row(c) == expected; }, 15, &seen))
            << "Up moves to row " << expected << "; row seen " << playlist_row(seen);
        EXPECT_GT(disk.listen(at).loud_frames, 2000) << "song " << expected + 1 << " is heard";
    }

    // Back to the last song, then the window manager's close button: the exit fade keeps only
    // the last song's playlist bar, which does not fade.
    disk.keys({"Down"});
    EXPECT_TRUE(disk.wait_for([](const screen_capture &c) { return playlist_row(c) == 6; }));
    const double full = disk.capture().mean_brightness();
    disk.close_by_window_manager();
    const exit_watch w = disk.watch_exit();
    EXPECT_FALSE(w.result.timed_out);
    EXPECT_EQ(w.result.status, 0) << w.result.err;
    ASSERT_GE(w.brightness.size(), 3u);
    const int bar_y = playlist_row_y(w.last, 6);
    const int bar_half = m().height / 50;
    EXPECT_LT(mean_brightness_outside_rows(w.last, bar_y - bar_half, bar_y + bar_half), full * black_share)
        << "black but for the last song's bar";
    EXPECT_GT(playlist_bar_blue(w.last, 6), 35) << "the last song's bar keeps its colour";
}

TEST_P(Deliverable, PictureButtonsActOnlyInsideTheirBoxes)
{
    disk_session disk(m());
    ASSERT_FALSE(disk.window().empty());
    disk.wait_for_full_brightness();
    const button_box *b = m().boxes;
    const char *names[] = {"previous", "stop", "play", "next"};
    screen_capture seen;

    // The pointer over a box shows that button's highlight square.
    for (int i = 0; i < 4; ++i) {
        disk.move_to(centre_of(b[i]));
        EXPECT_TRUE(disk.wait_for([&](const screen_capture &c) { return highlighted_button(c, m()) == i; }, 15, &seen))
            << names[i] << ": highlight seen on " << highlighted_button(seen, m());
    }
    disk.move_to({m().width / 2, m().height / 2});
    EXPECT_TRUE(disk.wait_for([&](const screen_capture &c) { return highlighted_button(c, m()) == -1; }))
        << "away from the buttons no highlight shows";

    // next: the first song; next again, then previous.
    long at = disk.mark();
    disk.click_at(centre_of(b[3]));
    EXPECT_TRUE(disk.wait_for([](const screen_capture &c) { return playlist_row(c) == 0; }, 15, &seen))
        << "next starts the first song; row " << playlist_row(seen);
    EXPECT_GT(disk.listen(at).loud_frames, 2000);
    disk.click_at(centre_of(b[3]));
    EXPECT_TRUE(disk.wait_for([](const screen_capture &c) { return playlist_row(c) == 1; }, 15, &seen))
        << "row " << playlist_row(seen);
    disk.click_at(centre_of(b[0]));
    EXPECT_TRUE(disk.wait_for([](const screen_capture &c) { return playlist_row(c) == 0; }, 15, &seen))
        << "row " << playlist_row(seen);

    // stop: the bars give way to the lettering and the music halts.
    disk.click_at(centre_of(b[1]));
    EXPECT_TRUE(disk.wait_for([](const screen_capture &c) { return monitor_content(c) == monitor_shows::lettering; },
                              15, &seen));
    EXPECT_EQ(disk.listen(disk.mark()).loud_frames, 0) << "stopped: silence";

    // One pixel outside every box, on each side that no other box touches.
    std::vector<pixel> outside;
    for (int i = 0; i < 4; ++i) {
        const pixel c = centre_of(b[i]);
        outside.push_back({c.x, b[i].y_min - 1});
        outside.push_back({c.x, b[i].y_max + 1});
    }
    outside.push_back({b[0].x_min - 1, centre_of(b[0]).y});
    outside.push_back({b[3].x_max + 1, centre_of(b[3]).y});
    auto click_outside_everywhere = [&] {
        for (const pixel p : outside) disk.click_at(p);
        // A highlight appears only once the frame has handled all the clicks before it.
        disk.move_to(centre_of(b[0]));
        EXPECT_TRUE(disk.wait_for([&](const screen_capture &c) { return highlighted_button(c, m()) == 0; }, 15,
                                  &seen));
    };
    at = disk.mark();
    click_outside_everywhere();
    EXPECT_EQ(playlist_row(seen), 0) << "outside clicks step no song";
    EXPECT_EQ(monitor_content(seen), monitor_shows::lettering) << "outside clicks start nothing";
    EXPECT_EQ(disk.listen(at).loud_frames, 0) << "outside clicks start nothing";

    // play: the same song again, the bars back.
    at = disk.mark();
    disk.click_at(centre_of(b[2]));
    EXPECT_TRUE(
        disk.wait_for([](const screen_capture &c) { return monitor_content(c) == monitor_shows::bars; }, 15, &seen));
    EXPECT_EQ(playlist_row(seen), 0);
    EXPECT_GT(disk.listen(at).loud_frames, 2000) << "play restarts the song";

    at = disk.mark();
    click_outside_everywhere();
    EXPECT_EQ(playlist_row(seen), 0) << "outside clicks step no song";
    EXPECT_EQ(monitor_content(seen), monitor_shows::bars) << "outside clicks stop nothing";
    EXPECT_GT(disk.listen(at).loud_frames, 2000) << "outside clicks stop nothing";

    disk.keys({"Escape"});
    const process_result r = disk.finish();
    EXPECT_EQ(r.status, 0) << r.err;
}

// Left makes the scroller run at twice its pace until the mouse moves. Stretches of the two
// paces take turns, so that a change in the machine's load weighs on both alike.
TEST_P(Deliverable, LeftSpeedsTheScrollerUntilTheMouseMoves)
{
    disk_session disk(m());
    ASSERT_FALSE(disk.window().empty());
    disk.wait_for_full_brightness();
    auto pace = [&] {
        // Pixels per second over about a second and a quarter, summed from short steps, so
        // that the text moves far enough to measure on a slow machine and never so far between
        // two captures that they no longer overlap on a fast one.
        const auto t0 = std::chrono::steady_clock::now();
        screen_capture a = disk.capture();
        int moved = 0;
        for (int step = 0; step < 5; ++step) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            screen_capture b = disk.capture();
            const int shift = scroller_shift(a, b);
            if (shift < 0) return -1.0;
            moved += shift;
            a = std::move(b);
        }
        return moved / std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    std::vector<double> normal, fast;
    for (int round = 0; round < 3; ++round) {
        disk.move_to({m().width / 2, m().height / 3 + round});
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        normal.push_back(pace());
        disk.keys({"Left"});
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        fast.push_back(pace());
    }
    std::ostringstream seen;
    for (int i = 0; i < 3; ++i) seen << " " << normal[static_cast<size_t>(i)] << "/" << fast[static_cast<size_t>(i)];
    for (double v : normal) ASSERT_GT(v, 0) << "the text moves:" << seen.str();
    for (double v : fast) ASSERT_GT(v, 0) << "the text moves:" << seen.str();
    const double n = std::accumulate(normal.begin(), normal.end(), 0.0);
    const double f = std::accumulate(fast.begin(), fast.end(), 0.0);
    EXPECT_GT(f, 1.4 * n) << "normal/fast pixels a second:" << seen.str();
    EXPECT_LT(f, 2.8 * n) << "normal/fast pixels a second:" << seen.str();

    disk.keys({"Escape"});
    EXPECT_EQ(disk.finish().status, 0);
}

// Only the 1024x768 window draws the text flat; tilted text leans back and reaches higher.
TEST_P(Deliverable, ScrollerIsFlatOnlyInThe1024x768Window)
{
    disk_session disk(m());
    ASSERT_FALSE(disk.window().empty());
    disk.wait_for_full_brightness();
    double top = 0;
    for (int i = 0; i < 3; ++i) {
        const screen_capture a = disk.capture();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        top = std::max(top, scroller_text_top(a, disk.capture()));
    }
    if (m().flat_scroller)
        EXPECT_LT(top, 0.097) << "flat text reaches " << top << " of the height";
    else
        EXPECT_GT(top, 0.097) << "tilted text reaches " << top << " of the height";
    EXPECT_GT(top, 0.07) << "the scroller text shows";
    disk.keys({"Escape"});
    EXPECT_EQ(disk.finish().status, 0);
}

INSTANTIATE_TEST_SUITE_P(Six, Deliverable, ::testing::ValuesIn(all_modes()), param_name);

} // namespace
