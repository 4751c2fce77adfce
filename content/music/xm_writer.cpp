// xm_writer.cpp -- FastTracker 2 XM writer: header, packed patterns, one-sample instruments
#include "xm_writer.h"

#include "byte_writer.h"

#include <cmath>

namespace music {
namespace {

// Written at its own length, with no padding.
constexpr std::string_view xm_magic = "Extended Module: ";
constexpr std::size_t xm_name_width = 20;
constexpr uint8_t xm_name_end = 0x1A;
constexpr std::size_t xm_tracker_width = 20;
constexpr unsigned xm_version = 0x0104;
// 276 is the 4-byte size field, eight 16-bit song fields and the 256-byte order table. The 60
// bytes before it are the magic (17), title (20), 0x1A (1), tracker name (20) and version (2).
constexpr uint32_t xm_header_size = 276;  // counted from its own field at offset 60
constexpr std::size_t xm_header_fixed = 60;
constexpr std::size_t xm_order_table = 256;
constexpr unsigned xm_flag_linear = 1;
constexpr int xm_max_channels = 32;
constexpr int xm_max_rows = 256;
constexpr int xm_max_speed = 31;
constexpr int xm_min_tempo = 32;
constexpr int xm_max_tempo = 255;
// The packed size goes into a 16-bit field of the pattern header, and write_xm refuses any pattern
// that packs larger.
constexpr std::size_t xm_max_packed = 32767;

// Header length 4, packing type 1, row count 2 and packed size 2.
constexpr uint32_t xm_pattern_header_size = 9;
// The mask byte has the high bit set, and its low bits say which columns follow it.
constexpr uint8_t xm_mask = 0x80;
constexpr uint8_t xm_has_note = 1, xm_has_instrument = 2, xm_has_volume = 4, xm_has_effect = 8, xm_has_param = 16;
// Real notes are written as note + 1, so 1..96 are notes and 97 is key off.
constexpr uint8_t xm_key_off = 97;
// Volume column values 0x10..0x50 set volume 0..64.
constexpr uint8_t xm_volume_base = 0x10;

constexpr uint32_t xm_instrument_size = 263;
constexpr std::size_t xm_instrument_name_width = 22;
// Three 4-byte lengths, six single bytes (volume, finetune, type, pan, relative note, reserved)
// and the 22-byte name.
constexpr uint32_t xm_sample_header_size = 40;
constexpr int xm_keyboard_notes = 96;
constexpr int xm_envelope_points = 12;
constexpr unsigned xm_envelope_on = 1, xm_envelope_sustain = 2;
constexpr uint8_t xm_loop_forward = 1, xm_loop_ping_pong = 2, xm_sample_16bit = 0x10;
constexpr std::size_t xm_sample_name_width = 22;
constexpr double xm_middle_c_rate = 8363.0;  // rate of middle C with relative note 0, finetune 0

// Effect numbers of the XM pattern command column.
constexpr uint8_t xm_fx_arpeggio = 0x0, xm_fx_porta_up = 0x1, xm_fx_porta_down = 0x2, xm_fx_tone_porta = 0x3,
                  xm_fx_vibrato = 0x4, xm_fx_pan = 0x8, xm_fx_volume_slide = 0xA, xm_fx_extended = 0xE,
                  xm_fx_speed_tempo = 0xF;
constexpr uint8_t xm_ext_note_cut = 0xC0, xm_ext_note_delay = 0xD0;

struct xm_command {
    uint8_t type;
    uint8_t param;
};

// set_speed and set_tempo share command F, and XM reads values below 32 as speed and the rest as
// tempo. Note cut and note delay go under E, with their tick in the low nibble. The none kind maps
// to {0, 0}, and pack_pattern writes no command for it.
xm_command xm_effect(const effect &fx)
{
    const auto p = static_cast<uint8_t>(fx.param);
    switch (fx.kind) {
    case effect_kind::arpeggio: return {xm_fx_arpeggio, p};
    case effect_kind::porta_up: return {xm_fx_porta_up, p};
    case effect_kind::porta_down: return {xm_fx_porta_down, p};
    case effect_kind::tone_porta: return {xm_fx_tone_porta, p};
    case effect_kind::vibrato: return {xm_fx_vibrato, p};
    case effect_kind::volume_slide: return {xm_fx_volume_slide, p};
    case effect_kind::note_cut: return {xm_fx_extended, static_cast<uint8_t>(xm_ext_note_cut | (p & 0xF))};
    case effect_kind::note_delay: return {xm_fx_extended, static_cast<uint8_t>(xm_ext_note_delay | (p & 0xF))};
    case effect_kind::set_speed: return {xm_fx_speed_tempo, p};
    case effect_kind::set_tempo: return {xm_fx_speed_tempo, p};
    case effect_kind::set_pan: return {xm_fx_pan, p};
    case effect_kind::none: break;
    }
    return {0, 0};
}

std::string check_song(const module &m)
{
    // Returns the first broken rule as a message, or an empty string when every rule holds;
    // write_xm writes nothing unless the string is empty.
    if (m.channels < 1 || m.channels > xm_max_channels) return "XM: channel count must be 1.." + std::to_string(xm_max_channels);
    if (m.orders.empty() || m.orders.size() > xm_order_table) return "XM: order count must be 1..256";
    if (m.patterns.empty() || m.patterns.size() > 256) return "XM: pattern count must be 1..256";
    if (m.instruments.empty() || m.instruments.size() > 128) return "XM: instrument count must be 1..128";
    if (m.speed < 1 || m.speed > xm_max_speed) return "XM: speed must be 1..31";
    if (m.tempo < xm_min_tempo || m.tempo > xm_max_tempo) return "XM: tempo must be 32..255";
    for (int index : m.orders)
        if (index < 0 || index >= static_cast<int>(m.patterns.size())) return "XM: order refers to a missing pattern";
    for (const pattern &p : m.patterns) {
        if (p.channels() != m.channels) return "XM: pattern channel count differs from the song's";
        if (p.rows() < 1 || p.rows() > xm_max_rows) return "XM: pattern rows must be 1..256";
        for (int r = 0; r < p.rows(); ++r)
            for (int c = 0; c < p.channels(); ++c) {
                const cell &x = p.at(r, c);
                if (x.note != no_note && x.note != key_off && (x.note < 0 || x.note > highest_note))
                    return "XM: note out of range";
                if (x.instrument < 0 || x.instrument > static_cast<int>(m.instruments.size()))
                    return "XM: cell refers to a missing instrument";
                // Negative volumes mean no volume column, so only the upper bound is checked.
                if (x.volume > 64) return "XM: volume above 64";
            }
    }
    for (const instrument &ins : m.instruments) {
        if (ins.smp.data.empty()) return "XM: instrument '" + ins.name + "' has no sample data";
        if (ins.volume_env.points.size() > static_cast<std::size_t>(xm_envelope_points)) return "XM: envelope has more than 12 points";
        // A loop must have nonzero length and end inside the data, both counted in frames.
        if (ins.smp.loop != loop_kind::none &&
            (ins.smp.loop_length == 0 || ins.smp.loop_start + ins.smp.loop_length > ins.smp.data.size()))
            return "XM: loop of '" + ins.name + "' lies outside its sample";
    }
    return {};
}

std::vector<uint8_t> pack_pattern(const pattern &p)
{
    byte_writer w;
    for (int r = 0; r < p.rows(); ++r)
        for (int c = 0; c < p.channels(); ++c) {
            const cell &x = p.at(r, c);
            const xm_command fx = xm_effect(x.fx);
            // Every cell writes at least its mask byte, so 64 rows of 8 channels pack to no fewer
            // than 512 bytes. A cell with note, instrument and volume takes mask 0x87 plus three
            // bytes.
            uint8_t mask = xm_mask;
            if (x.note != no_note) mask |= xm_has_note;
            if (x.instrument > 0) mask |= xm_has_instrument;
            if (x.volume >= 0) mask |= xm_has_volume;
            // Effect and parameter are flagged together, so a zero parameter is still written.
            if (x.fx.kind != effect_kind::none) mask |= xm_has_effect | xm_has_param;
            w.put_u8(mask);
            if (mask & xm_has_note) w.put_u8(x.note == key_off ? xm_key_off : static_cast<unsigned>(x.note + 1));
            if (mask & xm_has_instrument) w.put_u8(static_cast<unsigned>(x.instrument));
            if (mask & xm_has_volume) w.put_u8(xm_volume_base + static_cast<unsigned>(x.volume));
            if (mask & xm_has_effect) {
                w.put_u8(fx.type);
                w.put_u8(fx.param);
            }
        }
    return w.take();
}

// Relative note and finetune (1/128 semitone) that make middle C play at `rate`.
void tuning(double rate, int &relative_note, int &finetune)
{
    // A rate of 22050 Hz is 16.78 semitones above 8363 Hz, which gives relative note 17 and
    // finetune round(-0.22 × 128) = -28.
    const double semitones = 12.0 * std::log2(rate / xm_middle_c_rate);
    relative_note = static_cast<int>(std::lround(semitones));
    finetune = static_cast<int>(std::lround((semitones - relative_note) * 128.0));
    if (finetune > 127) finetune = 127;
}

void put_envelope(byte_writer &w, const envelope &env)
{
    // All 12 slots are written, and slots past the envelope's points are zero.
    for (int i = 0; i < xm_envelope_points; ++i) {
        const bool used = i < static_cast<int>(env.points.size());
        w.put_u16(used ? static_cast<unsigned>(env.points[i].tick) : 0);
        w.put_u16(used ? static_cast<unsigned>(env.points[i].value) : 0);
    }
}

void put_instrument(byte_writer &w, const instrument &ins)
{
    // start marks where the header begins, so the padding can bring it to exactly
    // xm_instrument_size bytes.
    const std::size_t start = w.size();
    w.put_u32(xm_instrument_size);
    w.put_text(ins.name, xm_instrument_name_width);
    w.put_u8(0);  // type
    w.put_u16(1);  // one sample
    w.put_u32(xm_sample_header_size);
    w.put_zeros(xm_keyboard_notes);  // every key plays sample 0
    put_envelope(w, ins.volume_env);
    put_envelope(w, envelope{});  // no panning envelope
    // The number of volume points, then the number of panning points (0).
    w.put_u8(static_cast<unsigned>(ins.volume_env.points.size()));
    w.put_u8(0);
    w.put_u8(ins.volume_env.sustain >= 0 ? static_cast<unsigned>(ins.volume_env.sustain) : 0);
    w.put_u8(0);  // volume loop start
    w.put_u8(0);  // volume loop end
    w.put_u8(0);  // panning sustain, loop start, loop end
    w.put_u8(0);
    w.put_u8(0);
    unsigned volume_flags = 0;
    if (!ins.volume_env.points.empty()) volume_flags |= xm_envelope_on;
    // Sustain is flagged only when a sustain index is given, and with no points the envelope stays
    // off.
    if (ins.volume_env.sustain >= 0) volume_flags |= xm_envelope_sustain;
    w.put_u8(volume_flags);
    w.put_u8(0);  // panning envelope off
    w.put_u8(0);  // vibrato type: sine
    w.put_u8(0);  // vibrato sweep
    w.put_u8(static_cast<unsigned>(ins.smp.vibrato_depth));
    w.put_u8(static_cast<unsigned>(ins.smp.vibrato_rate));
    w.put_u16(static_cast<unsigned>(ins.fadeout));
    // Zero-fills up to 263 bytes so that the sample header starts where the declared size says.
    w.put_zeros(xm_instrument_size - (w.size() - start));

    const sample &s = ins.smp;
    int relative_note = 0, finetune = 0;
    tuning(s.middle_c_rate, relative_note, finetune);
    uint8_t type = xm_sample_16bit;
    if (s.loop == loop_kind::forward) type |= xm_loop_forward;
    if (s.loop == loop_kind::ping_pong) type |= xm_loop_ping_pong;
    const bool looped = s.loop != loop_kind::none;
    // Each 16-bit frame is two bytes, so the frame counts here and for the loop are doubled.
    w.put_u32(static_cast<uint32_t>(s.data.size() * 2));  // lengths in bytes
    w.put_u32(looped ? s.loop_start * 2 : 0);
    w.put_u32(looped ? s.loop_length * 2 : 0);
    w.put_u8(static_cast<unsigned>(s.volume));
    w.put_s8(finetune);
    w.put_u8(type);
    w.put_u8(static_cast<unsigned>(s.pan));
    w.put_s8(relative_note);
    w.put_u8(0);
    w.put_text(s.name, xm_sample_name_width);

    // Each stored word is the difference from the previous frame in unsigned 16-bit arithmetic;
    // after 32767, a frame of -32767 is stored as 2.
    int16_t previous = 0;  // delta coding, modulo 65536
    for (int16_t v : s.data) {
        w.put_u16(static_cast<uint16_t>(static_cast<uint16_t>(v) - static_cast<uint16_t>(previous)));
        previous = v;
    }
}

} // namespace

write_result write_xm(const module &m)
{
    // Validation runs before any byte is written, so a rejected module returns empty bytes with
    // the message.
    if (std::string problem = check_song(m); !problem.empty()) return {{}, problem};

    std::vector<std::vector<uint8_t>> packed;
    // Patterns are packed first because the header needs each packed size, and the 32767-byte
    // limit must fail before any writing.
    for (const pattern &p : m.patterns) {
        packed.push_back(pack_pattern(p));
        if (packed.back().size() > xm_max_packed) return {{}, "XM: a pattern packs to more than 32767 bytes"};
    }

    byte_writer w;
    w.put_text(xm_magic, xm_magic.size());
    w.put_text(m.title, xm_name_width);
    w.put_u8(xm_name_end);
    w.put_text("musicdisk composer", xm_tracker_width);
    w.put_u16(xm_version);
    w.put_u32(xm_header_size);
    w.put_u16(static_cast<unsigned>(m.orders.size()));
    w.put_u16(0);  // restart position
    w.put_u16(static_cast<unsigned>(m.channels));
    w.put_u16(static_cast<unsigned>(m.patterns.size()));
    w.put_u16(static_cast<unsigned>(m.instruments.size()));
    w.put_u16(xm_flag_linear);
    w.put_u16(static_cast<unsigned>(m.speed));
    w.put_u16(static_cast<unsigned>(m.tempo));
    // The table is always 256 bytes, and unused entries are 0.
    for (std::size_t i = 0; i < xm_order_table; ++i)
        w.put_u8(i < m.orders.size() ? static_cast<unsigned>(m.orders[i]) : 0);

    for (std::size_t i = 0; i < packed.size(); ++i) {
        w.put_u32(xm_pattern_header_size);
        w.put_u8(0);  // packing type
        w.put_u16(static_cast<unsigned>(m.patterns[i].rows()));
        w.put_u16(static_cast<unsigned>(packed[i].size()));
        w.put_bytes(packed[i]);
    }
    for (const instrument &ins : m.instruments) put_instrument(w, ins);

    // The expected length is 60 + 276, plus 9 and the packed size for each pattern, plus 263 + 40
    // and two bytes per frame for each instrument. A mismatch returns an error instead of the
    // bytes.
    std::size_t expected = xm_header_fixed + xm_header_size;
    for (const std::vector<uint8_t> &data : packed) expected += xm_pattern_header_size + data.size();
    for (const instrument &ins : m.instruments) expected += xm_instrument_size + xm_sample_header_size + 2 * ins.smp.data.size();
    if (w.size() != expected) return {{}, "XM: internal error, file length differs from the format's arithmetic"};
    return {w.take(), {}};
}

} // namespace music
