// song_last_light_over_quorvane.cpp -- "Last Light Over Quorvane": the up-tempo finale, D major, 150 BPM
#include "instruments.h"
#include "songs.h"
#include "track.h"

namespace music::songs {
namespace {

// Both the module header and kit::song_timing read these constants, so the instruments are built
// for the same speed and tempo that the module plays at.
constexpr int speed = 6;
constexpr int tempo = 150;
// Every pattern is 64 rows long. The loop in harmony_line and the outro's row offsets of 32, 48
// and 56 all fit inside this length.
constexpr int rows = 64;

// The enumerator order sets each channel's column in a pattern. channel_count ends the list and
// sizes both fresh() and m.channels, so any new channel must go before it.
enum channel {
    kick_ch, clap_ch, hat_ch, open_hat_ch, bass_ch, arp_ch, pad_a, pad_b, pad_c, lead_ch, harmony_ch, crash_ch,
    channel_count
};
// Numbering starts at 1 and follows the same order as the m.instruments list in
// last_light_over_quorvane. Reordering one without the other pairs notes with the wrong sound.
enum instrument_number { kick_in = 1, clap_in, hat_in, open_hat_in, bass_in, arp_in, pad_in, lead_in, crash_in, snare_in };

// Each string names four chords. harmony_line picks chord (row / track::rows_per_bar) modulo the
// chord count.
const char *const rise_chords = "D A Bm G";
const char *const lift_chords = "G A F#m Bm";
const char *const peak_chords = "Em G A A";
const char *const final_chords = "G A D D";

// Each step string has sixteen characters.
const char *const four_floor = "X...X...X...X...";
const char *const claps = "....X.......X...";
const char *const hats = "x.x.x.x.x.x.x.x.";
const char *const open_hats = "..o...o...o...o.";
const char *const octave_bass = "r.o.r.o.r.o.r.o.";

// There are 32 tokens in four groups of eight. Passed to track::line with a step of 2, 32 × 2 = 64
// rows, which is exactly one pattern.
const char *const anthem =
    "f#5 . . . e5 . d5 .   e5 . . . c#5 . a4 .   d5 . f#5 . b5 . a5 .   g5 . . . f#5 . e5 .";
const char *const anthem_lift =
    "d5 . . . b4 . d5 .   e5 . . . f#5 . e5 .   c#5 . . . d5 . e5 .   f#5 . . . . . - .";
const char *const anthem_peak =
    "g5 . f#5 . e5 . g5 .   b5 . a5 . g5 . f#5 .   e5 . f#5 . a5 . . .   a5 . b5 . c#6 . . .";

// Every section reassigns p to a fresh, empty pattern, so nothing from the previous section
// carries over.
pattern fresh() { return pattern(rows, channel_count); }

// The kick and closed hats are written in every case. full adds the claps and open hats on their
// own channels.
void drums(pattern &p, bool full)
{
    track::hits(p, kick_ch, kick_in, four_floor);
    track::hits(p, hat_ch, hat_in, hats);
    if (full) {
        track::hits(p, clap_ch, clap_in, claps);
        track::hits(p, open_hat_ch, open_hat_in, open_hats);
    }
}

// The bass is written on every call, rooted at d2. The arpeggio and the three pad channels are
// optional, and all parts share one parsed progression.
void harmony(pattern &p, const char *names, bool arp, bool pads)
{
    const auto prog = track::progression(names);
    track::bass(p, bass_ch, bass_in, prog, track::note("d2"), octave_bass);
    if (arp) track::arpeggio(p, arp_ch, arp_in, prog, track::note("d4"), "0123210123432101", 1, 30);
    if (pads) track::chords(p, {pad_a, pad_b, pad_c}, pad_in, prog, track::note("f#3"), 28);
}

// The melody again a diatonic third or so below: each note moved to the chord tone under it.
void harmony_line(pattern &p, const char *names)
{
    const auto prog = track::progression(names);
    // The loop reads the lead column, so callers must run track::line on lead_ch before calling
    // this.
    for (int r = 0; r < rows; ++r) {
        const cell &lead = p.at(r, lead_ch);
        // A key-off in the lead is mirrored so that the harmony stops with it. Cells whose note is
        // negative are then skipped.
        if (lead.note == key_off) p.at(r, harmony_ch).note = key_off;
        if (lead.note < 0) continue;
        // The bar number picks the chord, and the modulo wraps the progression if there are more
        // bars than chords.
        const track::chord &c = prog[static_cast<std::size_t>(r / track::rows_per_bar) % prog.size()];
        // Start three semitones under the lead, then step down until chord_tone returns a pitch
        // strictly below the lead note. This way the harmony never doubles or crosses the melody.
        int below = lead.note - 3;
        while (track::chord_tone(c, 0, below) >= lead.note) --below;
        // The harmony uses the lead's own instrument at volume 28.
        track::put(p, r, harmony_ch, track::chord_tone(c, 0, below), lead_in, 28);
    }
}

// The crash is written at row 0 unless another row is given, and middle_c is its pitch.
void crash(pattern &p, int row = 0) { track::put(p, row, crash_ch, middle_c, crash_in); }

} // namespace

module last_light_over_quorvane()
{
    // Every instrument below is built from this one timing value.
    const kit::timing t = kit::song_timing(speed, tempo);
    module m;
    m.title = "Last Light Over Quorvane";
    m.channels = channel_count;
    m.speed = speed;
    m.tempo = tempo;
    // Only these fields are set. The other kick_shape fields keep their defaults.
    kit::kick_shape k;
    k.start_hz = 200;
    k.end_hz = 52;
    k.amp_tau = 0.13;
    k.length = 0.34;
    // The position in this list is the instrument number from instrument_number, starting at 1.
    m.instruments = {
        kit::kick(t, k, 71),
        kit::clap(t, 72),
        kit::hat(t, 0.018, 0.4, 73),
        kit::hat(t, 0.12, 0.4, 74),
        kit::saw_bass(t, 5, 0.05),
        kit::pluck(t, 7000, 75),
        kit::saw_pad(t, 0.1, 0.5, 6),
        kit::saw_lead(t, 8),
        kit::crash(t, 76),
        kit::snare(t, kit::snare_shape{}, 77),
    };
    // These indices match the order of the push_back calls below. m.orders refers to patterns by
    // them, so any new pattern needs an enumerator in the same position.
    enum { intro, intro_arp, rise, rise_lead, lift, peak, breath, build, lift_return, finale, outro };

