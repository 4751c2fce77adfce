// input_test.cpp -- events through SDL's queue and the real frame loop's poll: keys, buttons, quit
#include <gtest/gtest.h>

#include <vector>

#include "input.h"
#include "module_fixture.h"
#include "profile.h"
#include "running_disk.h"
#include "state.h"

namespace {

// The centre of each button box of this test program's mode (800 x 600).
struct centre {
    Uint16 x, y;
};
// Integer halves of the box bounds, rounded down: a box from x 100 to 151 gives 125, so the point
// lies inside even for a box one pixel wide.
centre centre_of(int button)
{
    const button_box &b = profile.button_boxes[button];
    return {static_cast<Uint16>((b.x_min + b.x_max) / 2), static_cast<Uint16>((b.y_min + b.y_max) / 2)};
}
void click(int button, Uint8 mouse_button = SDL_BUTTON_LEFT)
{
    push_click(centre_of(button).x, centre_of(button).y, mouse_button);
}

using Input = RunningDisk;

// A zeroed event stands for "no event yet": the accessors must then report the pointer at 0, 0 and
// no key.
TEST(LastEvent, NothingBeforeTheFirstEvent)
{
    event = SDL_Event{};
    EXPECT_EQ(last_pointer_position().x, 0);
    EXPECT_EQ(last_pointer_position().y, 0);
    EXPECT_EQ(last_key_symbol(), SDLK_UNKNOWN);
}

// Only the single last event counts: after a key event the position reads 0, 0 even though a
// pointer event came before it in an earlier case, and after a pointer event the key reads
// SDLK_UNKNOWN.
TEST_F(Input, WhatTheDrawingTakesFromTheLastEvent)
{
    struct last_event_case {
        const char *what;
        void (*push)();
        Uint16 x, y;
        SDLKey key;
    };
    const last_event_case cases[] = {
        {"motion", [] { push_motion(120, 300); }, 120, 300, SDLK_UNKNOWN},
        {"button press", [] { push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 6); }, 5, 6, SDLK_UNKNOWN},
        {"button release", [] { push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 700, 500); }, 700, 500, SDLK_UNKNOWN},
        {"key press", [] { push_key(SDL_KEYDOWN, SDLK_LEFT); }, 0, 0, SDLK_LEFT},
        {"key release", [] { push_key(SDL_KEYUP, SDLK_a); }, 0, 0, SDLK_a},
        {"window focus", [] {
             // An event that is neither pointer nor key, so both readings fall back to nothing.
             SDL_Event e{};
             e.type = SDL_ACTIVEEVENT;
             e.active.gain = 1;
             e.active.state = SDL_APPINPUTFOCUS;
             SDL_PushEvent(&e);
         }, 0, 0, SDLK_UNKNOWN},
    };
    for (const last_event_case &c : cases) {
        c.push();
        frames(1);
        EXPECT_EQ(last_pointer_position().x, c.x) << c.what;
        EXPECT_EQ(last_pointer_position().y, c.y) << c.what;
        EXPECT_EQ(last_key_symbol(), c.key) << c.what;
        // with no new event the record, and what it gives, stays for the next frame too
        frames(1);
        EXPECT_EQ(last_pointer_position().x, c.x) << c.what << ", a frame later";
        EXPECT_EQ(last_key_symbol(), c.key) << c.what << ", a frame later";
    }
}

// What the buttons do in each state of the music.
enum class start_state { nothing_chosen, playing_song_3, halted_song_3 };
struct button_case {
    start_state from;
    int button;
    int song, playing;
    bool music_sounds;
};

