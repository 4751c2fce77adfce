// audio.cpp -- SDL's disk audio driver for the tests, and what it wrote
#include "audio.h"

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
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    return path;
}

long file_size(const std::string &path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return in ? static_cast<long>(in.tellg()) : -1;
}

audio_stats read_audio(const std::string &path, long from_byte)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    audio_stats s;
    constexpr int quiet = 64;
    for (size_t i = static_cast<size_t>(from_byte); i + 3 < bytes.size(); i += 4) {
        int loudest = 0;
        for (size_t c = 0; c < 2; ++c) {
            const int v = static_cast<short>(bytes[i + 2 * c] << 8 | bytes[i + 2 * c + 1]);  // most significant first
            const int a = v < 0 ? -v : v;
            if (a > loudest) loudest = a;
        }
        ++s.frames;
        if (loudest > s.peak) s.peak = loudest;
        if (loudest > quiet) ++s.loud_frames;
    }
    return s;
}
