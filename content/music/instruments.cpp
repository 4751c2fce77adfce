// instruments.cpp -- recipes of the instrument library
#include "instruments.h"

#include "synth.h"

#include <algorithm>
#include <cmath>

namespace music::kit {

using namespace music::synth;

// Rounds a duration to the nearest whole number of ticks, never below 1. With 0.02 s ticks, 0.05 s
// gives 2.5, which lround takes to 3, and 0.001 s still gives 1.
int timing::ticks(double seconds) const
{
    return std::max(1, static_cast<int>(std::lround(seconds / tick_seconds)));
}

// A tick lasts 2.5 / tempo seconds, and the second value is speed ticks per row times
// rows_per_beat rows. Tempo 125, speed 6 and 4 rows per beat give 0.02 s and 0.48 s.
timing song_timing(int speed, int tempo, int rows_per_beat)
{
    const double tick = 2.5 / tempo;
    return {tick, tick * speed * rows_per_beat};
}

// Four points in ticks: full volume through the hold, down to 22 a third of the way to the end,
// then silence. e is at least h + 2 so the x positions keep rising. At 0.02 s ticks, hold 0.05 and
// end 0.3 give (0,64) (3,64) (7,22) (15,0).
envelope percussive(const timing &t, double hold, double end)
{
    const int h = t.ticks(hold);
    const int e = std::max(h + 2, t.ticks(end));
    const int mid = h + (e - h) / 3;
    return {{{0, 64}, {h, 64}, {std::max(h + 1, mid), 22}, {e, 0}}, -1};
}

// A zero attack starts at full volume. The max() calls keep the x positions at least 1, 2 and 3,
// so they still rise when attack is 0. Attack 0, decay 0.12, sustain 44 and release 0.06 at 0.02 s
// ticks give (0,64) (1,64) (6,44) (9,0). The 2 is the index of the point at sustain_level.
envelope adsr(const timing &t, double attack, double decay, int sustain_level, double release)
{
    const int a = attack > 0 ? t.ticks(attack) : 0;
    const int d = a + t.ticks(decay);
    const int r = d + t.ticks(release);
    return {{{0, attack > 0 ? 0 : 64}, {std::max(a, 1), 64}, {std::max(d, 2), sustain_level}, {std::max(r, 3), 0}}, 2};
}

namespace {

constexpr int pad_loop = 16384;   // long loops let detuned voices beat slowly and still loop cleanly
constexpr int tone_loop = 2048;   // short loops for single-shape tones (8 cycles of a 256-frame wave)

// A zeroed buffer of seconds × one_shot_rate frames, with the fraction cut off.
std::vector<float> frames(double seconds)
{
    return std::vector<float>(static_cast<std::size_t>(seconds * one_shot_rate), 0.0f);
}

double at(std::size_t i)
{
    return static_cast<double>(i) / one_shot_rate;
}

// The common ending of the percussion recipes: the sample passes through add_silent_loop, then is
// packed with its name, its envelope and the same trailing 0 as every instrument here.
instrument drum(const std::string &name, sample s, envelope env)
{
    add_silent_loop(s);
    return {name, std::move(s), std::move(env), 0};
}

} // namespace

instrument kick(const timing &t, const kick_shape &k, uint32_t seed)
{
    std::vector<float> out = frames(k.length);
    noise n(seed);
    one_pole click_filter(3000, one_shot_rate);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double s = at(i);
        // The pitch falls from start_hz towards end_hz. After one pitch_tau, exp(-1) ≈ 0.37 of the
        // gap remains.
        const double hz = k.end_hz + (k.start_hz - k.end_hz) * std::exp(-s / k.pitch_tau);
        // Phase is summed frame by frame rather than computed as hz × s, so the sweeping frequency
        // never makes the wave jump.
        phase += 2 * pi * hz / one_shot_rate;
        const double body = std::sin(phase) * decay(s, k.amp_tau);
        const double click = click_filter.lowpass(n.next()) * decay(s, 0.004) * k.click;
        // Reaches 0 at the sample's end over the last 20 ms: with a length of 0.5 s, a frame at
        // 0.49 s gets 0.5.
        const double fade = std::min(1.0, (k.length - s) / 0.02);  // no click at the end
        out[i] = soft_clip(static_cast<float>((body + click) * k.drive)) * static_cast<float>(fade);
    }
    // The envelope ends at the sample's length or 0.8 of a beat, whichever is shorter.
    return drum("kick", one_shot("kick", out, k.peak), percussive(t, 0.05, std::min(k.length, 0.8 * t.beat_seconds)));
}

