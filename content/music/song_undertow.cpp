// song_undertow.cpp -- "Undertow": dark and heavy in G minor, 112 BPM
#include "instruments.h"
#include "songs.h"
#include "track.h"

namespace music::songs {
namespace {

constexpr int speed = 6;
constexpr int tempo = 112;
// Sixty-four rows are four bars of track::rows_per_bar. Each progression has four chord names and
// the default 16-row span, so each chord lasts one bar and the progression fills one pattern
// exactly.
constexpr int rows = 64;

enum channel { kick_ch, clap_ch, hat_ch, bass_ch, stab_ch, pad_a, pad_b, lead_ch, channel_count };
// Numbering starts at 1 because a cell instrument of 0 means none. Each value is its entry's
// position in m.instruments plus one, so tom_in = 9 is the ninth entry, the highest number
// check_song accepts for nine instruments.
enum instrument_number { kick_in = 1, clap_in, hat_in, shaker_in, bass_in, stab_in, pad_in, lead_in, tom_in };

const char *const pull_chords = "Gm Ab Gm F";
const char *const deep_chords = "Eb D Gm Gm";
const char *const surface_chords = "Cm Ab Bb D";

// track::hits reads one character per row and cycles the string: 'X' (volume 64) on rows 0, 4, 8
// and 12 of each bar, and 'x' (48) on row 15.
const char *const kick_steps = "X...X...X...X..x";
const char *const claps = "....X.......X...";
const char *const hat_steps = "..x...x...x...x.";
const char *const shaker_steps = "gogogogogogogogo";
// 'r' plays the root on rows 1-3, 5-7, 9-11 and 13-14, and 'o' plays the octave above on row 15,
// which leaves rows 0, 4, 8 and 12 to the kick.
const char *const rolling_bass = ".rrr.rrr.rrr.rro";  // off the kick: the bass breathes with it
const char *const sparse_bass = "r...........r...";

// With step 2 the 32 tokens cover rows 0 to 62, and the "-" at token 30 sends key off on row 60; a
// 33rd token would make track::line throw.
const char *const call =
    "g4 . . . . . a4 bb4   a4 . . . . . g4 .   d5 . . . . . eb5 d5   c5 . . . a4 . - .";
const char *const deep_call =
    "bb4 . . . g4 . eb5 .   d5 . . . f#4 . a4 .   g4 . . . . . bb4 .   a4 . g4 . . . - .";

pattern fresh() { return pattern(rows, channel_count); }

void drums(pattern &p, bool claps_on, bool shaker)
{
    track::hits(p, kick_ch, kick_in, kick_steps);
    if (claps_on) track::hits(p, clap_ch, clap_in, claps);
    track::hits(p, hat_ch, shaker ? shaker_in : hat_in, shaker ? shaker_steps : hat_steps);
}

// Bass roots are the lowest root at or above g1, so Gm sits on g1 but F lands on f2. The stab
// order has one character per row, giving chord tones 0, 1 and 2 on rows 3, 10 and 14 of each bar.
// Pads take chord tones 0 and 1 from d3: Gm gives d3 and g3, and Ab gives eb3 and ab3.
void harmony(pattern &p, const char *names, bool stabs, bool pads, const char *bass_steps = rolling_bass)
{
    const auto prog = track::progression(names);
    track::bass(p, bass_ch, bass_in, prog, track::note("g1"), bass_steps);
    if (stabs) track::arpeggio(p, stab_ch, stab_in, prog, track::note("g3"), "...0......1...2.", 1, 30);
    if (pads) track::chords(p, {pad_a, pad_b}, pad_in, track::progression(names), track::note("d3"), 34);
}

} // namespace

module undertow()
{
    const kit::timing t = kit::song_timing(speed, tempo);
    module m;
    m.title = "Undertow";
    m.channels = channel_count;
    m.speed = speed;
    m.tempo = tempo;
    kit::kick_shape k;
    k.start_hz = 140;
    k.end_hz = 40;
    k.amp_tau = 0.2;
    k.drive = 2.2;
    k.length = 0.45;
    m.instruments = {
        kit::kick(t, k, 61),
        kit::clap(t, 62),
        kit::hat(t, 0.03, 0.45, 63),
        kit::shaker(t, 64),
        kit::saw_bass(t, 2.5, 0.04),
        kit::pluck(t, 3000, 65),
        kit::saw_pad(t, 0.6, 1.0, 3),
        kit::saw_lead(t, 4),
        kit::tom(t, 80),
    };
    // Each name is the index of the pattern pushed in that position below, and m.orders plays the
    // patterns by these indices. Reordering the blocks without the enum would point orders at the
    // wrong sections.
    enum { intro, intro_bass, groove, call_a, call_b, depth, depth_call, surface, return_call, outro };