    pattern p = fresh();  // intro: kick, hats and bass
    drums(p, false);
    harmony(p, rise_chords, false, false);
    m.patterns.push_back(p);

    p = fresh();  // the arpeggio
    drums(p, false);
    harmony(p, rise_chords, true, false);
    // The snare sound is written on the clap channel, at the same 48 and 16 offsets used as start
    // and length elsewhere. This places the roll in the pattern's last sixteen rows.
    track::hits(p, clap_ch, snare_in, "x.x.x.x.XxXxXXXX", 48, 16);
    m.patterns.push_back(p);

    p = fresh();  // rise: full groove and pads
    drums(p, true);
    crash(p);
    harmony(p, rise_chords, true, true);
    m.patterns.push_back(p);

    p = fresh();  // the anthem
    drums(p, true);
    harmony(p, rise_chords, true, true);
    track::line(p, lead_ch, lead_in, 2, anthem);
    m.patterns.push_back(p);

    p = fresh();  // lift
    drums(p, true);
    crash(p);
    harmony(p, lift_chords, true, true);
    track::line(p, lead_ch, lead_in, 2, anthem_lift);
    // This is called after track::line, because harmony_line derives its notes from the lead
    // column.
    harmony_line(p, lift_chords);
    m.patterns.push_back(p);

    p = fresh();  // peak
    drums(p, true);
    crash(p);
    harmony(p, peak_chords, true, true);
    track::line(p, lead_ch, lead_in, 2, anthem_peak);
    harmony_line(p, peak_chords);
    m.patterns.push_back(p);

    p = fresh();  // breath: kick and pads only
    track::hits(p, kick_ch, kick_in, "x...o...x...o...");
    harmony(p, lift_chords, false, true);
    // harmony offers no flag to skip the bass, so its column is cleared afterwards.
    for (int r = 0; r < rows; ++r) p.at(r, bass_ch) = cell{};
    // The pluck instrument plays on the lead channel here. There are 16 tokens at a step of 4, so
    // 16 × 4 = 64 rows.
    track::line(p, lead_ch, arp_in, 4, "d5 . f#5 . e5 . . .   c#5 . e5 . b4 . d5 .");
    m.patterns.push_back(p);

    p = fresh();  // build back up with a snare roll
    drums(p, false);
    harmony(p, lift_chords, true, true);
    // The 48-step roll starts at row 16, and 16 + 48 = 64, so it runs to the end of the pattern.
    track::hits(p, clap_ch, snare_in, "x...x...x...x...x.x.x.x.x.x.x.x.xxxxxxxxXXXXXXXX", 16, 48);
    m.patterns.push_back(p);

    p = fresh();  // the anthem returns over the opening chords
    drums(p, true);
    crash(p);
    harmony(p, rise_chords, true, true);
    track::line(p, lead_ch, lead_in, 2, anthem);
    harmony_line(p, rise_chords);
    m.patterns.push_back(p);

    p = fresh();  // finale
    drums(p, true);
    crash(p);
    harmony(p, final_chords, true, true);
    track::line(p, lead_ch, lead_in, 2, anthem_lift);
    harmony_line(p, final_chords);
    m.patterns.push_back(p);

    p = fresh();  // outro: one last D major, ringing out
    // Four-on-the-floor runs for the first 32 rows, then a sparser bar follows from row 32. Rows
    // 48 to 63 have no kick.
    track::hits(p, kick_ch, kick_in, four_floor, 0, 32);
    track::hits(p, kick_ch, kick_in, "X...o...o...o...", 32, 16);
    track::hits(p, hat_ch, hat_in, hats, 0, 32);
    crash(p);
    track::chords(p, {pad_a, pad_b, pad_c}, pad_in, track::progression("D D D D"), track::note("f#3"), 32, 32);
    track::put(p, 0, bass_ch, track::note("d2"), bass_in);
    track::put(p, 32, bass_ch, track::note("d2"), bass_in);
    // There are four tokens at a step of 16, so the single d5 at row 0 spans the whole pattern.
    track::line(p, lead_ch, lead_in, 16, "d5 . . .");
    // A key-off at row 56 ends the pads, bass and lead eight rows before the pattern ends.
    for (int c : {pad_a, pad_b, pad_c, bass_ch, lead_ch}) p.at(56, c).note = key_off;
    m.patterns.push_back(p);

    // There are twelve entries for eleven patterns. Orders index into m.patterns, so the peak
    // plays twice without being stored twice.
    m.orders = {intro, intro_arp, rise, rise_lead, lift, peak, breath, build, peak, lift_return, finale, outro};  // the peak twice
    return m;
}

} // namespace music::songs