instrument snare(const timing &t, const snare_shape &k, uint32_t seed)
{
    std::vector<float> out = frames(k.length);
    noise n(seed);
    one_pole hp(k.noise_highpass, one_shot_rate);
    one_pole lp(9000, one_shot_rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double s = at(i);
        // Two sines, the second 1.73 times higher and half as loud, both fading with tone_tau.
        const double tone = (std::sin(2 * pi * k.tone_hz * s) + 0.5 * std::sin(2 * pi * k.tone_hz * 1.73 * s)) * decay(s, k.tone_tau);
        const double hiss = lp.lowpass(hp.highpass(n.next())) * decay(s, k.noise_tau);
        const double fade = std::min(1.0, (k.length - s) / 0.02);
        out[i] = soft_clip(static_cast<float>(tone * k.tone_level + hiss * k.noise_level * 1.6)) * static_cast<float>(fade);
    }
    return drum("snare", one_shot("snare", out, k.peak), percussive(t, 0.04, std::min(k.length, 0.8 * t.beat_seconds)));
}

instrument clap(const timing &t, uint32_t seed)
{
    std::vector<float> out = frames(0.3);
    noise n(seed);
    state_variable bp(1300, 2.0, one_shot_rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double s = at(i);
        double env = 0;
        // Three bursts start at 0, 11 and 22 ms, each decaying from its own start, and env keeps
        // the loudest of them. From 30 ms a longer tail at 0.7 takes over.
        for (double start : {0.0, 0.011, 0.022})
            if (s >= start) env = std::max(env, static_cast<double>(decay(s - start, 0.005)));
        if (s >= 0.03) env = std::max(env, 0.7 * decay(s - 0.03, 0.09));
        out[i] = bp.bandpass(n.next()) * static_cast<float>(env);
    }
    return drum("clap", one_shot("clap", out, 0.8), percussive(t, 0.05, 0.28));
}

instrument hat(const timing &t, double tau, double peak, uint32_t seed)
{
    // Five time constants plus 20 ms, capped at 0.6 s: a tau of 0.03 gives 0.17 s.
    const double length = std::min(0.6, tau * 5 + 0.02);
    std::vector<float> out = frames(length);
    noise n(seed);
    state_variable hp(7000, 0.8, one_shot_rate);
    constexpr double metal[] = {317, 421, 563, 733, 897, 1127};  // inharmonic square partials
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double s = at(i);
        double ring = 0;
        // Each partial is scaled by 8.3 and squared off by its sign, so ring sums six ±1 waves and
        // stays between -6 and 6.
        for (double hz : metal) ring += std::sin(2 * pi * hz * 8.3 * s) > 0 ? 1.0 : -1.0;
        const float mixed = static_cast<float>(n.next() * 0.7 + ring * 0.08);
        const double fade = std::min(1.0, (length - s) / 0.01);
        out[i] = hp.highpass(mixed) * decay(s, tau) * static_cast<float>(fade);
    }
    const bool open = tau > 0.08;
    return drum(open ? "open hat" : "hat", one_shot(open ? "open hat" : "hat", out, peak), percussive(t, 0.02, std::min(length, 0.6 * t.beat_seconds)));
}

instrument crash(const timing &t, uint32_t seed)
{
    std::vector<float> out = frames(1.6);
    noise n(seed);
    state_variable hp(4000, 0.7, one_shot_rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double s = at(i);
        const double fade = std::min(1.0, (1.6 - s) / 0.05);
        out[i] = hp.highpass(n.next()) * decay(s, 0.45) * static_cast<float>(fade);
    }
    // Its own envelope: full volume, 40 by 0.3 s, and silent at 1.55 s, just inside the 1.6 s
    // sample.
    return drum("crash", one_shot("crash", out, 0.55), {{{0, 64}, {t.ticks(0.3), 40}, {t.ticks(1.55), 0}}, -1});
}

