// module_writers_test.cpp -- the XM and MPTM writers on one-pattern, one-sample fixtures, read back
// by libmikmod (SDL_mixer's loader) and libopenmpt
#include "audio_probe.h"
#include "module.h"
#include "mptm_writer.h"
#include "xm_writer.h"

#include <gtest/gtest.h>
#include <libopenmpt/libopenmpt.h>
#include <mikmod.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

namespace {

constexpr int fixture_rows = 16;
constexpr int fixture_speed = 6;
constexpr int fixture_tempo = 125;
constexpr double fixture_seconds = fixture_rows * fixture_speed * 2.5 / fixture_tempo;
constexpr double fixture_rate = 16726.0;  // middle C plays the sample frame by frame at this rate
constexpr int fixture_frames = 4000;

// An asymmetric sample: a rising ramp, a hold, a jump across more than half the 16-bit range
// (so its delta wraps modulo 65536) and two cycles of a sine.
std::vector<int16_t> fixture_wave()
{
    std::vector<int16_t> out;
    for (int i = 0; i < 1000; ++i) out.push_back(static_cast<int16_t>(i * 17));
    for (int i = 0; i < 500; ++i) out.push_back(17000);
    for (int i = 0; i < 500; ++i) out.push_back(-17000);
    for (int i = 0; i < fixture_frames - 2000; ++i)
        out.push_back(static_cast<int16_t>(9000 * std::sin(2 * 3.14159265 * 2 * i / (fixture_frames - 2000))));
    return out;
}

// One pattern, one instrument, middle C on the first channel's first row.
music::module fixture(int channels)
{
    music::module m;
    m.title = "writer fixture";
    m.channels = channels;
    m.speed = fixture_speed;
    m.tempo = fixture_tempo;
    music::instrument ins;
    ins.name = "fixture wave";
    ins.smp.name = "fixture wave";
    ins.smp.data = fixture_wave();
    ins.smp.middle_c_rate = fixture_rate;
    m.instruments = {ins};
    music::pattern p(fixture_rows, channels);
    p.at(0, 0).note = music::middle_c;
    p.at(0, 0).instrument = 1;
    p.at(0, 0).volume = 64;
    for (int c = 1; c < channels; ++c) p.at(8, c).volume = 32;  // silent cells: IT players count channels by use
    m.patterns = {p};
    m.orders = {0};
    return m;
}

struct writer_case {
    const char *name;
    std::function<music::write_result(const music::module &)> write;
    int channels;
    const char *openmpt_type;
    const char *extension;
};

// The channel counts differ, so a writer that drops or fixes the count shows.
const writer_case writer_cases[] = {
    {"Xm", music::write_xm, 4, "xm", ".xm"},
    {"Mptm", music::write_mptm, 3, "mptm", ".mptm"},
};

std::string write_fixture(const writer_case &c)
{
    const music::write_result out = c.write(fixture(c.channels));
    if (!out.ok()) return {};
    const std::string path = music_test::unique_temp_path("music-fixture") + c.extension;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(out.bytes.data()), static_cast<std::streamsize>(out.bytes.size()));
    return path;
}

// Best normalised correlation of `rendered` against the fixture wave over small start offsets;
// the first frames are skipped because players ramp the volume in at a note's start.
double match_with_fixture(const std::vector<int16_t> &rendered)
{
    const std::vector<int16_t> wave = fixture_wave();
    constexpr int skip = 100, span = fixture_frames - 2 * skip, max_offset = 256;
    double best = -1;
    for (int offset = 0; offset < max_offset; ++offset) {
        if (offset + skip + span > static_cast<int>(rendered.size())) break;
        double xy = 0, xx = 0, yy = 0;
        for (int i = skip; i < skip + span; ++i) {
            const double x = wave[static_cast<std::size_t>(i)], y = rendered[static_cast<std::size_t>(offset + i)];
            xy += x * y;
            xx += x * x;
            yy += y * y;
        }
        if (yy > 0) best = std::max(best, xy / std::sqrt(xx * yy));
    }
    return best;
}

// Names the case in test listings (by default GoogleTest prints the bytes, pointers included).
void PrintTo(const writer_case &c, std::ostream *os)
{
    *os << c.name;
}

class ModuleWriter : public testing::TestWithParam<writer_case> {};

TEST_P(ModuleWriter, LibmikmodReadsTheLayoutAndPlaysTheSampleBack)
{
    const std::string path = write_fixture(GetParam());
    ASSERT_FALSE(path.empty());
    const std::string raw = path + ".raw";

    MikMod_RegisterDriver(&drv_raw);
    MikMod_RegisterAllLoaders();
    md_device = 1;  // the only registered driver
    md_mixfreq = static_cast<UWORD>(fixture_rate);
    md_mode = DMODE_16BITS | DMODE_SOFT_MUSIC;  // mono, no interpolation: frames come out as stored
    md_reverb = 0;
    ASSERT_EQ(MikMod_Init(("file=" + raw).c_str()), 0) << MikMod_strerror(MikMod_errno);
    MODULE *mod = Player_Load(path.c_str(), 64, 0);
    ASSERT_NE(mod, nullptr) << MikMod_strerror(MikMod_errno);
    EXPECT_EQ(mod->numchn, GetParam().channels);
    EXPECT_EQ(mod->numpos, 1);
    EXPECT_EQ(mod->numpat, 1);
    EXPECT_EQ(mod->numsmp, 1);
    EXPECT_EQ(mod->initspeed, fixture_speed);
    EXPECT_EQ(mod->inittempo, fixture_tempo);
    EXPECT_EQ(mod->samples[0].length, static_cast<ULONG>(fixture_frames));

    Player_Start(mod);
    for (int i = 0; i < 1000 && Player_Active(); ++i) MikMod_Update();
    Player_Stop();
    Player_Free(mod);
    MikMod_Exit();

    const std::vector<uint8_t> bytes = music_test::read_file(raw);
    std::vector<int16_t> rendered(bytes.size() / 2);
    std::memcpy(rendered.data(), bytes.data(), rendered.size() * 2);
    EXPECT_GT(match_with_fixture(rendered), 0.99);
    std::remove(raw.c_str());
    std::remove(path.c_str());
}

