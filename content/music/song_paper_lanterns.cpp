// song_paper_lanterns.cpp -- "Paper Lanterns": chiptune flavour in C major, 144 BPM
#include "instruments.h"
#include "songs.h"
#include "track.h"

namespace music::songs {
namespace {

// song_timing and the module header share these constants.
constexpr int speed = 6;
constexpr int tempo = 144;
// Each pattern is 64 rows long. The outro clears rows from 48 and 56, and harmony_line alternates
// its shift every 16 rows, both within this length.
constexpr int rows = 64;

// Square waves, a stepped triangle and register noise; the kick on channel 1 drives the pulse.
enum channel { kick_ch, noise_ch, bass_ch, arp_ch, lead_ch, harmony_ch, channel_count };
// The numbering starts at 1 and follows the m.instruments list: the two chip_noise entries are the
// snare and the hat, and the three chip_square entries are the arp, lead and harmony.
enum instrument_number { kick_in = 1, snare_in, hat_in, tri_in, arp_in, lead_in, harmony_in };

const char *const main_chords = "C Am F G";
const char *const second_chords = "F G Em Am";
const char *const bridge_chords = "Dm G C Am";

// kick_steps gives an even four-on-the-floor, while bouncy_kick moves one hit to step 6.
const char *const kick_steps = "X...X...X...X...";
const char *const bouncy_kick = "X.....x.X...X...";
const char *const tri_bass = "r.o.r.o.r.o.f.o.";

// There are 32 tokens, and at a step of 2 they fill all 64 rows.
const char *const theme =
    "e5 . g5 . c6 . g5 .   a5 . . . e5 . c5 .   f5 . a5 . c6 . a5 .   g5 . . . d5 . b4 .";
const char *const answer =
    "a5 . g5 . f5 . e5 .   d5 . e5 . f5 . g5 .   e5 . d5 . c5 . b4 .   a4 . . . . . - .";
// The first notes of each group are consecutive tokens, which spells the broken chord over two-row
// steps.
const char *const bridge_theme =
    "d5 f5 a5 . f5 . d5 .   b4 d5 g5 . d5 . b4 .   c5 e5 g5 . c6 . g5 .   a5 . e5 . c5 . a4 .";

pattern fresh() { return pattern(rows, channel_count); }

// Snare on the backbeat and a hi-hat tick between, both on the noise channel.
void noise_drums(pattern &p)
{
    // The hat steps (2, 6, 10, 14) and the snare steps (4, 12) do not overlap, so the two sounds
    // can share one noise channel.
    track::hits(p, noise_ch, hat_in, "..o...o...o...o.");
    track::hits(p, noise_ch, snare_in, "....X.......X...");
}

void harmony_line(pattern &p, const char *melody)
{
    // The melody a third lower, quieter, on the second square: each note of the chord below.
    track::line(p, harmony_ch, harmony_in, 2, melody);
    // The melody must already be on harmony_ch before this loop runs, which is why the track::line
    // call comes first.
    for (int r = 0; r < rows; ++r) {
        cell &c = p.at(r, harmony_ch);
        // Only cells with a note of zero or more are changed, so empty cells keep their default
        // values.
        if (c.note >= 0) {
            // In rows 0–15 and 32–47, (r / 16) % 2 is 0, so notes drop 3 semitones. In rows 16–31
            // and 48–63 they drop 4. For example, a note at row 20 drops 4.
            c.note -= (r / 16) % 2 ? 4 : 3;
            // A volume of 26 keeps the harmony under the lead.
            c.volume = 26;
        }
    }
}

void groove(pattern &p, const char *names, bool arp)
{
    // The triangle bass is rooted at c2 and is always written. The chip arpeggio is optional.
    const auto prog = track::progression(names);
    track::bass(p, bass_ch, tri_in, prog, track::note("c2"), tri_bass);
    if (arp) track::chip_arpeggio(p, arp_ch, arp_in, prog, track::note("c4"), 4, 30);
}

} // namespace

module paper_lanterns()
{
    const kit::timing t = kit::song_timing(speed, tempo);
    module m;
    m.title = "Paper Lanterns";
    m.channels = channel_count;
    m.speed = speed;
    m.tempo = tempo;
    kit::kick_shape k;
    k.start_hz = 260;
    k.end_hz = 60;
    k.pitch_tau = 0.02;
    k.amp_tau = 0.09;
    k.length = 0.25;
    k.click = 0.1;
    k.drive = 2.5;
    // The 0x4321 and 0x1234 arguments differ between the two chip_noise instruments.
    m.instruments = {
        kit::kick(t, k, 31),
        kit::chip_noise(t, 0.07, 2, 0x4321),
        kit::chip_noise(t, 0.015, 1, 0x1234),
        kit::chip_triangle(t),
        kit::chip_square(t, 0.5, 0.12, 40),
        kit::chip_square(t, 0.25, 0.25, 48),
        kit::chip_square(t, 0.125, 0.2, 44),
    };
    // These indices follow the push_back order below, and m.orders relies on that.
    enum { intro, intro_arp, theme_a, theme_b, second_a, second_b, bridge, bridge_b, theme_return, outro };

