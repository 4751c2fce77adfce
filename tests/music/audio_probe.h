// audio_probe.h -- plays a module through SDL_mixer and the disk audio driver, as the program does
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace music_test {

// What the disk audio driver wrote and what voice 0 reported while it played.
struct playback {
    std::string error;                // empty when the module loaded and played
    std::vector<int16_t> left;        // the left channel of the output file
    std::vector<int> voice0_volume;   // Voice_GetVolume(0) after each mixed buffer
    int frames_per_buffer = 0;
};

// Opens the mixer exactly as the program does (22050 Hz, S16MSB, stereo, 4096 frames), plays
// `module_path` with an endless loop count and stops after at least `seconds` of music (or
// a generous bound on waiting, reported as an error).
playback play_through_sdl_mixer(const std::string &module_path, double seconds);

// A file path in the temporary folder that no other test process uses.
std::string unique_temp_path(const std::string &stem);

std::vector<uint8_t> read_file(const std::string &path);

double rms(const std::vector<int16_t> &pcm, std::size_t first, std::size_t count);
int peak(const std::vector<int16_t> &pcm);

} // namespace music_test
