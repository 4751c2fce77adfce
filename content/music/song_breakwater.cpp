// song_breakwater.cpp -- "Breakwater": a breakbeat in F minor, 136 BPM
#include "instruments.h"
#include "songs.h"
#include "track.h"

namespace music::songs {
namespace {

constexpr int speed = 6;
// At speed 6 a tick lasts 2.5 / 136 ≈ 0.0184 s and a row about 0.110 s, so the ten 64-row patterns
// run about 70.6 s.
constexpr int tempo = 136;
constexpr int rows = 64;

// The break's kick and snare share channel 1, so voice 0 is hit on (nearly) every beat.
enum channel { break_ch, ghost_ch, hat_ch, bass_ch, stab_ch, pad_a, pad_b, pad_c, lead_ch, crash_ch, channel_count };
// The numbers are 1-based positions in the list assigned to m.instruments below. Reordering either
// the enum or that list makes cells play the wrong sound.
enum instrument_number { kick_in = 1, snare_in, hat_in, open_hat_in, bass_in, stab_in, pad_in, lead_in, crash_in };

const char *const main_chords = "Fm Db Eb Cm";
const char *const lift_chords = "Fm Ab Eb Db";
const char *const drop_chords = "Db Eb Fm Fm";

// One bar of the break, a character a row: K kick, S snare, k soft kick, s soft snare.
const char *const break_a = "K......K..K.S...";
const char *const break_b = "K.....K...K.S..s";
const char *const break_c = "K...S..K.KK.S.s.";
const char *const ghosts = "..g....g.g...g.g";
const char *const hats = "x.o.x.o.x.o.x.oo";
const char *const bass_rhythm = "r......r..r.f...";

const char *const hook =
    "c5 . . . . . ab4 .   bb4 . . . . . g4 .   ab4 . . . bb4 . c5 .   . . eb5 . . . c5 .";
const char *const lift =
    "f5 . . . eb5 . c5 .   eb5 . . . c5 . ab4 .   bb4 . . . g4 . bb4 .   ab4 . . . . . - .";

// Each section starts from a blank pattern with every channel of the song.
pattern fresh() { return pattern(rows, channel_count); }

// Writes the break for four bars from per-bar strings, two instruments on one channel.
void drum_break(pattern &p, const char *const bars[4])
{
    for (int bar = 0; bar < 4; ++bar)
        for (int i = 0; i < track::rows_per_bar; ++i) {
            const int row = bar * track::rows_per_bar + i;
            switch (bars[bar][i]) {
            case 'K': track::put(p, row, break_ch, middle_c, kick_in, 64); break;
            case 'k': track::put(p, row, break_ch, middle_c, kick_in, 40); break;
            case 'S': track::put(p, row, break_ch, middle_c, snare_in, 64); break;
            case 's': track::put(p, row, break_ch, middle_c, snare_in, 36); break;
            default: break;
            }
        }
}

// The variation reorders the bars of the same three breaks. The open hats are placed after the
// pattern hats, on rows 14 and 46.
void full_break(pattern &p, bool variation)
{
    const char *const plain[4] = {break_a, break_b, break_a, break_c};
    const char *const varied[4] = {break_a, break_c, break_b, break_c};
    drum_break(p, variation ? varied : plain);
    track::hits(p, ghost_ch, snare_in, ghosts);
    track::hits(p, hat_ch, hat_in, hats);
    track::put(p, 14, hat_ch, middle_c, open_hat_in, 34);
    track::put(p, 46, hat_ch, middle_c, open_hat_in, 34);
}

// The bass always plays. The stabs and pads are optional, so sections can thin out the harmony.
void harmony(pattern &p, const char *names, bool stabs, bool pads)
{
    const auto prog = track::progression(names);
    track::bass(p, bass_ch, bass_in, prog, track::note("f1"), bass_rhythm);
    if (stabs) track::arpeggio(p, stab_ch, stab_in, prog, track::note("c4"), "2.....1...2.0...", 1, 34);
    if (pads) track::chords(p, {pad_a, pad_b, pad_c}, pad_in, prog, track::note("f3"), 26);
}

} // namespace

module breakwater()
{
    // The instruments' envelopes are counted in ticks of this same speed and tempo, so they must
    // be built from the song's own clock.
    const kit::timing t = kit::song_timing(speed, tempo);
    module m;
    m.title = "Breakwater";
    m.channels = channel_count;
    m.speed = speed;
    m.tempo = tempo;
    kit::kick_shape k;
    k.start_hz = 150;
    k.end_hz = 52;
    k.amp_tau = 0.12;
    k.length = 0.32;
    kit::snare_shape s;
    s.tone_hz = 210;
    s.noise_tau = 0.09;
    s.length = 0.26;
    // The list order must match instrument_number: kick 1 through crash 9.
    m.instruments = {
        kit::kick(t, k, 41),
        kit::snare(t, s, 42),
        kit::hat(t, 0.02, 0.45, 43),
        kit::hat(t, 0.14, 0.4, 44),
        kit::saw_bass(t, 3, 0.05),
        kit::pluck(t, 6500, 45),
        kit::strings(t, 0.3, 0.8),
        kit::saw_lead(t, 5),
        kit::crash(t, 46),
    };
    // The names follow the order in which patterns are pushed below, so the order list at the end
    // plays each pattern once.
    enum { intro, intro_bass, groove, hook_a, hook_b, breakdown, build, lift_a, lift_b, outro };