    pattern p = fresh();  // intro: kick and triangle bass
    track::hits(p, kick_ch, kick_in, kick_steps);
    groove(p, main_chords, false);
    m.patterns.push_back(p);

    p = fresh();  // the arpeggio and the noise drums enter
    track::hits(p, kick_ch, kick_in, kick_steps);
    noise_drums(p);
    groove(p, main_chords, true);
    m.patterns.push_back(p);

    p = fresh();  // theme
    track::hits(p, kick_ch, kick_in, kick_steps);
    noise_drums(p);
    groove(p, main_chords, true);
    track::line(p, lead_ch, lead_in, 2, theme);
    m.patterns.push_back(p);

    p = fresh();  // theme with its harmony
    track::hits(p, kick_ch, kick_in, bouncy_kick);
    noise_drums(p);
    groove(p, main_chords, true);
    track::line(p, lead_ch, lead_in, 2, theme);
    harmony_line(p, theme);
    m.patterns.push_back(p);

    p = fresh();  // second part: the answer
    track::hits(p, kick_ch, kick_in, kick_steps);
    noise_drums(p);
    groove(p, second_chords, true);
    track::line(p, lead_ch, lead_in, 2, answer);
    m.patterns.push_back(p);

    p = fresh();
    track::hits(p, kick_ch, kick_in, bouncy_kick);
    noise_drums(p);
    groove(p, second_chords, true);
    track::line(p, lead_ch, lead_in, 2, answer);
    harmony_line(p, answer);
    // A 12-step snare roll is placed on the shared noise channel starting at row 52. 52 + 12 = 64,
    // so it ends with the pattern.
    track::hits(p, noise_ch, snare_in, "x.x.X.x.XxXx", 52, 12);
    m.patterns.push_back(p);

    p = fresh();  // bridge: the lead plays broken chords, drums half time
    // Half time: there are only two strong kicks per bar, and the hats move to every other row.
    track::hits(p, kick_ch, kick_in, "X...o...X...o...");
    track::hits(p, noise_ch, hat_in, "o.o.o.o.o.o.o.o.");
    groove(p, bridge_chords, false);
    track::line(p, lead_ch, lead_in, 2, bridge_theme);
    m.patterns.push_back(p);

    p = fresh();
    track::hits(p, kick_ch, kick_in, kick_steps);
    noise_drums(p);
    groove(p, bridge_chords, true);
    track::line(p, lead_ch, lead_in, 2, bridge_theme);
    harmony_line(p, bridge_theme);
    m.patterns.push_back(p);

    p = fresh();  // the theme returns
    track::hits(p, kick_ch, kick_in, bouncy_kick);
    noise_drums(p);
    groove(p, main_chords, true);
    track::line(p, lead_ch, lead_in, 2, theme);
    harmony_line(p, theme);
    m.patterns.push_back(p);

    p = fresh();  // outro: the answer once more, ending on C
    // The kick pattern stops at row 52. A single kick follows at row 56.
    track::hits(p, kick_ch, kick_in, kick_steps, 0, 52);
    track::put(p, 56, kick_ch, middle_c, kick_in, 64);
    noise_drums(p);
    groove(p, "F G Am G", true);
    // The arpeggio is cleared from row 56 so that only the lead and bass finish.
    for (int r = 56; r < rows; ++r) p.at(r, arp_ch) = cell{};
    // groove's bass is cleared from row 48 first, so that the two single notes written next stand
    // alone.
    for (int r = 48; r < rows; ++r) p.at(r, bass_ch) = cell{};
    track::put(p, 48, bass_ch, track::note("g2"), tri_in);
    track::put(p, 56, bass_ch, track::note("c2"), tri_in);
    // There are 32 tokens at a step of 2, covering the whole outro.
    track::line(p, lead_ch, lead_in, 2, "a5 . g5 . f5 . e5 .   d5 . e5 . f5 . g5 .   e5 . d5 . c5 . b4 .   d5 . . . c5 . - .");
    m.patterns.push_back(p);

    // Each pattern plays once, in the order it was built.
    m.orders = {intro, intro_arp, theme_a, theme_b, second_a, second_b, bridge, bridge_b, theme_return, outro};
    return m;
}

} // namespace music::songs