instrument tom(const timing &t, double hz)
{
    std::vector<float> out = frames(0.4);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double s = at(i);
        // The pitch starts at 1.6 × hz and settles to hz with a 40 ms time constant, summed into
        // the phase as in kick.
        phase += 2 * pi * hz * (1.0 + 0.6 * std::exp(-s / 0.04)) / one_shot_rate;
        const double fade = std::min(1.0, (0.4 - s) / 0.02);
        out[i] = soft_clip(static_cast<float>(1.4 * std::sin(phase) * decay(s, 0.12) * fade));
    }
    return drum("tom", one_shot("tom", out, 0.8), percussive(t, 0.05, 0.38));
}

instrument chip_noise(const timing &t, double tau, int clock_frames, uint32_t seed)
{
    const double length = std::min(0.5, tau * 5 + 0.02);
    std::vector<float> out = frames(length);
    // Setting bit 0 keeps the register from starting at zero, where it would never change.
    uint32_t lfsr = seed | 1u;  // 15-bit linear feedback register, as in the old sound chips
    float level = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The register steps only every clock_frames frames and holds level in between, so a
        // larger clock_frames gives a lower, coarser noise. It must be positive, since it is a
        // divisor.
        if (i % static_cast<std::size_t>(clock_frames) == 0) {
            // The feedback bit is the XOR of the two lowest bits and is shifted in at bit 14. The
            // new lowest bit then sets the output to +1 or -1.
            const uint32_t bit = (lfsr ^ (lfsr >> 1)) & 1u;
            lfsr = (lfsr >> 1) | (bit << 14);
            level = (lfsr & 1u) ? 1.0f : -1.0f;
        }
        // A decay value of 0.5, for example, gives round(7.5) = 8, and so a level of 8/15.
        const double env = std::round(15.0 * decay(at(i), tau)) / 15.0;  // 4-bit volume steps
        out[i] = level * static_cast<float>(env);
    }
    return drum("noise", one_shot("noise", out, 0.6), percussive(t, 0.03, std::min(length, 0.8 * t.beat_seconds)));
}

instrument shaker(const timing &t, uint32_t seed)
{
    std::vector<float> out = frames(0.12);
    noise n(seed);
    state_variable bp(6000, 1.2, one_shot_rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double s = at(i);
        const double env = std::min(1.0, s / 0.015) * decay(s, 0.03);
        out[i] = bp.bandpass(n.next()) * static_cast<float>(env);
    }
    return drum("shaker", one_shot("shaker", out, 0.5), percussive(t, 0.03, 0.11));
}

instrument saw_bass(const timing &t, double brightness, double release)
{
    // A saw and a square an octave below, with a low-pass on the harmonics.
    std::vector<partial_voice> v = {
        {saw_harmonic, 8, 1.0, 40, brightness},
        {square_harmonic, 4, 0.6, 9, brightness},
    };
    // 8 and 4 cycles in the same tone_loop frames put the square at half the saw's frequency.
    sample s = looped_tone("saw bass", v, tone_loop, 8, 0.9);
    return {"saw bass", std::move(s), adsr(t, 0, 0.12, 44, release), 0};
}

instrument sub_bass(const timing &t)
{
    // A lone fundamental, since the lambda passes only k = 1, under a quarter-level triangle.
    std::vector<partial_voice> v = {
        {[](int k) { return k == 1 ? 1.0 : 0.0; }, 8, 1.0, 1},
        {triangle_harmonic, 8, 0.25, 7},
    };
    sample s = looped_tone("sub bass", v, tone_loop, 8, 0.9);
    return {"sub bass", std::move(s), adsr(t, 0.01, 0.3, 52, 0.15), 0};
}

instrument pulse_bass(const timing &t, double duty)
{
    std::vector<partial_voice> v = {{pulse_harmonic(duty), 8, 1.0, 30, 10}};
    sample s = looped_tone("pulse bass", v, tone_loop, 8, 0.85);
    return {"pulse bass", std::move(s), adsr(t, 0, 0.08, 40, 0.06), 0};
}

