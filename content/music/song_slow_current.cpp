// song_slow_current.cpp -- "Slow Current": slow ambient drift in D major, 84 BPM
#include "instruments.h"
#include "songs.h"
#include "track.h"

namespace music::songs {
namespace {

constexpr int speed = 6;
constexpr int tempo = 84;
constexpr int rows = 64;

// Channel 1 is a soft heartbeat on every beat: quiet in the mix, full voice volume for the pulse.
enum channel { beat_ch, shaker_ch, sub_ch, pad_a, pad_b, pad_c, bell_ch, echo_ch, channel_count };
enum instrument_number { heart_in = 1, shaker_in, sub_in, pad_in, bell_in, lead_in };

const char *const drift_chords = "Dmaj7 Gmaj7 Bm7 A";
const char *const turn_chords = "Gmaj7 A F#m7 Bm7";
const char *const home_chords = "Gmaj7 A Dmaj7 Dmaj7";

const char *const heartbeat = "X...x...X...x...";
const char *const quiet_heart = "x...o...x...o...";
const char *const shaker_steps = "..o...g...o...gg";
const char *const sub_rhythm = "r.......r...f...";

// Bell melodies, a token every two rows.
const char *const bell_first =
    "f#5 . . . a5 . . .   e5 . . . . . d5 .   f#5 . . . b5 . a5 .   e5 . . . . . . .";
const char *const bell_second =
    "d6 . . . c#6 . a5 .   b5 . . . . . a5 .   f#5 . . . e5 . d5 .   e5 . . . . . . .";
const char *const lead_turn =
    "b4 . . . . . a4 .   c#5 . . . . . e5 .   f#5 . . . . . e5 .   d5 . . . . . - .";

pattern fresh() { return pattern(rows, channel_count); }

// The bell line again three rows later and quieter: the tracker way to an echo.
void echo(pattern &p)
{
    constexpr int delay_rows = 3;
    constexpr int echo_volume = 18;
    for (int r = rows - 1; r >= delay_rows; --r) {
        const cell &source = p.at(r - delay_rows, bell_ch);
        if (source.note < 0) continue;
        p.at(r, echo_ch) = source;
        p.at(r, echo_ch).volume = echo_volume;
    }
}

void bed(pattern &p, const char *names, bool sub)
{
    const auto prog = track::progression(names);
    track::chords(p, {pad_a, pad_b, pad_c}, pad_in, prog, track::note("a3"), 40);
    if (sub) track::bass(p, sub_ch, sub_in, prog, track::note("d2"), sub_rhythm);
}

} // namespace

module slow_current()
{
    const kit::timing t = kit::song_timing(speed, tempo);
    module m;
    m.title = "Slow Current";
    m.channels = channel_count;
    m.speed = speed;
    m.tempo = tempo;
    kit::kick_shape heart;
    heart.start_hz = 90;
    heart.end_hz = 42;
    heart.amp_tau = 0.14;
    heart.click = 0.05;
    heart.drive = 1.0;
    heart.length = 0.45;
    heart.peak = 0.55;
    m.instruments = {
        kit::kick(t, heart, 21),
        kit::shaker(t, 22),
        kit::sub_bass(t),
        kit::glass_pad(t, 0.8, 1.2),
        kit::bell(t),
        kit::soft_lead(t),
    };
    enum { intro, rising, bells, bells_shaker, turn, turn_lead, home, outro };

    pattern p = fresh();  // intro: pads and the heartbeat
    track::hits(p, beat_ch, heart_in, quiet_heart);
    bed(p, drift_chords, false);
    m.patterns.push_back(p);

    p = fresh();  // the sub bass rises under it
    track::hits(p, beat_ch, heart_in, heartbeat);
    bed(p, drift_chords, true);
    m.patterns.push_back(p);

    p = fresh();  // bells
    track::hits(p, beat_ch, heart_in, heartbeat);
    bed(p, drift_chords, true);
    track::line(p, bell_ch, bell_in, 2, bell_first);
    echo(p);
    m.patterns.push_back(p);

    p = fresh();  // bells answer, the shaker joins
    track::hits(p, beat_ch, heart_in, heartbeat);
    track::hits(p, shaker_ch, shaker_in, shaker_steps);
    bed(p, drift_chords, true);
    track::line(p, bell_ch, bell_in, 2, bell_second);
    echo(p);
    m.patterns.push_back(p);

    p = fresh();  // the turn: new chords, only pads, sub and heartbeat
    track::hits(p, beat_ch, heart_in, quiet_heart);
    bed(p, turn_chords, true);
    m.patterns.push_back(p);

    p = fresh();  // a soft lead over the turn
    track::hits(p, beat_ch, heart_in, heartbeat);
    track::hits(p, shaker_ch, shaker_in, shaker_steps);
    bed(p, turn_chords, true);
    track::line(p, bell_ch, lead_in, 2, lead_turn);
    m.patterns.push_back(p);

    p = fresh();  // home: the first bells return
    track::hits(p, beat_ch, heart_in, heartbeat);
    track::hits(p, shaker_ch, shaker_in, shaker_steps);
    bed(p, drift_chords, true);
    track::line(p, bell_ch, bell_in, 2, bell_first);
    echo(p);
    m.patterns.push_back(p);

    p = fresh();  // outro: settles on D and lets the pads ring out
    track::hits(p, beat_ch, heart_in, quiet_heart);
    bed(p, home_chords, true);
    for (int c : {pad_a, pad_b, pad_c, sub_ch}) p.at(60, c).note = key_off;
    track::line(p, bell_ch, bell_in, 8, "a5 . f#5 . d5 . . .");
    m.patterns.push_back(p);

    m.orders = {intro, rising, bells, bells_shaker, turn, turn_lead, home, outro};
    return m;
}

} // namespace music::songs