// Each row gives the expected song index, playing flag and whether the mixer sounds afterwards.
// From nothing chosen, previous wraps from -1 to the last of the seven songs (6) and next goes to
// 0; play only sets the flag, since no music is loaded.
TEST_F(Input, ButtonsInEveryStateOfTheMusic)
{
    const button_case cases[] = {
        {start_state::nothing_chosen, button_stop, -1, 0, false},
        {start_state::nothing_chosen, button_play, -1, 1, false},  // nothing loaded: nothing starts
        {start_state::nothing_chosen, button_previous, 6, 1, true},
        {start_state::nothing_chosen, button_next, 0, 1, true},
        {start_state::playing_song_3, button_stop, 3, 0, false},
        {start_state::playing_song_3, button_play, 3, 1, true},
        {start_state::playing_song_3, button_previous, 2, 1, true},
        {start_state::playing_song_3, button_next, 4, 1, true},
        {start_state::halted_song_3, button_stop, 3, 0, false},
        {start_state::halted_song_3, button_play, 3, 1, true},
        {start_state::halted_song_3, button_previous, 2, 1, true},
        {start_state::halted_song_3, button_next, 4, 1, true},
    };
    for (const button_case &c : cases) {
        // Bring the music into the starting state.
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        music = nullptr;
        song = -1;
        playing = 1;
        if (c.from != start_state::nothing_chosen) {
            // Four releases from song -1 step through 0, 1, 2 to 3; all are handled in the one
            // frame.
            for (int i = 0; i < 4; ++i) push_key_release(SDLK_DOWN);
            frames(1);
            ASSERT_EQ(song, 3);
        }
        // Stop after choosing song 3 leaves it loaded but halted, with the playing flag at 0.
        if (c.from == start_state::halted_song_3) {
            click(button_stop);
            frames(1);
        }
        click(c.button);
        frames(1);
        // Indexed by the button constants, in the boxes' order: previous, stop, play, next.
        const char *names[] = {"previous", "stop", "play", "next"};
        EXPECT_EQ(song, c.song) << names[c.button] << " from state " << static_cast<int>(c.from);
        EXPECT_EQ(playing, c.playing) << names[c.button] << " from state " << static_cast<int>(c.from);
        EXPECT_EQ(Mix_PlayingMusic() != 0, c.music_sounds) << names[c.button] << " from state "
                                                           << static_cast<int>(c.from);
    }
}

TEST_F(Input, PlayStartsTheSongOverAndItKeepsComingRound)
{
    // Entry 0: a tone for 0.24 s, then 2.16 s of silence, so each start of the song is heard as
    // sound after silence.
    constexpr int rows = 20;
    // 20 rows of 2646 frames give 52920 frames, 2.4 s per round of the song.
    constexpr long song_frames = rows * 2646;  // 0.12 s a row at 22050 Hz
    constexpr long buffer_frames = 4096;
    write_blip_module(module_in(music_folder, 0), 2, rows);
    push_key_release(SDLK_DOWN);
    frames(1);
    bool silent = false;
    // Waits up to five seconds for a quiet quarter second, so the click below falls in the song's
    // silent part.
    for (int i = 0; i < 20 && !silent; ++i) silent = listen(0.25).loud_frames == 0;
    ASSERT_TRUE(silent) << "the song's silent part was never heard";
    ASSERT_TRUE(Mix_PlayingMusic());

    // Play while the song runs, early in its silence: the song itself would come round only about
    // two seconds later.
    const long at_click = audio_mark();
    click(button_play);
    frames(1);
    constexpr long before = 2048;  // silent frames before the click, so a start right at it counts
    // Two whole rounds plus eight buffers of slack: (2 * 52920 + 8 * 4096) / 22050, about 6.29 s.
    const double seconds = (2 * song_frames + 8 * buffer_frames) / 22050.0;
    wait_for_audio(at_click, seconds);
    // The marks are file offsets at four bytes a frame, hence the factors of 4; the window opens
    // 2048 frames before the click.
    std::vector<long> starts = sound_onsets(audio_path, at_click - before * 4,
                                            at_click + static_cast<long>(seconds * 22050) * 4);
    // Shifts the onsets so they count from the click; an onset right at it becomes 0 instead of
    // being cut off.
    for (long &f : starts) f -= before;
    ASSERT_FALSE(starts.empty()) << "nothing heard after play";
    // Within 16384 frames, about 0.74 s, instead of the roughly two seconds the running song still
    // had to go.
    EXPECT_LT(starts[0], 4 * buffer_frames) << "play starts the song again from its beginning, at once";
    // Then it plays to its end and starts again, and again: it repeats endlessly.
    ASSERT_GE(starts.size(), 3u) << "the song did not come round twice after play";
    for (size_t i = 1; i < 3; ++i) {
        const long period = starts[i] - starts[i - 1];
        // Each round must last a song's length, give or take buffering: between 50872 and 61112
        // frames.
        EXPECT_GE(period, song_frames - buffer_frames / 2) << "round " << i;
        EXPECT_LE(period, song_frames + 2 * buffer_frames) << "round " << i;
    }
}

