// audio_probe.cpp -- SDL_mixer playback through the disk driver, with voice 0 sampled per buffer
#include "audio_probe.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <mikmod.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>

namespace music_test {
namespace {

constexpr int mixer_rate = 22050;  // the program's Mix_OpenAudio settings
constexpr Uint16 mixer_format = AUDIO_S16MSB;
constexpr int mixer_channels = 2;
constexpr int mixer_buffer = 4096;
// Two interleaved 16-bit channels make four bytes per frame, so a 4096-frame buffer arrives in
// after_mix as 16384 bytes.
constexpr int bytes_per_frame = 4;
constexpr int wait_step_ms = 2;
constexpr int max_wait_ms = 60000;  // the disk driver runs far faster than real time; this only stops a hang

// Counts only buffers mixed while the music plays.
struct probe_state {
    std::mutex lock;
    std::vector<int> volumes;
    std::atomic<long> frames{0};
};

// The post-mix callback is registered with no user data, so it reaches the probe through this
// pointer, which must point at a live probe_state for as long as after_mix stays registered.
probe_state *active_probe = nullptr;

// Runs on the audio thread after each buffer is mixed, with `length` in bytes.
void after_mix(void *, Uint8 *, int length)
{
    std::lock_guard<std::mutex> guard(active_probe->lock);
    // Buffers mixed before Mix_PlayMusic takes effect, or after the halt, add neither a volume nor
    // frames.
    if (!Mix_PlayingMusic()) return;
    active_probe->volumes.push_back(Voice_GetVolume(0));
    // The counter is atomic so the polling loop in play_through_sdl_mixer can read it without
    // taking the lock.
    active_probe->frames += length / bytes_per_frame;
}

// In S16MSB stereo each frame is left-high, left-low, right-high, right-low, so bytes 0x12 0x34
// open a frame whose left sample is 0x1234. A trailing partial frame is dropped.
std::vector<int16_t> left_channel_big_endian(const std::vector<uint8_t> &bytes)
{
    std::vector<int16_t> out;
    for (std::size_t i = 0; i + 3 < bytes.size(); i += bytes_per_frame)
        out.push_back(static_cast<int16_t>((bytes[i] << 8) | bytes[i + 1]));
    return out;
}

} // namespace

// The process id keeps paths apart between processes and the counter keeps them apart between
// calls. With TMPDIR unset or empty, stem "x", pid 42 and the first call give "/tmp/x-42-1".
std::string unique_temp_path(const std::string &stem)
{
    static int counter = 0;
    const char *dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/" + stem + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

// A file that cannot be opened yields an empty vector.
std::vector<uint8_t> read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The window is cut at the end of `pcm`, and an empty window gives 0. For {3, -4}, first 0 and
// count 2, the result is sqrt((9 + 16) / 2), about 3.54.
double rms(const std::vector<int16_t> &pcm, std::size_t first, std::size_t count)
{
    const std::size_t end = std::min(pcm.size(), first + count);
    if (end <= first) return 0.0;
    double sum = 0;
    for (std::size_t i = first; i < end; ++i) sum += static_cast<double>(pcm[i]) * pcm[i];
    return std::sqrt(sum / static_cast<double>(end - first));
}

int peak(const std::vector<int16_t> &pcm)
{
    int p = 0;
    // Widening to int before std::abs lets -32768 count as 32768.
    for (int16_t v : pcm) p = std::max(p, std::abs(static_cast<int>(v)));
    return p;
}

playback play_through_sdl_mixer(const std::string &module_path, double seconds)
{
    playback result;
    result.frames_per_buffer = mixer_buffer;
    const std::string disk_file = unique_temp_path("music-disk-audio");
    // These must be set before SDL_Init so the disk driver is chosen. A zero delay lets it write
    // as fast as the mixer fills buffers.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", disk_file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);

    if (SDL_Init(SDL_INIT_AUDIO) != 0) return {std::string("SDL_Init: ") + SDL_GetError(), {}, {}, 0};
    if (Mix_OpenAudio(mixer_rate, mixer_format, mixer_channels, mixer_buffer) != 0) {
        result.error = std::string("Mix_OpenAudio: ") + Mix_GetError();
        SDL_Quit();
        return result;
    }
    Mix_Music *music = Mix_LoadMUS(module_path.c_str());
    if (!music) {
        result.error = std::string("Mix_LoadMUS: ") + Mix_GetError();
        Mix_CloseAudio();
        SDL_Quit();
        return result;
    }
    // The probe lives on this stack frame, so the callback is removed before the function returns.
    probe_state probe;
    active_probe = &probe;
    Mix_SetPostMix(after_mix, nullptr);
    // A loop count of -1 repeats the module, so it cannot end before the wanted length.
    if (Mix_PlayMusic(music, -1) != 0) result.error = std::string("Mix_PlayMusic: ") + Mix_GetError();
    // For 60 seconds this is 60 × 22050 = 1,323,000 frames.
    const long wanted = static_cast<long>(seconds * mixer_rate);
    int waited = 0;
    while (result.error.empty() && probe.frames < wanted && waited < max_wait_ms) {
        SDL_Delay(wait_step_ms);
        waited += wait_step_ms;
    }
    if (result.error.empty() && probe.frames < wanted) result.error = "the mixer stopped producing audio";
    // Halting first makes Mix_PlayingMusic false, so a callback still running appends nothing
    // before it is unregistered.
    Mix_HaltMusic();
    Mix_SetPostMix(nullptr, nullptr);
    {
        // The lock keeps the copy from overlapping a callback that is still appending.
        std::lock_guard<std::mutex> guard(probe.lock);
        result.voice0_volume = probe.volumes;
    }
    Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_Quit();
    active_probe = nullptr;

    // The output file is read only after the audio device is closed.
    result.left = left_channel_big_endian(read_file(disk_file));
    // The device runs from Mix_OpenAudio on; with no delay it writes seconds of silence while
    // the module loads. Every song starts with a hit on row 0, so the music starts at the first
    // non-zero frame.
    const auto start = std::find_if(result.left.begin(), result.left.end(), [](int16_t v) { return v != 0; });
    // If every sample is zero, `start` is the end and `left` becomes empty.
    result.left.erase(result.left.begin(), start);
    // This is the one-argument std::remove from <cstdio>, which deletes the file.
    std::remove(disk_file.c_str());
    return result;
}

} // namespace music_test
