// generated_modules_test.cpp -- the seven built modules: they play in SDL_mixer, pulse on voice 0,
// and an independent decoder (libopenmpt) reads them as the intended format
#include "audio_probe.h"
#include "song_table.h"

#include <gtest/gtest.h>
#include <libopenmpt/libopenmpt.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cmath>
#include <string>

namespace {

struct expected_module {
    int index;          // song table entry
    const char *type;   // libopenmpt's "type" metadata
    int channels;
};

// One row per song table entry.
constexpr expected_module expected[] = {
    {0, "xm", 10},    // Tidemark Engine
    {1, "xm", 8},     // Slow Current
    {2, "xm", 6},     // Paper Lanterns
    {3, "mptm", 10},  // Breakwater
    {4, "mptm", 9},   // Low Tide Letters
    {5, "xm", 8},     // Undertow
    {6, "mptm", 12},  // Last Light Over Quorvane
};

constexpr double minimum_length_seconds = 60.0;
constexpr double pulse_window_seconds = 10.0;
constexpr int pulse_peak_above = 100;    // of libmikmod's 0..192 voice volume
constexpr int pulse_trough_below = 30;
constexpr int mixer_rate = 22050;
constexpr double silence_rms = 300.0;    // of 32767: anything quieter is inaudible in a room
constexpr double loudest_rms = 8000.0;   // the songs stay in one band of loudness
constexpr double quietest_rms = 1500.0;
constexpr int clipping = 32767;

std::string module_path(int index)
{
    return std::string(MUSICS_DIR) + "/" + std::string(module_file_name(index));
}

// Names the case in test listings (by default GoogleTest prints the bytes, pointers included).
void PrintTo(const expected_module &m, std::ostream *os)
{
    *os << module_file_name(m.index);
}

std::string case_name(const testing::TestParamInfo<expected_module> &info)
{
    std::string title = song_table[info.param.index].title;
    title = title.substr(title.find("::") + 3);
    std::string out;
    for (char c : title)
        if (std::isalnum(static_cast<unsigned char>(c))) out += c;
    return out;
}

class GeneratedModule : public testing::TestWithParam<expected_module> {};

TEST_P(GeneratedModule, PlaysAudibleUnclippedAudioThroughSdlMixer)
{
    const std::string path = module_path(GetParam().index);
    const music_test::playback played = music_test::play_through_sdl_mixer(path, minimum_length_seconds);
    ASSERT_EQ(played.error, "") << path;
    ASSERT_GE(played.left.size(), static_cast<std::size_t>(minimum_length_seconds * mixer_rate));

    // Every ten seconds of the first minute holds music, none of it clipped.
    for (int window = 0; window < 6; ++window) {
        const double level = music_test::rms(played.left, static_cast<std::size_t>(window) * 10 * mixer_rate, 10 * mixer_rate);
        EXPECT_GT(level, silence_rms) << "near-silence from " << window * 10 << " s";
    }
    const std::vector<int16_t> minute(played.left.begin(), played.left.begin() + static_cast<long>(minimum_length_seconds * mixer_rate));
    EXPECT_LT(music_test::peak(minute), clipping);
    const double overall = music_test::rms(minute, 0, minute.size());
    EXPECT_GT(overall, quietest_rms);
    EXPECT_LT(overall, loudest_rms);
}

TEST_P(GeneratedModule, VoiceZeroPulsesWithTheBeat)
{
    const music_test::playback played = music_test::play_through_sdl_mixer(module_path(GetParam().index), pulse_window_seconds);
    ASSERT_EQ(played.error, "");
    const std::size_t buffers = static_cast<std::size_t>(pulse_window_seconds * mixer_rate / played.frames_per_buffer);
    ASSERT_GE(played.voice0_volume.size(), buffers);
    const auto first = played.voice0_volume.begin();
    const int highest = *std::max_element(first, first + static_cast<long>(buffers));
    const int lowest = *std::min_element(first, first + static_cast<long>(buffers));
    EXPECT_GT(highest, pulse_peak_above);
    EXPECT_LT(lowest, pulse_trough_below);
    std::printf("voice 0 volume over %.0f s: %d..%d\n", pulse_window_seconds, lowest, highest);
}

void collect_log(const char *message, void *user)
{
    if (message) static_cast<std::string *>(user)->append(message).append("\n");
}

TEST_P(GeneratedModule, LoadsInLibopenmptAsItsFormat)
{
    const std::vector<uint8_t> bytes = music_test::read_file(module_path(GetParam().index));
    ASSERT_FALSE(bytes.empty());
    std::string log;
    int error = 0;
    const char *error_message = nullptr;
    openmpt_module *mod = openmpt_module_create_from_memory2(bytes.data(), bytes.size(), collect_log, &log,
                                                             openmpt_error_func_default, nullptr, &error, &error_message, nullptr);
    ASSERT_NE(mod, nullptr) << (error_message ? error_message : "") << log;
    const char *type = openmpt_module_get_metadata(mod, "type");
    EXPECT_STREQ(type, GetParam().type);
    openmpt_free_string(type);
    EXPECT_EQ(openmpt_module_get_num_channels(mod), GetParam().channels);
    EXPECT_GE(openmpt_module_get_duration_seconds(mod), minimum_length_seconds);
    EXPECT_EQ(log, "") << "libopenmpt reported problems while loading";
    openmpt_module_destroy(mod);
    if (error_message) openmpt_free_string(error_message);
}

INSTANTIATE_TEST_SUITE_P(Songs, GeneratedModule, testing::ValuesIn(expected), case_name);

} // namespace
