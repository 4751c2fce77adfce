// song_tidemark_engine.cpp -- "Tidemark Engine": the driving opener, A minor, 140 BPM
#include "instruments.h"
#include "songs.h"
#include "track.h"

namespace music::songs {
namespace {

// song_timing in make_module and the module header both use these constants.
constexpr int speed = 6;
constexpr int tempo = 140;
// Every pattern is 64 rows long. fill() starts at row 52, and the outro writes at rows 48, 56 and
// 58, all inside this length.
constexpr int rows = 64;

// Channel 1 carries the kick: the visualiser's pulse follows voice 0.
enum channel { kick_ch, snare_ch, hat_ch, bass_ch, arp_ch, pad_a, pad_b, pad_c, lead_ch, crash_ch, channel_count };
// Instrument numbers start at 1 and follow the order of the list in make_module, through to the
// tom at 10.
enum instrument_number { kick_in = 1, snare_in, hat_in, open_hat_in, bass_in, arp_in, pad_in, lead_in, crash_in, tom_in };

const char *const verse_chords = "Am Am F G";
const char *const chorus_chords = "F G Em Am";
const char *const bridge_chords = "Dm Em F G";

// Each step string covers sixteen steps.
const char *const four_floor = "X...X...X...X...";
const char *const backbeat = "....X.......X...";
const char *const offbeat_hats = "..x...x...x...x.";
const char *const busy_hats = "o.x.o.x.o.x.o.xo";
// The bass rhythm is passed to track::bass for every harmony call and for the outro.
const char *const driving_bass = "r.rrr.rrr.rro.r.";

// Lead melodies, eight notes a bar (two rows a token).
const char *const verse_lead =
    "e5 . . d5 c5 . a4 .   c5 . d5 . e5 . g5 .   a5 . . g5 f5 . e5 .   d5 . . . b4 . - .";
// There are 32 tokens at a step of 2, filling the 64 rows.
const char *const chorus_lead =
    "a5 . c6 . a5 . g5 f5   g5 . . . d5 . g5 .   e5 . g5 . b5 . a5 g5   a5 . . . . . - .";
const char *const bridge_lead =
    "f5 . . . e5 . d5 .   e5 . . . g5 . . .   a5 . . . c6 . a5 .   b5 . . . d6 . b5 .";

// Each section starts from an empty pattern of rows × channel_count.
pattern fresh() { return pattern(rows, channel_count); }

// The kick is written on every call. The snare is optional, and busy selects busy_hats over
// offbeat_hats.
void drums(pattern &p, bool snare, bool busy)
{
    track::hits(p, kick_ch, kick_in, four_floor);
    if (snare) track::hits(p, snare_ch, snare_in, backbeat);
    track::hits(p, hat_ch, hat_in, busy ? busy_hats : offbeat_hats);
}

void fill(pattern &p)
{
    // The last bar's second half: snare roll on the snare channel, toms on the hat channel.
    track::hits(p, snare_ch, snare_in, "o.o.x.x.XxXx", 52, 12);
    // Six tokens at two rows each fill the twelve rows from row 52, matching the snare roll's
    // span.
    track::line(p, hat_ch, tom_in, 2, "c4 . a3 . f3 d3", 52);
}

// The bass is written on every call, rooted at a1. The arpeggio (a3) and the pads (e3) are
// optional.
void harmony(pattern &p, const char *names, bool arp, bool pads)
{
    const auto prog = track::progression(names);
    track::bass(p, bass_ch, bass_in, prog, track::note("a1"), driving_bass);
    if (arp) track::arpeggio(p, arp_ch, arp_in, prog, track::note("a3"), "0124210242142024", 1, 36);
    if (pads) track::chords(p, {pad_a, pad_b, pad_c}, pad_in, prog, track::note("e3"), 30);
}

// This builds the title, channels, speed, tempo and instruments, but no patterns. tidemark_engine
// adds the patterns and orders afterwards.
module make_module()
{
    const kit::timing t = kit::song_timing(speed, tempo);
    module m;
    m.title = "Tidemark Engine";
    m.channels = channel_count;
    m.speed = speed;
    m.tempo = tempo;
    // Only the start and end pitch are set. The remaining kick_shape fields keep their defaults.
    kit::kick_shape k;
    k.start_hz = 180;
    k.end_hz = 50;
    // The list order defines the instrument_number values.
    m.instruments = {
        kit::kick(t, k, 11),
        kit::snare(t, kit::snare_shape{}, 12),
        kit::hat(t, 0.025, 0.5, 13),
        kit::hat(t, 0.16, 0.45, 14),
        kit::saw_bass(t, 6, 0.08),
        kit::pluck(t, 5000, 15),
        kit::saw_pad(t, 0.15, 0.6, 5),
        kit::saw_lead(t, 7),
        kit::crash(t, 16),
        kit::tom(t, 110),
    };
    return m;
}

} // namespace

// make_module must run first, because the patterns below are appended to the module it returns.
module tidemark_engine()
{
    module m = make_module();
    // The enumerators match the push_back order, and m.orders refers to patterns by them.
    enum { intro, intro_arp, verse, verse_lead_p, chorus, chorus_fill, bridge, bridge_lead_p, verse_last, chorus_last, outro };

