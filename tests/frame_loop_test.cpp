// frame_loop_test.cpp -- the frame loop: fade-in arithmetic, the pulse read, the end of the loop
#include <gtest/gtest.h>

#include <cmath>

#include "frame_loop.h"
#include "running_disk.h"
#include "songs.h"
#include "state.h"

namespace {

using FrameLoop = RunningDisk;

TEST_F(FrameLoop, FadeInReachesExactlyOneInFrame51)
{
    struct fade_row {
        int frame;
        float fade;
    };
    const fade_row rows[] = {
        {1, 0.02f},        // the first frame is drawn at 0.02, never at 0
        {2, 0.04f},
        {25, 0.5000001f},
        {50, 0.99999964f},  // still below 1
        {51, 1.0f},         // exactly 1
        {60, 1.0f},
    };
    int frame = 0;
    for (const fade_row &r : rows) {
        while (frame < r.frame) {
            run_frame();
            ++frame;
        }
        EXPECT_EQ(fade, r.fade) << "after frame " << r.frame;
    }
}

TEST_F(FrameLoop, LoopEndsAfterTheFrameInWhichDoneWasSet)
{
    push_key_release(SDLK_ESCAPE);
    run_frame_loop();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(fade, 0.02f) << "exactly one frame was drawn";
}

TEST_F(FrameLoop, PulseIsVoiceZerosVolumeEveryFrame)
{
    frames(1);
    EXPECT_EQ(pulse, 0.0f) << "nothing plays before a choice";
    step_song(1);
    bool heard = false;
    for (int i = 0; i < 100 && !heard; ++i) {
        frames(1);
        // a whole voice volume divided by 100 (the mixing moves on between the frame's read and ours)
        const float volume = pulse * 100;
        EXPECT_NEAR(volume, std::round(volume), 1e-3) << "frame " << i;
        heard = pulse > 0;
    }
    EXPECT_TRUE(heard) << "the tone module's channel 1 raises the pulse";
    EXPECT_LE(pulse, 1.92f);
}

} // namespace
