// audio.cpp -- SDL's disk audio driver for the tests, and what it wrote
#include "audio.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "png_fixture.h"

std::string use_disk_audio(const std::string &tag)
{
    std::string name = tag;
    for (char &c : name)
        if (c == '/') c = '_';  // parameterised test names hold slashes
    const std::string path = make_temp_dir("audio") + "/" + name + ".raw";
    // Both variables are set in this process's environment with overwrite on. They therefore apply
    // to SDL audio opened after this call.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    return path;
}

long file_size(const std::string &path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // ate opens the file at its end, so tellg gives its size. The result is -1 when the file
    // cannot be opened.
    return in ? static_cast<long>(in.tellg()) : -1;
}

// The louder channel of each frame, from from_byte up to to_byte (-1: the end of the file).
static std::vector<int> frame_levels(const std::string &path, long from_byte, long to_byte = -1)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // to_byte is clamped to the file size, and a negative to_byte means the whole file.
    const size_t end = to_byte < 0 ? bytes.size() : std::min(bytes.size(), static_cast<size_t>(to_byte));
    std::vector<int> levels;
    // Steps of 4 bytes, one frame of two 16-bit channels, starting from from_byte as a frame
    // start. The i + 3 < end test drops a partial frame at the end.
    for (size_t i = static_cast<size_t>(from_byte); i + 3 < end; i += 4) {
        int loudest = 0;
        for (size_t c = 0; c < 2; ++c) {
            // For example, bytes 0xFF 0x38 make -200, which gives a level of 200.
            const int v = static_cast<short>(bytes[i + 2 * c] << 8 | bytes[i + 2 * c + 1]);  // most significant first
            const int a = v < 0 ? -v : v;
            if (a > loudest) loudest = a;
        }
        levels.push_back(loudest);
    }
    return levels;
}

// Levels at or below 64 count as quiet in both read_audio and sound_onsets.
static constexpr int quiet_level = 64;

audio_stats read_audio(const std::string &path, long from_byte)
{
    audio_stats s;
    for (int level : frame_levels(path, from_byte)) {
        ++s.frames;
        if (level > s.peak) s.peak = level;
        if (level > quiet_level) ++s.loud_frames;
    }
    return s;
}

std::vector<long> sound_onsets(const std::string &path, long from_byte, long to_byte, long quiet_frames)
{
    std::vector<long> onsets;
    long quiet_run = 0;
    const std::vector<int> levels = frame_levels(path, from_byte, to_byte);
    for (size_t f = 0; f < levels.size(); ++f) {
        if (levels[f] <= quiet_level) {
            ++quiet_run;
            continue;
        }
        // A loud frame is recorded only after at least quiet_frames quiet frames in a row. With
        // quiet_frames 2048, frames 0..2999 quiet and frame 3000 loud give the onset 3000, counted
        // from from_byte.
        if (quiet_run >= quiet_frames) onsets.push_back(static_cast<long>(f));
        quiet_run = 0;
    }
    return onsets;
}