instrument chip_triangle(const timing &t)
{
    // A 32-frame triangle in 16 steps, like the old consoles' bass channel.
    constexpr int period = 32;
    sample s;
    s.name = "chip triangle";
    for (int i = 0; i < period; ++i) {
        // step climbs 0 to 15 over the first half and back down 15 to 0, so each level appears
        // twice. (2·step − 15) × 1800 spans −27000 to 27000.
        const int step = i < period / 2 ? i : period - 1 - i;
        s.data.push_back(static_cast<int16_t>((step * 2 - 15) * 1800));
    }
    s.loop = loop_kind::forward;
    s.loop_length = period;
    // With period frames per cycle, a rate of middle_c_hz × period plays one cycle per middle-C
    // period. chip_square and pluck set their rate by the same rule.
    s.middle_c_rate = middle_c_hz * period;
    return {"chip triangle", std::move(s), adsr(t, 0, 0.05, 60, 0.03), 0};
}

instrument chip_square(const timing &t, double duty, double decay_seconds, int sustain_level)
{
    constexpr int period = 64;
    sample s;
    s.name = "chip square";
    // Duty picks how many of the 64 frames are high: 0.25 gives 16 high and 48 low.
    const int high = static_cast<int>(std::lround(period * duty));
    for (int i = 0; i < period; ++i) s.data.push_back(static_cast<int16_t>(i < high ? 14000 : -14000));
    s.loop = loop_kind::forward;
    s.loop_length = period;
    s.middle_c_rate = middle_c_hz * period;
    return {"chip square", std::move(s), adsr(t, 0, decay_seconds, sustain_level, 0.05), 0};
}

instrument saw_pad(const timing &t, double attack, double release, double brightness)
{
    // Three saws, 64, 65 and 63 cycles in the loop: about a quarter tone of slow chorus.
    std::vector<partial_voice> v = {
        {saw_harmonic, 64, 1.0, 24, brightness},
        {saw_harmonic, 65, 0.8, 24, brightness},
        {saw_harmonic, 63, 0.8, 24, brightness},
    };
    // pad_loop frames holding 64 cycles gives 256 frames per cycle. The 65- and 63-cycle voices
    // drift exactly one cycle against it per loop, so the beating repeats cleanly with the loop.
    sample s = looped_tone("saw pad", v, pad_loop, 64, 0.9);
    return {"saw pad", std::move(s), adsr(t, attack, 0.4, 52, release), 0};
}

instrument glass_pad(const timing &t, double attack, double release)
{
    // Sine-like partials with a detuned octave: soft and airy.
    std::vector<partial_voice> v = {
        {triangle_harmonic, 64, 1.0, 7},
        {[](int k) { return k == 1 ? 1.0 : 0.0; }, 129, 0.35, 1},
        {[](int k) { return k == 1 ? 1.0 : 0.0; }, 191, 0.12, 1},
        {triangle_harmonic, 65, 0.7, 5},
    };
    sample s = looped_tone("glass pad", v, pad_loop, 64, 0.9);
    return {"glass pad", std::move(s), adsr(t, attack, 0.5, 56, release), 0};
}

instrument saw_lead(const timing &t, double brightness)
{
    std::vector<partial_voice> v = {
        {saw_harmonic, 16, 1.0, 14, brightness},
        {square_harmonic, 16, 0.3, 7, brightness},
    };
    sample s = looped_tone("saw lead", v, 4096, 16, 0.9);
    s.vibrato_depth = 3;
    s.vibrato_rate = 10;
    return {"saw lead", std::move(s), adsr(t, 0.01, 0.2, 50, 0.2), 0};
}

instrument soft_lead(const timing &t)
{
    std::vector<partial_voice> v = {
        {triangle_harmonic, 16, 1.0, 9},
        {pulse_harmonic(0.3), 16, 0.35, 8, 4},
    };
    sample s = looped_tone("soft lead", v, 4096, 16, 0.9);
    s.vibrato_depth = 4;
    s.vibrato_rate = 8;
    return {"soft lead", std::move(s), adsr(t, 0.04, 0.3, 48, 0.35), 0};
}