    pattern p = fresh();  // intro: kick, bass, hats
    drums(p, false, false);
    harmony(p, verse_chords, false, false);
    m.patterns.push_back(p);

    p = fresh();  // the arpeggio enters
    drums(p, false, false);
    harmony(p, verse_chords, true, false);
    // The fill is added over the intro's last rows, where no snare has played yet.
    fill(p);
    m.patterns.push_back(p);

    p = fresh();  // verse: full groove with pads
    drums(p, true, true);
    track::put(p, 0, crash_ch, middle_c, crash_in);
    harmony(p, verse_chords, true, true);
    m.patterns.push_back(p);

    p = fresh();  // verse with the lead
    drums(p, true, true);
    harmony(p, verse_chords, true, true);
    track::line(p, lead_ch, lead_in, 2, verse_lead);
    m.patterns.push_back(p);

    p = fresh();  // chorus
    drums(p, true, true);
    track::put(p, 0, crash_ch, middle_c, crash_in);
    harmony(p, chorus_chords, true, true);
    track::line(p, lead_ch, lead_in, 2, chorus_lead);
    m.patterns.push_back(p);

    p = fresh();  // chorus again, ending in a fill
    drums(p, true, true);
    harmony(p, chorus_chords, true, true);
    track::line(p, lead_ch, lead_in, 2, chorus_lead);
    fill(p);
    m.patterns.push_back(p);

    p = fresh();  // bridge: the kick alone keeps time under pads and arpeggio
    // Only the kick plays here. drums() is not called, so there is no snare or hats.
    track::hits(p, kick_ch, kick_in, "x...o...x...o...");
    harmony(p, bridge_chords, true, true);
    m.patterns.push_back(p);

    p = fresh();  // bridge with the lead, building back up
    drums(p, false, false);
    harmony(p, bridge_chords, true, true);
    track::line(p, lead_ch, lead_in, 2, bridge_lead);
    fill(p);
    m.patterns.push_back(p);

    p = fresh();  // return of the verse
    drums(p, true, true);
    track::put(p, 0, crash_ch, middle_c, crash_in);
    harmony(p, verse_chords, true, true);
    track::line(p, lead_ch, lead_in, 2, verse_lead);
    m.patterns.push_back(p);

    p = fresh();  // last chorus
    drums(p, true, true);
    track::put(p, 0, crash_ch, middle_c, crash_in);
    harmony(p, chorus_chords, true, true);
    track::line(p, lead_ch, lead_in, 2, chorus_lead);
    m.patterns.push_back(p);

    p = fresh();  // outro: the groove thins out and settles on A minor
    // Four-on-the-floor runs for rows 0–47, then a thinner bar from row 48.
    track::hits(p, kick_ch, kick_in, four_floor, 0, 48);
    track::hits(p, kick_ch, kick_in, "X...o...o.......", 48, 16);
    track::hits(p, hat_ch, hat_in, offbeat_hats, 0, 32);
    track::bass(p, bass_ch, bass_in, track::progression("Am F G Am"), track::note("a1"), driving_bass, 16);
    // Two cells of the written bass are cleared to thin out the final bar.
    p.at(56, bass_ch) = cell{};
    p.at(58, bass_ch) = cell{};
    track::chords(p, {pad_a, pad_b, pad_c}, pad_in, track::progression("Am F G Am"), track::note("e3"), 30);
    track::put(p, 48, crash_ch, middle_c, crash_in);
    // There are four tokens at a step of 16, so a4 falls at row 48, on the same row as the crash.
    track::line(p, lead_ch, lead_in, 16, ". . . a4");
    m.patterns.push_back(p);

    // Each pattern plays once, in the order it was built.
    m.orders = {intro, intro_arp, verse, verse_lead_p, chorus, chorus_fill, bridge, bridge_lead_p, verse_last, chorus_last, outro};
    return m;
}

} // namespace music::songs