// Only SDL_KEYUP of Down or Up moves the song; held modifiers and every other key leave it alone.
TEST_F(Input, KeysStepOnlyWhenReleased)
{
    push_key(SDL_KEYDOWN, SDLK_DOWN);
    frames(1);
    EXPECT_EQ(song, -1) << "a press does nothing";
    push_key(SDL_KEYUP, SDLK_DOWN);
    frames(1);
    EXPECT_EQ(song, 0);
    push_key(SDL_KEYUP, SDLK_DOWN, KMOD_LSHIFT);
    frames(1);
    EXPECT_EQ(song, 1) << "modifiers are not looked at";
    push_key(SDL_KEYUP, SDLK_UP);
    frames(1);
    EXPECT_EQ(song, 0);
    for (SDLKey other : {SDLK_LEFT, SDLK_RIGHT, SDLK_RETURN, SDLK_SPACE, SDLK_q}) {
        push_key(SDL_KEYDOWN, other);
        push_key(SDL_KEYUP, other);
    }
    frames(1);
    EXPECT_EQ(song, 0) << "other keys have no effect";
    EXPECT_EQ(done, 0);
}

TEST_F(Input, EscapeEndsTheLoopOnlyWhenReleased)
{
    push_key(SDL_KEYDOWN, SDLK_ESCAPE);
    frames(1);
    EXPECT_EQ(done, 0);
    push_key(SDL_KEYUP, SDLK_ESCAPE);
    frames(1);
    EXPECT_EQ(done, 1);
}

// A quit does not stop the poll: the events queued behind it are handled in the same frame, and
// the same holds for Escape.
TEST_F(Input, EventsBehindAQuitAreStillHandled)
{
    push_quit();
    push_key_release(SDLK_DOWN);
    frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(song, 0) << "the Down behind the quit acted in the same frame";

    done = 0;
    push_key_release(SDLK_ESCAPE);
    push_key_release(SDLK_DOWN);
    frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(song, 1);
}

// Down takes song 1 to 2 and Up brings it back to 1 within the frame; the song is loaded and
// sounding again, not left stopped.
TEST_F(Input, DownThenUpInOneFrameRestartsTheSameSong)
{
    push_key_release(SDLK_DOWN);
    push_key_release(SDLK_DOWN);
    frames(1);
    ASSERT_EQ(song, 1);
    push_key_release(SDLK_DOWN);
    push_key_release(SDLK_UP);
    frames(1);
    EXPECT_EQ(song, 1);
    EXPECT_NE(music, nullptr);
    EXPECT_TRUE(Mix_PlayingMusic());
}

// A press alone does nothing; whether a click acts depends only on where the button is released.
TEST_F(Input, OnlyTheReleasePositionCounts)
{
    const centre play = centre_of(button_play);
    push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, play.x, play.y);
    frames(1);
    EXPECT_EQ(song, -1);
    EXPECT_EQ(playing, 1);
    click(button_stop);
    frames(1);
    ASSERT_EQ(playing, 0);
    // pressed over play, released outside every box: nothing
    push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, play.x, play.y);
    push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 400, 300);
    frames(1);
    EXPECT_EQ(playing, 0);
    // a release on a box's very bound acts, one pixel past it does not
    const button_box &next = profile.button_boxes[button_next];
    // The box bounds are inclusive: x_max acts, x_max + 1 does not.
    push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, static_cast<Uint16>(next.x_max + 1), next.y_max);
    frames(1);
    EXPECT_EQ(song, -1);
    push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, next.x_max, next.y_max);
    frames(1);
    EXPECT_EQ(song, 0);
}

// Middle, right and both wheel directions each step to the next song, counting up from -1.
TEST_F(Input, AnyMouseButtonActsWheelIncluded)
{
    int expected = -1;
    for (Uint8 b : {SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT, SDL_BUTTON_WHEELUP, SDL_BUTTON_WHEELDOWN}) {
        click(button_next, b);
        frames(1);
        EXPECT_EQ(song, ++expected) << "mouse button " << int(b);
    }
}

} // namespace
