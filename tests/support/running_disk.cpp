// running_disk.cpp -- the program running in the test process: display, mixer, fixtures, events
#include "running_disk.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "events.h"
#include "frame_loop.h"
#include "gl_display.h"
#include "module_fixture.h"
#include "startup.h"
#include "state.h"

void RunningDisk::SetUp()
{
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The audio file is named after the suite and the test, so each test measures only its own
    // output.
    audio_path = use_disk_audio(std::string(info->test_suite_name()) + "-" + info->name());
    music_folder = make_music_folder(module_sample_frames());
    // The music folder becomes the current directory so the relative data/musics path resolves
    // there; if the chdir fails, the ASSERT ends SetUp.
    ASSERT_EQ(chdir(music_folder.c_str()), 0);
    open_test_display();
    ASSERT_EQ(open_mixer(), 0) << SDL_GetError();
    start_program_state();
    load_flat_artwork();
    settle_window_events();
    done = 0;
}

void RunningDisk::TearDown()
{
    // Music is halted before it is freed, and the audio device is closed before SDL shuts down.
    // The pointer is cleared so that no stale pointer stays behind for the next test.
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    music = nullptr;
    Mix_CloseAudio();
    SDL_Quit();
}

void RunningDisk::frames(int n)
{
    for (int i = 0; i < n; ++i) run_frame();
}

// This is 88200 bytes of disk audio for each second.
static constexpr long bytes_per_second = 22050 * 4;

long RunningDisk::audio_mark() const
{
    return file_size(audio_path);
}

void RunningDisk::wait_for_audio(long mark, double seconds)
{
    // With mark = 1000 and seconds = 0.6, until = 1000 + 52920 = 53920 bytes.
    const long until = mark + static_cast<long>(seconds * bytes_per_second);
    // The disk driver writes a little faster than real time; a loaded machine may slow it down.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::duration<double>(10 + 2 * seconds);
    // The loop ends when the file reaches the target or the clock bound passes, which is 11.2 s
    // for 0.6 s of audio. The caller cannot tell which of the two ended it.
    while (file_size(audio_path) < until && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

audio_stats RunningDisk::listen(double seconds)
{
    constexpr long buffer_bytes = 4096 * 4;
    // 2 × 16384 = 32768 bytes are skipped, about 0.37 s at 88200 bytes a second.
    const long from = audio_mark() + 2 * buffer_bytes;  // what may already have been mixed is skipped
    wait_for_audio(from, seconds);
    return read_audio(audio_path, from);
}

static void push(SDL_Event e)
{
    // SDL_PushEvent copies the event into its queue, so passing a local copy is enough.
    SDL_PushEvent(&e);
}

void push_key(Uint8 type, SDLKey sym, SDLMod mod)
{
    push(key_event(type, sym, mod));
}

void push_key_release(SDLKey sym)
{
    push_key(SDL_KEYUP, sym);
}

void push_button(Uint8 type, Uint8 button, Uint16 x, Uint16 y)
{
    push(button_event(type, x, y, button));
}

void push_click(Uint16 x, Uint16 y, Uint8 button)
{
    // Both events are only queued here; the next frames() call handles them in that order at the
    // same spot.
    push_button(SDL_MOUSEBUTTONDOWN, button, x, y);
    push_button(SDL_MOUSEBUTTONUP, button, x, y);
}

void push_motion(Uint16 x, Uint16 y)
{
    push(motion_event(x, y));
}

void push_quit()
{
    // Zero-initialised so that the fields a quit event does not use hold no leftover bytes.
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
}
