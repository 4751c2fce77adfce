// running_disk.h -- the program running in the test process: display, mixer, fixtures, events
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "audio.h"

// Sets up what main sets up, on fixtures: the test profile's display, the mixer on the disk
// driver (a file of this test's own), flat transparent artwork, the glyph font, the theme and
// the scroller text, and a current directory whose data/musics holds seven tone modules.
class RunningDisk : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the real frame loop's pass: poll and handle every pending event, fade, pulse, draw, swap.
    void frames(int n = 1);

    // What the mixer writes from now on: waits (bounded) until about `seconds` more have been
    // written, skipping the buffers that may still hold what played before.
    audio_stats listen(double seconds = 0.6);

    // The current end of the disk file, and a wait (bounded) until `seconds` of audio past such a
    // mark have been written.
    long audio_mark() const;
    void wait_for_audio(long mark, double seconds);

    std::string audio_path;
    std::string music_folder;
    virtual int module_sample_frames() const { return 2048; }
};

// Events pushed into SDL's own queue, as the window system would deliver them.
void push_key(Uint8 type, SDLKey sym, SDLMod mod = KMOD_NONE);
void push_key_release(SDLKey sym);
void push_button(Uint8 type, Uint8 button, Uint16 x, Uint16 y);
void push_click(Uint16 x, Uint16 y, Uint8 button = SDL_BUTTON_LEFT);  // a press and a release
void push_motion(Uint16 x, Uint16 y);
void push_quit();