TEST_P(ModuleWriter, LibopenmptReadsTheLayoutAndPlaysTheSampleBack)
{
    const std::string path = write_fixture(GetParam());
    ASSERT_FALSE(path.empty());
    const std::vector<uint8_t> bytes = music_test::read_file(path);
    std::remove(path.c_str());
    openmpt_module *mod = openmpt_module_create_from_memory2(bytes.data(), bytes.size(), nullptr, nullptr, nullptr,
                                                             nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(mod, nullptr);
    const char *type = openmpt_module_get_metadata(mod, "type");
    EXPECT_STREQ(type, GetParam().openmpt_type);
    openmpt_free_string(type);
    EXPECT_EQ(openmpt_module_get_num_channels(mod), GetParam().channels);
    EXPECT_EQ(openmpt_module_get_num_orders(mod), 1);
    EXPECT_EQ(openmpt_module_get_num_patterns(mod), 1);
    EXPECT_EQ(openmpt_module_get_num_samples(mod), 1);
    EXPECT_EQ(openmpt_module_get_pattern_num_rows(mod, 0), fixture_rows);
    EXPECT_NEAR(openmpt_module_get_duration_seconds(mod), fixture_seconds, 0.01);
    // OpenMPT numbers notes from 1 = C-0 and calls middle C "C-5" (61) in both formats.
    EXPECT_EQ(openmpt_module_get_pattern_row_channel_command(mod, 0, 0, 0, OPENMPT_MODULE_COMMAND_NOTE), 61);

    openmpt_module_set_render_param(mod, OPENMPT_MODULE_RENDER_INTERPOLATIONFILTER_LENGTH, 1);
    openmpt_module_set_render_param(mod, OPENMPT_MODULE_RENDER_VOLUMERAMPING_STRENGTH, 0);
    std::vector<int16_t> rendered(fixture_frames + 512);
    const std::size_t got = openmpt_module_read_mono(mod, static_cast<int32_t>(fixture_rate), rendered.size(), rendered.data());
    EXPECT_EQ(got, rendered.size());
    EXPECT_GT(match_with_fixture(rendered), 0.99);
    openmpt_module_destroy(mod);
}

INSTANTIATE_TEST_SUITE_P(Formats, ModuleWriter, testing::ValuesIn(writer_cases),
                         [](const testing::TestParamInfo<writer_case> &info) { return std::string(info.param.name); });

struct refusal_case {
    const char *name;
    std::function<void(music::module &)> spoil;
    const char *message_part;  // what the writer's message names
};

// Songs the formats cannot hold; both writers refuse them with a message, not a broken file.
const refusal_case refusal_cases[] = {
    {"TooManyChannels", [](music::module &m) { m.channels = 65; m.patterns = {music::pattern(16, 65)}; }, "channel"},
    {"NoteOutOfRange", [](music::module &m) { m.patterns[0].at(3, 0).note = 120; }, "note"},
    {"MissingInstrument", [](music::module &m) { m.patterns[0].at(2, 0).instrument = 7; }, "instrument"},
    {"OrderPastThePatterns", [](music::module &m) { m.orders = {0, 3}; }, "pattern"},
    {"SpeedTooHigh", [](music::module &m) { m.speed = 40; }, "speed"},
    {"LoopOutsideTheSample", [](music::module &m) {
         m.instruments[0].smp.loop = music::loop_kind::forward;
         m.instruments[0].smp.loop_start = fixture_frames - 10;
         m.instruments[0].smp.loop_length = 20;
     }, "loop"},
};

void PrintTo(const refusal_case &c, std::ostream *os)
{
    *os << c.name;
}

class WriterRefusal : public testing::TestWithParam<refusal_case> {};

TEST_P(WriterRefusal, BothWritersExplainTheProblem)
{
    for (const writer_case &w : writer_cases) {
        music::module m = fixture(w.channels);
        GetParam().spoil(m);
        const music::write_result out = w.write(m);
        EXPECT_FALSE(out.ok()) << w.name;
        EXPECT_TRUE(out.bytes.empty()) << w.name;
        EXPECT_NE(out.error.find(GetParam().message_part), std::string::npos) << w.name << ": " << out.error;
    }
}

INSTANTIATE_TEST_SUITE_P(BadSongs, WriterRefusal, testing::ValuesIn(refusal_cases),
                         [](const testing::TestParamInfo<refusal_case> &info) { return std::string(info.param.name); });

} // namespace
