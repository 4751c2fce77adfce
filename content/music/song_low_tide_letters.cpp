// song_low_tide_letters.cpp -- "Low Tide Letters": a melancholic lead melody in E minor, 92 BPM
#include "instruments.h"
#include "songs.h"
#include "track.h"

namespace music::songs {
namespace {

// song_timing and the module header both use these constants, which keeps them in step.
constexpr int speed = 6;
constexpr int tempo = 92;
// Every pattern is 64 rows long. strings_under and the outro's clearing loop from row 52 depend on
// this.
constexpr int rows = 64;

// channel_count must stay last, because it sizes both fresh() and m.channels.
enum channel { kick_ch, snare_ch, hat_ch, bass_ch, keys_a, keys_b, keys_c, lead_ch, strings_ch, channel_count };
// The numbering starts at 1 and follows the order of m.instruments below.
enum instrument_number { kick_in = 1, snare_in, hat_in, bass_in, keys_in, lead_in, strings_in };

const char *const verse_chords = "Em C G D";
const char *const chorus_chords = "Am Em C B7";
const char *const end_chords = "C D Em Em";

// soft_kick is used for full drums and pulse_kick for the sparse version.
const char *const soft_kick = "X.......X.x.....";
const char *const pulse_kick = "X...o...X...o...";
const char *const rim = "....x.......x...";
const char *const brush = "..g...g...g...gg";
const char *const bass_rhythm = "r.......r..r....";

// The letters: long notes that sigh downward, a token every two rows.
const char *const verse_line =
    "b4 . . . . . a4 g4   e4 . . . . . . .   d5 . . . b4 . a4 .   f#4 . . . . . - .";
// There are 32 tokens at two rows each, which fills the whole 64-row pattern.
const char *const verse_reply =
    "g4 . a4 . b4 . . e5   d5 . . c5 b4 . . .   a4 . b4 . d5 . . c5   b4 . . a4 f#4 . - .";
const char *const chorus_line =
    "c5 . . . b4 . a4 .   g4 . . . . . e4 .   e5 . . . d5 . c5 .   d#5 . . . . . - .";
const char *const last_line =
    "e5 . . . d5 . b4 .   f#5 . . . e5 . d5 .   g4 . . . f#4 . . .   e4 . . . . . - .";

pattern fresh() { return pattern(rows, channel_count); }

void keys(pattern &p, const char *names)
{
    const auto prog = track::progression(names);
    std::vector<track::chord> halves;  // the keys strike each bar's chord twice
    // Each chord is inserted twice, so a four-chord string becomes eight entries for
    // struck_chords.
    for (const track::chord &c : prog) halves.insert(halves.end(), 2, c);
    track::struck_chords(p, {keys_a, keys_b, keys_c}, keys_in, halves, track::note("g3"), 40, 8);
    // The bass takes the undoubled progression and follows bass_rhythm.
    track::bass(p, bass_ch, bass_in, prog, track::note("e2"), bass_rhythm);
}

void drums(pattern &p, bool full)
{
    // The rim and brush only play with full drums.
    track::hits(p, kick_ch, kick_in, full ? soft_kick : pulse_kick);
    if (full) {
        track::hits(p, snare_ch, snare_in, rim);
        track::hits(p, hat_ch, hat_in, brush);
    }
}

// Strings double the lead an octave below, quiet, for the chorus.
void strings_under(pattern &p)
{
    // The loop reads lead_ch, so it must run after track::line has written the lead.
    for (int r = 0; r < rows; ++r) {
        const cell &lead = p.at(r, lead_ch);
        // Only notes of 12 or more are doubled, which keeps note − 12 non-negative. For example, a
        // lead note of 60 becomes 48 at volume 24.
        if (lead.note >= 12) track::put(p, r, strings_ch, lead.note - 12, strings_in, 24);
        else if (lead.note == key_off) p.at(r, strings_ch).note = key_off;
    }
}

} // namespace

module low_tide_letters()
{
    const kit::timing t = kit::song_timing(speed, tempo);
    module m;
    m.title = "Low Tide Letters";
    m.channels = channel_count;
    m.speed = speed;
    m.tempo = tempo;
    // A lower, softer kick than the other songs use: 120 Hz falling to 46 Hz, with extra drive and
    // a peak of 0.8.
    kit::kick_shape k;
    k.start_hz = 120;
    k.end_hz = 46;
    k.amp_tau = 0.15;
    k.click = 0.15;
    k.drive = 1.3;
    k.peak = 0.8;
    kit::snare_shape s;
    s.tone_hz = 330;
    s.tone_tau = 0.02;
    s.noise_tau = 0.05;
    s.noise_level = 0.5;
    s.length = 0.2;
    s.peak = 0.6;
    // The list order gives the instrument numbers used in instrument_number.
    m.instruments = {
        kit::kick(t, k, 51),
        kit::snare(t, s, 52),
        kit::shaker(t, 53),
        kit::sub_bass(t),
        kit::electric_piano(t),
        kit::soft_lead(t),
        kit::strings(t, 0.25, 0.6),
    };
    // The enumerators must match the push_back order, because m.orders uses them as pattern
    // indices.
    enum { intro, verse_a, verse_b, chorus, verse_c, bridge, chorus_last, outro };

