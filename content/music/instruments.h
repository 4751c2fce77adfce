// instruments.h -- the composer's instrument library: drums, basses, pads, leads, all synthesised
#pragma once

#include "module.h"

namespace music::kit {

// The song's clock, for envelopes that are counted in ticks.
struct timing {
    double tick_seconds;  // 2.5 / tempo
    double beat_seconds;  // one beat (four rows)
    int ticks(double seconds) const;
};
timing song_timing(int speed, int tempo, int rows_per_beat = 4);

// Envelope shapes. `percussive` holds full volume for `hold` seconds and reaches 0 at `end`,
// so a drum's channel volume rises on the hit and falls before the next beat.
envelope percussive(const timing &t, double hold, double end);
envelope adsr(const timing &t, double attack, double decay, int sustain_level, double release);

struct kick_shape {
    double start_hz = 170, end_hz = 48;
    double pitch_tau = 0.03, amp_tau = 0.16;
    double click = 0.35, drive = 1.8;
    double length = 0.42;
    double peak = 0.95;
};
struct snare_shape {
    double tone_hz = 190, tone_tau = 0.045;
    double noise_tau = 0.11, noise_highpass = 1200;
    double tone_level = 0.55, noise_level = 0.8;
    double length = 0.32;
    double peak = 0.85;
};

instrument kick(const timing &t, const kick_shape &shape, uint32_t seed);
instrument snare(const timing &t, const snare_shape &shape, uint32_t seed);
instrument clap(const timing &t, uint32_t seed);
instrument hat(const timing &t, double tau, double peak, uint32_t seed);   // tau ~0.02 closed, ~0.2 open
instrument crash(const timing &t, uint32_t seed);
instrument tom(const timing &t, double hz);
instrument chip_noise(const timing &t, double tau, int clock_frames, uint32_t seed);
instrument shaker(const timing &t, uint32_t seed);

// Tonal instruments; each plays middle C on note 48.
instrument saw_bass(const timing &t, double brightness, double release);
instrument sub_bass(const timing &t);
instrument pulse_bass(const timing &t, double duty);
instrument chip_triangle(const timing &t);
instrument chip_square(const timing &t, double duty, double decay_seconds, int sustain_level);
instrument saw_pad(const timing &t, double attack, double release, double brightness);
instrument glass_pad(const timing &t, double attack, double release);
instrument saw_lead(const timing &t, double brightness);
instrument soft_lead(const timing &t);
instrument pluck(const timing &t, double brightness, uint32_t seed);
instrument electric_piano(const timing &t);
instrument bell(const timing &t);
instrument strings(const timing &t, double attack, double release);

} // namespace music::kit
