// module.h -- the composer's format-neutral song: samples, instruments, patterns and orders
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace music {

// Note numbers count semitones from C-0; middle C is the XM "C-4" and the IT "C-5".
inline constexpr int middle_c = 48;
inline constexpr int highest_note = 95;  // the XM range (B-7) bounds both writers
inline constexpr int no_note = -1;
inline constexpr int key_off = -2;       // releases the volume envelope's sustain

enum class loop_kind { none, forward, ping_pong };

// One mono 16-bit sample. `middle_c_rate` is the playback rate in Hz that sounds middle C (for
// a drum, the rate at which it plays as recorded when triggered on middle C).
struct sample {
    std::string name;
    std::vector<int16_t> data;
    loop_kind loop = loop_kind::none;
    uint32_t loop_start = 0;   // in sample frames
    uint32_t loop_length = 0;  // in sample frames
    double middle_c_rate = 8363.0;
    int volume = 64;           // default note volume, 0..64
    int pan = 128;             // 0 left .. 255 right
    int vibrato_depth = 0;     // automatic vibrato, 0..15 (0 = off)
    int vibrato_rate = 0;      // 0..63
};

struct envelope_point {
    int tick;   // ticks from the note start, increasing
    int value;  // 0..64
};

// A volume envelope; no points means the sample plays at its note volume throughout.
struct envelope {
    std::vector<envelope_point> points;
    int sustain = -1;  // point held until a key off, or -1
};

// One instrument holds exactly one sample across the whole keyboard.
struct instrument {
    std::string name;
    sample smp;
    envelope volume_env;
    int fadeout = 0;  // after key off, volume falls by fadeout/32768 per tick (XM units, 0..4095)
};

enum class effect_kind {
    none,
    arpeggio,      // xy: semitone offsets cycled every tick
    porta_up,      // xx
    porta_down,    // xx
    tone_porta,    // xx: slide toward the note of the cell
    vibrato,       // xy: speed, depth
    volume_slide,  // x0 up, 0y down per tick
    note_cut,      // cut the note after `param` ticks
    note_delay,    // start the note after `param` ticks
    set_speed,     // ticks per row, 1..31
    set_tempo,     // BPM, 32..255
    set_pan,       // 0..255
};

struct effect {
    effect_kind kind = effect_kind::none;
    int param = 0;
};

struct cell {
    int note = no_note;
    int instrument = 0;  // 1-based; 0 = keep the channel's instrument
    int volume = -1;     // 0..64, or -1 for none
    effect fx;
};

class pattern {
public:
    pattern(int rows, int channels) : rows_(rows), channels_(channels), cells_(static_cast<std::size_t>(rows * channels)) {}
    int rows() const { return rows_; }
    int channels() const { return channels_; }
    cell &at(int row, int channel) { return cells_.at(static_cast<std::size_t>(row * channels_ + channel)); }
    const cell &at(int row, int channel) const { return cells_.at(static_cast<std::size_t>(row * channels_ + channel)); }

private:
    int rows_;
    int channels_;
    std::vector<cell> cells_;
};

struct module {
    std::string title;
    int channels = 4;
    int speed = 6;    // ticks per row
    int tempo = 125;  // BPM: a tick lasts 2.5 / tempo seconds
    std::vector<instrument> instruments;  // instrument n is addressed as n + 1 in cells
    std::vector<pattern> patterns;
    std::vector<int> orders;              // pattern indices in playing order
};

// Seconds the song plays when it runs through its orders once, assuming no speed changes.
double nominal_duration(const module &m);

} // namespace music