    pattern p = fresh();  // intro: the kick and a low drone
    track::hits(p, kick_ch, kick_in, kick_steps);
    harmony(p, pull_chords, false, true, sparse_bass);
    m.patterns.push_back(p);

    p = fresh();  // the rolling bass pulls in
    drums(p, false, false);
    harmony(p, pull_chords, false, true);
    m.patterns.push_back(p);

    p = fresh();  // claps and stabs
    drums(p, true, false);
    harmony(p, pull_chords, true, true);
    m.patterns.push_back(p);

    p = fresh();  // the call
    drums(p, true, false);
    harmony(p, pull_chords, true, true);
    track::line(p, lead_ch, lead_in, 2, call);
    m.patterns.push_back(p);

    p = fresh();
    drums(p, true, true);
    harmony(p, pull_chords, true, true);
    track::line(p, lead_ch, lead_in, 2, call);
    // Starting at row 52 with step 2, the tom lands on rows 52, 56 and 60. On 52 and 60 it
    // replaces the claps of the last bar, because both share the clap channel.
    track::line(p, clap_ch, tom_in, 2, "g3 . d3 . g2 .", 52);
    m.patterns.push_back(p);

    p = fresh();  // the deep: new chords, the lead waits
    drums(p, true, true);
    harmony(p, deep_chords, true, true);
    m.patterns.push_back(p);

    p = fresh();
    drums(p, true, true);
    harmony(p, deep_chords, true, true);
    track::line(p, lead_ch, lead_in, 2, deep_call);
    m.patterns.push_back(p);

    p = fresh();  // surfacing: half-time feel under a brighter turn
    // Half-time: the kick is full on rows 0 and 8 with a soft 'o' on 12, and the clap only falls
    // on row 8.
    track::hits(p, kick_ch, kick_in, "X.......X...o...");
    track::hits(p, clap_ch, clap_in, "........X.......");
    track::hits(p, hat_ch, shaker_in, shaker_steps);
    harmony(p, surface_chords, true, true, sparse_bass);
    m.patterns.push_back(p);

    p = fresh();  // the call returns
    drums(p, true, true);
    harmony(p, pull_chords, true, true);
    track::line(p, lead_ch, lead_in, 2, call);
    m.patterns.push_back(p);

    p = fresh();  // outro: back down to the drone
    // The regular kick fills rows 0-47. The last bar gets only a full hit on 48 and a soft one on
    // 56, and the hats stop after row 31.
    track::hits(p, kick_ch, kick_in, kick_steps, 0, 48);
    track::hits(p, kick_ch, kick_in, "X.......o.......", 48, 16);
    track::hits(p, hat_ch, hat_in, hat_steps, 0, 32);
    harmony(p, pull_chords, false, true, sparse_bass);
    // Row 60 is empty on the pads, whose chords change only on rows 0, 16, 32 and 48. On the bass
    // it holds a sparse_bass root, and here that root's note column becomes key off.
    for (int c : {pad_a, pad_b, bass_ch}) p.at(60, c).note = key_off;
    m.patterns.push_back(p);

    m.orders = {intro, intro_bass, groove, call_a, call_b, depth, depth_call, surface, return_call, outro};
    return m;
}

} // namespace music::songs
