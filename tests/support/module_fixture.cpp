// module_fixture.cpp -- tiny modules written by the tests through the program's own module writers
#include "module_fixture.h"

#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <random>
#include <stdexcept>

#include "module.h"
#include "mptm_writer.h"
#include "png_fixture.h"
#include "song_table.h"
#include "xm_writer.h"

namespace {

// `orders` orders of one pattern of `rows` rows; the tone starts on row 0 and, when tone_rows is
// less than rows, is silenced on row tone_rows.
music::module tone_module(int semitone, int sample_frames, int orders, int rows = 16, int tone_rows = 16)
{
    music::module m;
    m.title = "test tone";
    m.channels = 2;
    m.speed = 6;
    m.tempo = 125;
    music::instrument tone;
    tone.name = "sine";
    tone.smp.name = "sine";
    constexpr int period = 32;  // 32 frames a cycle: a whole number of cycles loops cleanly
    // The frame count is rounded down to a multiple of 32, with 32 as the minimum: 2048 stays
    // 2048, 100 becomes 96, and 10 becomes 32.
    const int frames = std::max(period, sample_frames / period * period);
    for (int i = 0; i < frames; ++i)
        tone.smp.data.push_back(static_cast<int16_t>(12000 * std::sin(2 * M_PI * i / period)));
    tone.smp.loop = music::loop_kind::forward;
    tone.smp.loop_start = 0;
    // The loop covers the whole sample, so the tone never runs out while the note holds.
    tone.smp.loop_length = static_cast<uint32_t>(frames);
    m.instruments.push_back(tone);
    music::pattern p(rows, m.channels);  // at speed 6 and 125 BPM a row lasts 0.12 s
    // Row 0 of channel 0 plays the first instrument at full volume 64, transposed by the given
    // number of semitones.
    p.at(0, 0).note = music::middle_c + semitone;
    p.at(0, 0).instrument = 1;
    p.at(0, 0).volume = 64;
    // Volume 0 on row tone_rows silences the note. When tone_rows >= rows, nothing is set and the
    // tone lasts the whole pattern.
    if (tone_rows < rows) p.at(tone_rows, 0).volume = 0;
    m.patterns.push_back(p);
    // Every order plays pattern 0, so the length is orders times one pattern.
    m.orders.assign(static_cast<size_t>(orders), 0);
    return m;
}

bool ends_with(const std::string &s, const std::string &tail)
{
    // The size test comes first so that compare never starts before the beginning of s.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void write_bytes(const std::string &path, const std::vector<uint8_t> &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream state is checked after the write, so a failure to open or to write both throw.
    if (!out) throw std::runtime_error("cannot write " + path);
}

} // namespace

static void write_module(const std::string &path, const music::module &m)
{
    // Only the .mptm extension selects the MPTM writer; every other path gets XM.
    const music::write_result r = ends_with(path, ".mptm") ? music::write_mptm(m) : music::write_xm(m);
    if (!r.ok()) throw std::runtime_error("module writer refused the test tone: " + r.error);
    write_bytes(path, r.bytes);
}

void write_tone_module(const std::string &path, int semitone, int sample_frames, int orders)
{
    write_module(path, tone_module(semitone, sample_frames, orders));
}

void write_blip_module(const std::string &path, int tone_rows, int rows)
{
    // Semitone 0, a 2048-frame sample and a single order.
    write_module(path, tone_module(0, 2048, 1, rows, tone_rows));
}

void write_faulty_module(const std::string &path, module_fault fault)
{
    switch (fault) {
    case module_fault::missing:
        // The result of remove is ignored, so a file that is already absent is fine.
        std::remove(path.c_str());
        break;
    case module_fault::empty:
        write_bytes(path, {});
        break;
    case module_fault::truncated: {
        // A full tone module is written first, then replaced by a buffer of 200 bytes read from
        // its start.
        write_tone_module(path);
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> head(200);
        in.read(reinterpret_cast<char *>(head.data()), static_cast<std::streamsize>(head.size()));
        in.close();
        write_bytes(path, head);
        break;
    }
    case module_fault::random_bytes: {
        // A fixed seed gives the same bytes on every run.
        std::mt19937 rng(12345);
        std::vector<uint8_t> junk(5000);
        for (uint8_t &b : junk) b = static_cast<uint8_t>(rng());
        write_bytes(path, junk);
        break;
    }
    case module_fault::directory:
        std::remove(path.c_str());
        // mkdir fails if anything still stands at the path, and that failure throws.
        if (mkdir(path.c_str(), 0755) != 0) throw std::runtime_error("cannot make " + path);
        break;
    }
}

void PrintTo(module_fault f, std::ostream *os)
{
    // Names are indexed by the enum's value, so their order follows module_fault's declaration.
    static const char *const names[] = {"missing", "empty", "truncated", "random bytes", "a directory"};
    *os << names[static_cast<int>(f)];
}

std::string module_in(const std::string &folder, int k)
{
    // module_path is taken relative to folder. k indexes song_table directly, so it must be below
    // song_count.
    return folder + "/" + song_table[k].module_path;
}

std::string make_music_folder(int sample_frames)
{
    const std::string folder = make_temp_dir("music");
    // The results of mkdir are not checked. A failure shows up later, when write_bytes throws.
    mkdir((folder + "/data").c_str(), 0755);
    mkdir((folder + "/data/musics").c_str(), 0755);
    // Entry k gets semitone 2k, so 0, 2, 4 and so on, telling the songs apart by pitch.
    for (int k = 0; k < song_count; ++k) write_tone_module(module_in(folder, k), 2 * k, sample_frames);
    return folder;
}
