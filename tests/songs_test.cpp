// songs_test.cpp -- song control with real modules through SDL_mixer and the disk audio driver
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "module_fixture.h"
#include "running_disk.h"
#include "song_table.h"
#include "songs.h"
#include "state.h"

namespace {

using Songs = RunningDisk;

// Three frames with no key leave the song at -1, nothing loaded and the output silent.
TEST_F(Songs, NothingPlaysBeforeAChoice)
{
    frames(3);
    EXPECT_EQ(song, -1);
    EXPECT_EQ(music, nullptr);
    EXPECT_EQ(listen().loud_frames, 0);
}

TEST_F(Songs, DownBeforeAnyChoiceStartsTheFirstEntry)
{
    push_key_release(SDLK_DOWN);
    frames(1);
    EXPECT_EQ(song, 0);
    EXPECT_NE(music, nullptr);
    const audio_stats heard = listen();
    // Requiring more than half the heard frames to be loud separates a playing module from a brief
    // burst.
    EXPECT_GT(heard.loud_frames, heard.frames / 2) << "the first module is heard";
}

TEST_F(Songs, UpBeforeAnyChoiceStartsTheLastEntry)
{
    push_key_release(SDLK_UP);
    frames(1);
    // Up from no choice wraps back to the last entry, index 6.
    EXPECT_EQ(song, 6);
    EXPECT_NE(music, nullptr);
    EXPECT_GT(listen().loud_frames, 0);
}

TEST_F(Songs, StepsWrapAroundBothWays)
{
    struct step_case {
        int from, direction, to;
    };
    // Direction 1 steps forward and 0 steps back; the first two cases cover both wraps and the
    // last two the plain steps.
    for (const step_case c : {step_case{6, 1, 0}, step_case{0, 0, 6}, step_case{2, 1, 3}, step_case{3, 0, 2}}) {
        song = c.from;
        // Clearing playing first shows that step_song itself sets it back to 1.
        playing = 0;
        step_song(c.direction);
        EXPECT_EQ(song, c.to) << "from " << c.from << (c.direction ? " forward" : " back");
        EXPECT_EQ(playing, 1);
        EXPECT_TRUE(Mix_PlayingMusic());
    }
}

TEST_F(Songs, TheChosenModuleStartsAgainWhenItEnds)
{
    write_tone_module(module_in(music_folder, 0), 0, 2048, 1);  // 1.92 seconds long
    step_song(1);
    // 4.5 seconds spans more than two passes of the 1.92-second module, and 90% loud frames leaves
    // no room for a restart gap.
    const audio_stats heard = listen(4.5);
    EXPECT_GT(heard.loud_frames, heard.frames * 9 / 10) << "no silence where the song comes round again";
}

TEST_F(Songs, StopSilencesTheMusic)
{
    step_song(1);
    ASSERT_GT(listen().loud_frames, 0);
    Mix_HaltMusic();
    EXPECT_EQ(listen().loud_frames, 0);
}

class BrokenModule : public RunningDisk, public ::testing::WithParamInterface<module_fault> {};

TEST_P(BrokenModule, IsChosenSilentlyAndTheNextStepPlays)
{
    // Entry 1 is replaced by the faulty file, and the first step starts entry 0, so the Down below
    // lands on the broken entry.
    write_faulty_module(module_in(music_folder, 1), GetParam());
    step_song(1);
    ASSERT_TRUE(Mix_PlayingMusic());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    push_key_release(SDLK_DOWN);
    frames(2);
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(song, 1) << "the entry is chosen";
    EXPECT_EQ(playing, 1);
    EXPECT_EQ(music, nullptr);
    EXPECT_EQ(out, "") << "nothing is printed";
    EXPECT_EQ(err, "") << "nothing is printed";
    EXPECT_EQ(listen().loud_frames, 0) << "nothing is heard";

    // The next Down moves on to entry 2, so a broken entry does not block stepping.
    push_key_release(SDLK_DOWN);
    frames(1);
    EXPECT_EQ(song, 2);
    EXPECT_NE(music, nullptr);
    EXPECT_GT(listen().loud_frames, 0) << "the following entry plays";
}

const char *const fault_names[] = {"Missing", "Empty", "Truncated", "RandomBytes", "Directory"};

std::string fault_name(const ::testing::TestParamInfo<module_fault> &i)
{
    // The array is indexed by the enum's integer value, so it must stay in the same order as
    // module_fault's values.
    return fault_names[static_cast<int>(i.param)];
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenModule,
                         ::testing::Values(module_fault::missing, module_fault::empty, module_fault::truncated,
                                           module_fault::random_bytes, module_fault::directory),
                         fault_name);

TEST_F(Songs, StartedWhereNoModulesAreEveryChoiceIsSilent)
{
    // From the root directory the modules' relative paths find nothing, so each of the eight steps
    // leaves music null. Stepping from -1 gives 0 through 6 on steps 1 to 7, and wraps to 0 on
    // step 8.
    ASSERT_EQ(chdir("/"), 0);
    for (int i = 0; i < 8; ++i) step_song(1);
    EXPECT_EQ(song, 0);
    EXPECT_EQ(music, nullptr);
    EXPECT_EQ(listen().loud_frames, 0);
}

long resident_kib()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    // The second field of statm is resident pages; multiplying by the page size in KiB (4 for
    // 4096-byte pages) gives KiB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Modules with 4 MiB samples: one that stayed loaded would show at once.
class LargeModules : public RunningDisk {
protected:
    int module_sample_frames() const override { return 2 * 1024 * 1024; }
};

TEST_F(LargeModules, ManyStepsKeepOneModuleLoaded)
{
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer holds freed memory back for a while, so the resident size says nothing
    // here; a module that is never freed shows in its leak report at exit instead.
    GTEST_SKIP() << "resident memory is not measurable under AddressSanitizer";
#endif
    // Seven forward steps load every module once, so the baseline already includes the allocator's
    // peak for each.
    for (int i = 0; i < 7; ++i) step_song(1);  // every module once, so the allocator has seen them all
    const long before = resident_kib();
    // Of each three steps one goes back and two go forward, so loads keep alternating between
    // modules.
    for (int i = 0; i < 140; ++i) step_song(i % 3 ? 1 : 0);
    const long grown = resident_kib() - before;
    // 24 MiB is below the 28 MiB that seven modules with 4 MiB samples would take if they all
    // stayed loaded.
    EXPECT_LT(grown, 24 * 1024) << "resident memory grew by " << grown << " KiB over 140 steps";
    EXPECT_TRUE(Mix_PlayingMusic());
}

} // namespace
