// mptm_writer.cpp -- MPTM writer: IT header, instruments, sample headers, patterns, sample data
#include "mptm_writer.h"

#include "byte_writer.h"

#include <algorithm>
#include <cmath>

namespace music {
namespace {

constexpr std::string_view it_magic = "IMPM";
// The fixed header fills exactly 0xC0 (192) bytes: 64 bytes of fields, then 64 pan bytes and 64
// volume bytes. The order list and offset tables start right after it, and the offsets in
// write_mptm depend on that.
constexpr std::size_t it_header_size = 0xC0;
// The title is written as 25 characters followed by an explicit zero byte.
constexpr std::size_t it_song_name_width = 26;  // the last byte stays 0
constexpr unsigned it_highlight_beat = 4, it_highlight_bar = 16;
constexpr unsigned mptm_created_with = 0x0891;  // OpenMPT's stamp that marks an MPTM file
constexpr unsigned mptm_compatible_with = 0x0888;
constexpr unsigned it_flag_stereo = 1, it_flag_instruments = 4, it_flag_linear = 8;
constexpr unsigned it_global_volume = 128;  // what SDL_mixer sets, so every player renders alike
constexpr unsigned it_mix_volume = 48;
constexpr unsigned it_separation = 128;
// The header always lists 64 channels. Slots past m.channels are marked disabled by OR-ing 128
// into their pan byte.
constexpr std::size_t it_channel_slots = 64;
constexpr unsigned it_pan_centre = 32, it_channel_disabled = 128, it_channel_volume = 64;
constexpr unsigned it_order_end = 255;
constexpr int it_max_channels = 64;
constexpr int it_max_rows = 256;
// Limits a pattern's cell count, so 64 channels × 200 rows (12800) passes but 64 × 256 is
// rejected.
constexpr int it_max_cells = 12800;

constexpr std::string_view it_instrument_magic = "IMPI";
// put_instrument pads each record to this size. Its fields add up to 0x40 bytes before the
// keyboard table and 0x130 bytes before the volume envelope, as the offsets below record, and 550
// bytes after the three envelopes.
constexpr std::size_t it_instrument_size = 554;
constexpr std::size_t it_filename_width = 12;
constexpr std::size_t it_name_width = 26;
constexpr unsigned it_nna_cut = 0;
constexpr unsigned it_instrument_volume = 128;
constexpr unsigned it_no_default_pan = 0x80;
constexpr std::size_t it_keyboard_offset = 0x40;
constexpr int it_keyboard_notes = 120;
constexpr std::size_t it_volume_envelope_offset = 0x130;
// Six header bytes, 25 nodes of three bytes (value, 16-bit tick) and one trailing byte.
// put_volume_envelope writes exactly this many, so the panning and pitch envelopes can be
// zero-filled to the same size.
constexpr std::size_t it_envelope_size = 82;
constexpr int it_envelope_nodes = 25;
constexpr unsigned it_envelope_on = 1, it_envelope_sustain = 4;
// An XM fadeout of 1024 becomes 32 here, and the top XM value of 4095 becomes 127, so the 256 cap
// is never reached from the XM range.
constexpr int it_fadeout_divisor = 32;  // IT counts fadeout in 1/1024 per tick, XM in 1/32768
constexpr unsigned it_max_fadeout = 256;

constexpr std::string_view it_sample_magic = "IMPS";
constexpr std::size_t it_sample_header_size = 80;
constexpr unsigned it_sample_data = 1, it_sample_16bit = 2, it_sample_loop = 16, it_sample_ping_pong = 64;
constexpr unsigned it_convert_signed = 1;
constexpr unsigned it_use_pan = 0x80;
// check_song rejects any middle_c_rate above this before it is rounded into the header.
constexpr uint32_t it_max_c5_speed = 0x7FFFF;

constexpr std::size_t it_pattern_header_size = 8;
// Each event starts with a channel byte. Because it has this bit set, a fresh mask byte always
// follows, so the packed data never reuses a previous mask.
constexpr unsigned it_channel_has_mask = 0x80;
constexpr unsigned it_has_note = 1, it_has_instrument = 2, it_has_volume = 4, it_has_command = 8;
constexpr unsigned it_note_off = 255;
// Middle C (48) is written as 60, and highest_note (95) as 107.
constexpr int it_middle_c_offset = 12;  // IT's C-5 is our middle C (48)

// Commands are letters: A = 1, B = 2, ...
constexpr unsigned it_cmd(char letter) { return static_cast<unsigned>(letter - 'A' + 1); }

// OpenMPT's closing block: "228", a 4-byte name length, the name, then a minimal entry table.
constexpr uint8_t mptm_block[] = {'2', '2', '8', 0x04, 'm', 'p', 't', 'm', 0x01, 0x00, 0x00, 0x30};
// 12 block bytes plus the 4-byte offset of the block itself, which ends the file, giving 16.
constexpr std::size_t mptm_block_size = sizeof(mptm_block) + 4;  // the block, then its offset

struct it_command {
    unsigned command;
    unsigned param;
};

// Maps one effect to an IT letter and parameter byte. Note cut and note delay share S and keep
// only the low nibble of param, so a note_cut of 3 becomes S with 0xC3. The none case yields
// command 0, but pack_pattern only calls this for cells that have an effect.
it_command it_effect(const effect &fx)
{
    const auto p = static_cast<unsigned>(fx.param) & 0xFF;
    switch (fx.kind) {
    case effect_kind::arpeggio: return {it_cmd('J'), p};
    case effect_kind::porta_up: return {it_cmd('F'), p};
    case effect_kind::porta_down: return {it_cmd('E'), p};
    case effect_kind::tone_porta: return {it_cmd('G'), p};
    case effect_kind::vibrato: return {it_cmd('H'), p};
    case effect_kind::volume_slide: return {it_cmd('D'), p};
    case effect_kind::note_cut: return {it_cmd('S'), 0xC0 | (p & 0xF)};
    case effect_kind::note_delay: return {it_cmd('S'), 0xD0 | (p & 0xF)};
    case effect_kind::set_speed: return {it_cmd('A'), p};
    case effect_kind::set_tempo: return {it_cmd('T'), p};
    case effect_kind::set_pan: return {it_cmd('X'), p};
    case effect_kind::none: break;
    }
    return {0, 0};
}

// Returns an empty string when the song fits the format, or else the message of the first rule it
// breaks. Orders are checked against the pattern count here, so write_mptm can later write each
// index as one byte.
std::string check_song(const module &m)
{
    if (m.channels < 1 || m.channels > it_max_channels) return "MPTM: channel count must be 1..64";
    if (m.orders.empty() || m.orders.size() > 255) return "MPTM: order count must be 1..255";
    if (m.patterns.empty() || m.patterns.size() > 240) return "MPTM: pattern count must be 1..240";
    if (m.instruments.empty() || m.instruments.size() > 99) return "MPTM: instrument count must be 1..99";
    if (m.speed < 1 || m.speed > 31) return "MPTM: speed must be 1..31";
    if (m.tempo < 32 || m.tempo > 255) return "MPTM: tempo must be 32..255";
    for (int index : m.orders)
        if (index < 0 || index >= static_cast<int>(m.patterns.size())) return "MPTM: order refers to a missing pattern";
    for (const pattern &p : m.patterns) {
        if (p.channels() != m.channels) return "MPTM: pattern channel count differs from the song's";
        if (p.rows() < 1 || p.rows() > it_max_rows || p.rows() * p.channels() > it_max_cells)
            return "MPTM: pattern too large";
        for (int r = 0; r < p.rows(); ++r)
            for (int c = 0; c < p.channels(); ++c) {
                const cell &x = p.at(r, c);
                // Notes must lie in 0..95 unless they are the no_note or key_off markers.
                if (x.note != no_note && x.note != key_off && (x.note < 0 || x.note > highest_note))
                    return "MPTM: note out of range";
                // Instrument 0 is allowed because it means "keep the channel's instrument".
                if (x.instrument < 0 || x.instrument > static_cast<int>(m.instruments.size()))
                    return "MPTM: cell refers to a missing instrument";
                // Only the upper bound is checked: a negative volume passes, and pack_pattern
                // treats it as no volume.
                if (x.volume > 64) return "MPTM: volume above 64";
            }
    }
    for (const instrument &ins : m.instruments) {
        const sample &s = ins.smp;
        if (s.data.empty()) return "MPTM: instrument '" + ins.name + "' has no sample data";
        if (ins.volume_env.points.size() > static_cast<std::size_t>(it_envelope_nodes)) return "MPTM: envelope has more than 25 nodes";
        // The loop end is exclusive, so for a 1000-frame sample a loop starting at 200 may be at
        // most 800 frames long.
        if (s.loop != loop_kind::none && (s.loop_length == 0 || s.loop_start + s.loop_length > s.data.size()))
            return "MPTM: loop of '" + ins.name + "' lies outside its sample";
        if (s.middle_c_rate < 1 || s.middle_c_rate > it_max_c5_speed) return "MPTM: sample rate out of range";
    }
    return {};
}

// Packs rows into IT's event stream. Each non-empty cell becomes a channel byte, a mask, then the
// flagged fields in the order note, instrument, volume, command, and a zero closes each row. For
// example, note 48 with instrument 3 on channel 2 gives 0x82, 0x03, 60, 3.
std::vector<uint8_t> pack_pattern(const pattern &p)
{
    byte_writer w;
    for (int r = 0; r < p.rows(); ++r) {
        for (int c = 0; c < p.channels(); ++c) {
            const cell &x = p.at(r, c);
            unsigned mask = 0;
            if (x.note != no_note) mask |= it_has_note;
            if (x.instrument > 0) mask |= it_has_instrument;
            if (x.volume >= 0) mask |= it_has_volume;
            if (x.fx.kind != effect_kind::none) mask |= it_has_command;
            // Empty cells emit nothing, so a silent row costs only its closing zero byte.
            if (mask == 0) continue;
            w.put_u8(static_cast<unsigned>(c + 1) | it_channel_has_mask);
            w.put_u8(mask);
            if (mask & it_has_note) w.put_u8(x.note == key_off ? it_note_off : static_cast<unsigned>(x.note + it_middle_c_offset));
            if (mask & it_has_instrument) w.put_u8(static_cast<unsigned>(x.instrument));
            if (mask & it_has_volume) w.put_u8(static_cast<unsigned>(x.volume));
            if (mask & it_has_command) {
                const it_command cmd = it_effect(x.fx);
                w.put_u8(cmd.command);
                w.put_u8(cmd.param);
            }
        }
        w.put_u8(0);  // end of row
    }
    return w.take();
}

void put_volume_envelope(byte_writer &w, const envelope &env)
{
    unsigned flags = 0;
    if (!env.points.empty()) flags |= it_envelope_on;
    if (env.sustain >= 0) flags |= it_envelope_sustain;
    // With no sustain the sustain bytes are 0, but the sustain flag stays off so they are ignored.
    const unsigned sustain = env.sustain >= 0 ? static_cast<unsigned>(env.sustain) : 0;
    w.put_u8(flags);
    w.put_u8(static_cast<unsigned>(env.points.size()));
    w.put_u8(0);  // loop begin, loop end
    w.put_u8(0);
    // Setting the sustain loop's begin and end to the same node holds the envelope at that point
    // until a key off.
    w.put_u8(sustain);  // sustain loop begin and end: one held point
    w.put_u8(sustain);
    // Unused nodes are zero-filled, so the block is always it_envelope_size bytes whatever the
    // point count.
    for (int i = 0; i < it_envelope_nodes; ++i) {
        const bool used = i < static_cast<int>(env.points.size());
        w.put_u8(used ? static_cast<unsigned>(env.points[i].value) : 0);
        w.put_u16(used ? static_cast<unsigned>(env.points[i].tick) : 0);
    }
    w.put_u8(0);
}

void put_empty_envelope(byte_writer &w)
{
    w.put_zeros(it_envelope_size);
}

void put_instrument(byte_writer &w, const instrument &ins, int sample_number)
{
    // The starting position lets the final padding bring the record to exactly 554 bytes.
    const std::size_t start = w.size();
    w.put_text(it_instrument_magic, it_instrument_magic.size());
    w.put_text(ins.name, it_filename_width);
    w.put_u8(0);
    w.put_u8(it_nna_cut);
    w.put_u8(0);  // duplicate check type: off
    w.put_u8(0);  // duplicate check action
    // Converts the XM-unit fadeout to IT units, capped at 256.
    w.put_u16(std::min(static_cast<unsigned>(ins.fadeout / it_fadeout_divisor), it_max_fadeout));
    w.put_u8(0);  // pitch-pan separation
    w.put_u8(60); // pitch-pan centre
    w.put_u8(it_instrument_volume);
    // Centre pan with the 0x80 bit, so the instrument applies no default pan.
    w.put_u8(it_pan_centre | it_no_default_pan);
    w.put_u8(0);  // random volume, random pan
    w.put_u8(0);
    w.put_u16(mptm_created_with);
    w.put_u8(1);  // sample count (instrument files only)
    w.put_u8(0);
    w.put_text(ins.name, it_name_width);
    w.put_u8(0);  // filter cutoff, resonance: off
    w.put_u8(0);
    w.put_u8(0);  // MIDI channel, program, bank
    w.put_u8(0);
    w.put_u16(0);
    // Every one of the 120 keys plays itself on the instrument's single sample, with no
    // transposition.
    for (int note = 0; note < it_keyboard_notes; ++note) {
        w.put_u8(static_cast<unsigned>(note));
        w.put_u8(static_cast<unsigned>(sample_number));
    }
    put_volume_envelope(w, ins.volume_env);
    put_empty_envelope(w);  // panning
    put_empty_envelope(w);  // pitch
    w.put_zeros(it_instrument_size - (w.size() - start));
}

// Writes an 80-byte sample header. data_offset is the absolute file position of this sample's
// frames, worked out in write_mptm before anything is written.
void put_sample_header(byte_writer &w, const sample &s, uint32_t data_offset)
{
    unsigned flags = it_sample_data | it_sample_16bit;
    if (s.loop != loop_kind::none) flags |= it_sample_loop;
    if (s.loop == loop_kind::ping_pong) flags |= it_sample_ping_pong;
    const bool looped = s.loop != loop_kind::none;
    w.put_text(it_sample_magic, it_sample_magic.size());
    w.put_text(s.name, it_filename_width);
    w.put_u8(0);
    w.put_u8(64);  // sample global volume
    w.put_u8(flags);
    w.put_u8(static_cast<unsigned>(s.volume));
    w.put_text(s.name, it_name_width);
    w.put_u8(it_convert_signed);
    // Scales pan 0..255 to IT's 0..64, so 128 becomes 32 and 255 becomes 64.
    w.put_u8(it_use_pan | static_cast<unsigned>(s.pan * 64 / 255));
    w.put_u32(static_cast<uint32_t>(s.data.size()));
    w.put_u32(looped ? s.loop_start : 0);
    // The loop end is written as start plus length, one past the last looped frame.
    w.put_u32(looped ? s.loop_start + s.loop_length : 0);
    w.put_u32(static_cast<uint32_t>(std::lround(s.middle_c_rate)));
    w.put_u32(0);  // sustain loop begin, end
    w.put_u32(0);
    w.put_u32(data_offset);
    const bool vibrato = s.vibrato_depth > 0;
    w.put_u8(vibrato ? static_cast<unsigned>(s.vibrato_rate) : 0);      // speed
    // IT's depth is written as twice the model's value, so 15 becomes 30.
    w.put_u8(vibrato ? static_cast<unsigned>(s.vibrato_depth * 2) : 0); // depth
    w.put_u8(vibrato ? 255 : 0);                                        // sweep: at once
    w.put_u8(0);                                                        // sine
}

} // namespace

// Works in two passes: it first places every block by arithmetic, then writes the blocks in that
// order, and finally checks the length against the plan.
write_result write_mptm(const module &m)
{
    // If the song fails a check, the result has no bytes, only the message.
    if (std::string problem = check_song(m); !problem.empty()) return {{}, problem};

    std::vector<std::vector<uint8_t>> packed;
    // Patterns are packed first because their sizes decide where the patterns and sample data
    // land.
    for (const pattern &p : m.patterns) packed.push_back(pack_pattern(p));

    const std::size_t orders = m.orders.size() + 1;  // with the end marker
    const std::size_t instruments = m.instruments.size();
    const std::size_t patterns = m.patterns.size();
    // The header, the order bytes, then one 4-byte offset for each instrument, sample header and
    // pattern. With 10 orders, 9 instruments and 10 patterns this is 192 + 11 + 112 = 315.
    // Instruments then start at 315, sample headers at 5301 and patterns at 6021.
    const std::size_t tables = it_header_size + orders + 4 * (2 * instruments + patterns);
    const std::size_t first_instrument = tables;
    const std::size_t first_sample = first_instrument + instruments * it_instrument_size;
    const std::size_t first_pattern = first_sample + instruments * it_sample_header_size;
    std::vector<std::size_t> pattern_at;
    std::size_t at = first_pattern;
    for (const std::vector<uint8_t> &data : packed) {
        pattern_at.push_back(at);
        // Each pattern takes an 8-byte header plus its packed bytes.
        at += it_pattern_header_size + data.size();
    }
    std::vector<std::size_t> data_at;
    for (const instrument &ins : m.instruments) {
        data_at.push_back(at);
        // Each 16-bit frame takes two bytes.
        at += 2 * ins.smp.data.size();
    }
    const std::size_t block_at = at;

    byte_writer w;
    w.put_text(it_magic, it_magic.size());
    w.put_text(m.title, it_song_name_width - 1);
    w.put_u8(0);
    w.put_u8(it_highlight_beat);
    w.put_u8(it_highlight_bar);
    w.put_u16(static_cast<unsigned>(orders));
    w.put_u16(static_cast<unsigned>(instruments));
    // The sample count equals the instrument count because each instrument owns exactly one
    // sample.
    w.put_u16(static_cast<unsigned>(instruments));  // one sample per instrument
    w.put_u16(static_cast<unsigned>(patterns));
    w.put_u16(mptm_created_with);
    w.put_u16(mptm_compatible_with);
    w.put_u16(it_flag_stereo | it_flag_instruments | it_flag_linear);
    w.put_u16(0);  // special: no message, no embedded MIDI configuration
    w.put_u8(it_global_volume);
    w.put_u8(it_mix_volume);
    w.put_u8(static_cast<unsigned>(m.speed));
    w.put_u8(static_cast<unsigned>(m.tempo));
    w.put_u8(it_separation);
    w.put_u8(0);   // pitch wheel depth
    w.put_u16(0);  // message length
    w.put_u32(0);  // message offset
    w.put_u32(0);  // reserved
    for (std::size_t c = 0; c < it_channel_slots; ++c)
        w.put_u8(static_cast<int>(c) < m.channels ? it_pan_centre : it_pan_centre | it_channel_disabled);
    for (std::size_t c = 0; c < it_channel_slots; ++c) w.put_u8(it_channel_volume);
    for (int index : m.orders) w.put_u8(static_cast<unsigned>(index));
    // The end marker is included in the order count written above.
    w.put_u8(it_order_end);
    for (std::size_t i = 0; i < instruments; ++i) w.put_u32(static_cast<uint32_t>(first_instrument + i * it_instrument_size));
    for (std::size_t i = 0; i < instruments; ++i) w.put_u32(static_cast<uint32_t>(first_sample + i * it_sample_header_size));
    for (std::size_t offset : pattern_at) w.put_u32(static_cast<uint32_t>(offset));

    // Instrument i uses sample i + 1, matching the order in which the sample headers follow.
    for (std::size_t i = 0; i < instruments; ++i) put_instrument(w, m.instruments[i], static_cast<int>(i + 1));
    for (std::size_t i = 0; i < instruments; ++i) put_sample_header(w, m.instruments[i].smp, static_cast<uint32_t>(data_at[i]));
    for (std::size_t i = 0; i < patterns; ++i) {
        w.put_u16(static_cast<unsigned>(packed[i].size()));
        w.put_u16(static_cast<unsigned>(m.patterns[i].rows()));
        w.put_u32(0);  // reserved
        w.put_bytes(packed[i]);
    }
    for (const instrument &ins : m.instruments)
        for (int16_t v : ins.smp.data) w.put_u16(static_cast<uint16_t>(v));
    for (uint8_t b : mptm_block) w.put_u8(b);
    w.put_u32(static_cast<uint32_t>(block_at));

    // Catches any field whose written size differs from the sizes the offsets were computed from.
    if (w.size() != block_at + mptm_block_size) return {{}, "MPTM: internal error, file length differs from the format's arithmetic"};
    return {w.take(), {}};
}

} // namespace music