instrument pluck(const timing &t, double brightness, uint32_t seed)
{
    // Karplus-Strong string: a noise burst circulating through an averaging delay line.
    constexpr int period = 84;  // frames per cycle at the one-shot rate
    const double length = 1.2;
    std::vector<float> out = frames(length);
    noise n(seed);
    std::vector<float> line(period);
    one_pole soften(brightness, one_shot_rate);
    // The delay line starts as one period of noise low-passed at brightness, so lower values give
    // a duller string.
    for (float &v : line) v = soften.lowpass(n.next());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t j = i % period;
        const float next = line[(j + 1) % period];
        out[i] = line[j];
        // Each pass replaces a frame with 0.497 × the sum of it and its neighbour, a little under
        // their mean. The circulating wave therefore loses energy, and its sharp edges go first.
        line[j] = 0.497f * (line[j] + next);
    }
    sample s = one_shot("pluck", out, 0.85);
    // one_shot_rate / period is the string's pitch, so the expression reduces to middle_c_hz ×
    // period, the same rule as the chip samples.
    s.middle_c_rate = one_shot_rate * middle_c_hz / (one_shot_rate / period);
    return {"pluck", std::move(s), {{{0, 64}, {t.ticks(0.3), 40}, {t.ticks(1.1), 0}}, -1}, 0};
}

instrument electric_piano(const timing &t)
{
    // Sine partials with the bright ones dying first; a tine-like bell at the attack.
    const double length = 2.0;
    std::vector<float> out = frames(length);
    const double f = middle_c_hz;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double s = at(i);
        const double fade = std::min(1.0, (length - s) / 0.05);
        // Partials at 1, 2, 3 and 7 times middle_c_hz, the higher ones dying faster (0.9, 0.35,
        // 0.12 and 0.03 s).
        const double v = std::sin(2 * pi * f * s) * decay(s, 0.9) + 0.45 * std::sin(2 * pi * 2 * f * s) * decay(s, 0.35) +
                         0.25 * std::sin(2 * pi * 3 * f * s) * decay(s, 0.12) + 0.12 * std::sin(2 * pi * 7.0 * f * s) * decay(s, 0.03);
        out[i] = static_cast<float>(v * fade);
    }
    return {"electric piano", one_shot("electric piano", out, 0.85), {{{0, 64}, {t.ticks(0.5), 50}, {t.ticks(1.95), 0}}, -1}, 0};
}

instrument bell(const timing &t)
{
    const double length = 2.5;
    std::vector<float> out = frames(length);
    const double f = middle_c_hz;
    // ratio, level and tau are read together by index, one entry per partial and five in all. The
    // higher ratios are quieter and shorter.
    constexpr double ratio[] = {1.0, 2.0, 2.76, 5.4, 8.93};
    constexpr double level[] = {1.0, 0.6, 0.4, 0.25, 0.12};
    constexpr double tau[] = {1.1, 0.8, 0.5, 0.25, 0.1};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double s = at(i);
        double v = 0;
        for (int p = 0; p < 5; ++p) v += level[p] * std::sin(2 * pi * ratio[p] * f * s) * decay(s, tau[p]);
        const double fade = std::min(1.0, (length - s) / 0.05);
        // A 2 ms linear fade-in, on top of the 50 ms fade-out, keeps the onset from clicking.
        out[i] = static_cast<float>(v * fade * std::min(1.0, s / 0.002));
    }
    return {"bell", one_shot("bell", out, 0.8), {{{0, 64}, {t.ticks(2.4), 0}}, -1}, 0};
}

instrument strings(const timing &t, double attack, double release)
{
    std::vector<partial_voice> v = {
        {saw_harmonic, 64, 1.0, 30, 6},
        {saw_harmonic, 65, 0.9, 30, 6},
        {saw_harmonic, 128, 0.2, 15, 4},
    };
    sample s = looped_tone("strings", v, pad_loop, 64, 0.9);
    // A slow, shallow vibrato, set on the sample as the leads set theirs.
    s.vibrato_depth = 2;
    s.vibrato_rate = 6;
    return {"strings", std::move(s), adsr(t, attack, 0.3, 58, release), 0};
}

} // namespace music::kit