    pattern p = fresh();  // intro: the keys alone with a soft pulse
    drums(p, false);
    keys(p, verse_chords);
    // keys() always writes the bass, so the intro clears the bass column to leave the keys alone.
    for (int r = 0; r < rows; ++r) p.at(r, bass_ch) = cell{};
    m.patterns.push_back(p);

    p = fresh();  // first verse
    drums(p, true);
    keys(p, verse_chords);
    track::line(p, lead_ch, lead_in, 2, verse_line);
    m.patterns.push_back(p);

    p = fresh();  // the reply
    drums(p, true);
    keys(p, verse_chords);
    track::line(p, lead_ch, lead_in, 2, verse_reply);
    m.patterns.push_back(p);

    p = fresh();  // chorus: strings under the lead
    drums(p, true);
    keys(p, chorus_chords);
    track::line(p, lead_ch, lead_in, 2, chorus_line);
    strings_under(p);
    m.patterns.push_back(p);

    p = fresh();  // the verse again, with strings
    drums(p, true);
    keys(p, verse_chords);
    // This section reuses verse_reply rather than verse_line, with the strings doubling it.
    track::line(p, lead_ch, lead_in, 2, verse_reply);
    strings_under(p);
    m.patterns.push_back(p);

    p = fresh();  // bridge: strings carry the tune, drums drop to the pulse
    drums(p, false);
    keys(p, chorus_chords);
    // The strings play the chorus melody directly, at pitch, instead of an octave under the lead.
    track::line(p, strings_ch, strings_in, 2, chorus_line);
    for (int r = 0; r < rows; ++r)
        if (p.at(r, strings_ch).note >= 0) p.at(r, strings_ch).volume = 40;
    m.patterns.push_back(p);

    p = fresh();  // last chorus
    drums(p, true);
    keys(p, chorus_chords);
    track::line(p, lead_ch, lead_in, 2, chorus_line);
    strings_under(p);
    m.patterns.push_back(p);

    p = fresh();  // outro: the last letter, resolving to E minor
    drums(p, true);
    keys(p, end_chords);
    track::line(p, lead_ch, lead_in, 2, last_line);
    strings_under(p);
    // The snare and hat are cleared from row 52 to the end, leaving only the kick for the last
    // twelve rows.
    for (int r = 52; r < rows; ++r) {
        p.at(r, snare_ch) = cell{};
        p.at(r, hat_ch) = cell{};
    }
    m.patterns.push_back(p);

    // Each pattern plays once, in the order it was built.
    m.orders = {intro, verse_a, verse_b, chorus, verse_c, bridge, chorus_last, outro};
    return m;
}

} // namespace music::songs