    pattern p = fresh();  // intro: the break with pads only
    full_break(p, false);
    track::chords(p, {pad_a, pad_b, pad_c}, pad_in, track::progression(main_chords), track::note("f3"), 26);
    m.patterns.push_back(p);

    p = fresh();  // the bass enters
    full_break(p, true);
    harmony(p, main_chords, false, true);
    m.patterns.push_back(p);

    p = fresh();  // stabs
    full_break(p, false);
    track::put(p, 0, crash_ch, middle_c, crash_in);
    harmony(p, main_chords, true, true);
    m.patterns.push_back(p);

    p = fresh();  // the hook
    full_break(p, false);
    harmony(p, main_chords, true, true);
    track::line(p, lead_ch, lead_in, 2, hook);
    m.patterns.push_back(p);

    p = fresh();
    full_break(p, true);
    harmony(p, main_chords, true, true);
    track::line(p, lead_ch, lead_in, 2, hook);
    m.patterns.push_back(p);

    p = fresh();  // breakdown: kick on the beat under strings, no bass
    // With no call to harmony, the bass channel stays empty in this section.
    track::hits(p, break_ch, kick_in, "x...o...x...o...");
    track::chords(p, {pad_a, pad_b, pad_c}, pad_in, track::progression(drop_chords), track::note("f3"), 34);
    track::arpeggio(p, stab_ch, stab_in, track::progression(drop_chords), track::note("c4"), "0.1.2.1.", 1, 26);
    m.patterns.push_back(p);

    p = fresh();  // build: the snare roll takes over the break channel's second half
    track::hits(p, break_ch, kick_in, "X...X...X...X...", 0, 32);
    track::hits(p, break_ch, snare_in, "x...x...x.x.x.x.x.x.xxxxXXXXXXXX", 32, 32);
    harmony(p, drop_chords, false, true);
    m.patterns.push_back(p);

    p = fresh();  // lift: new chords and the second tune
    full_break(p, false);
    track::put(p, 0, crash_ch, middle_c, crash_in);
    harmony(p, lift_chords, true, true);
    track::line(p, lead_ch, lead_in, 2, lift);
    m.patterns.push_back(p);

    p = fresh();  // the hook comes back over the lift
    full_break(p, true);
    harmony(p, main_chords, true, true);
    track::line(p, lead_ch, lead_in, 2, hook);
    m.patterns.push_back(p);

    p = fresh();  // outro: the break alone, then a last hit
    {
        // The last bar keeps a single kick on its first row.
        const char *const bars[4] = {break_a, break_b, break_a, "K...............",};
        drum_break(p, bars);
    }
    track::hits(p, hat_ch, hat_in, hats, 0, 48);
    track::bass(p, bass_ch, bass_in, track::progression("Fm Db Eb Fm"), track::note("f1"), bass_rhythm);
    // Clears the bass after row 48, so it stops at the final crash.
    for (int r = 49; r < rows; ++r) p.at(r, bass_ch) = cell{};
    track::put(p, 48, crash_ch, middle_c, crash_in);
    track::chords(p, {pad_a, pad_b, pad_c}, pad_in, track::progression("Fm Db Eb Fm"), track::note("f3"), 26);
    // The key off at row 60 releases the pad chords through their envelope's release.
    for (int c : {pad_a, pad_b, pad_c}) p.at(60, c).note = key_off;
    m.patterns.push_back(p);

    // Ten patterns of 64 rows at speed 6 and tempo 136 give nominal_duration 640 × 6 × 2.5 / 136 ≈
    // 70.6 seconds.
    m.orders = {intro, intro_bass, groove, hook_a, hook_b, breakdown, build, lift_a, lift_b, outro};
    return m;
}

} // namespace music::songs
