// synth.h -- the sample synthesiser: oscillators, noise, envelopes and filters, all in floats
#pragma once

#include "module.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace music::synth {

inline constexpr double pi = 3.14159265358979323846;
inline constexpr double middle_c_hz = 261.6256;
inline constexpr double one_shot_rate = 22050.0;  // rate of drums and other one-shot sounds

// Deterministic white noise in -1..1 (xorshift32), so every build writes the same bytes.
class noise {
public:
    explicit noise(uint32_t seed) : state_(seed ? seed : 1u) {}
    float next();

private:
    uint32_t state_;
};

// One-pole low-pass and high-pass; `cutoff` in Hz at sample rate `rate`.
class one_pole {
public:
    one_pole(double cutoff, double rate);
    float lowpass(float x);
    float highpass(float x) { return x - lowpass(x); }

private:
    float a_;
    float z_ = 0;
};

// Two-pole state-variable filter with resonance; `q` near 0.7 is flat, higher rings.
class state_variable {
public:
    state_variable(double cutoff, double q, double rate);
    void set_cutoff(double cutoff, double rate);
    float lowpass(float x) { step(x); return low_; }
    float bandpass(float x) { step(x); return band_; }
    float highpass(float x) { step(x); return high_; }

private:
    void step(float x);
    float f_, damp_;
    float low_ = 0, band_ = 0, high_ = 0;
};

// Exponential decay with time constant `tau` seconds.
inline float decay(double t, double tau) { return static_cast<float>(std::exp(-t / tau)); }

// Soft saturation that keeps |x| below 1.
float soft_clip(float x);

// Harmonic amplitudes (harmonic number k from 1) of the classic shapes.
double saw_harmonic(int k);
double square_harmonic(int k);
double triangle_harmonic(int k);
std::function<double(int)> pulse_harmonic(double duty);

// One voice of an additive loop: `cycles` periods fit exactly into the loop.
struct partial_voice {
    std::function<double(int)> harmonic;  // amplitude of harmonic k
    int cycles;
    double level = 1.0;
    int harmonics = 24;            // highest harmonic written
    double brightness = 1000.0;    // harmonic number where a gentle low-pass starts
};

// Sums the voices into a seamless loop of `length` frames.
std::vector<float> additive_loop(const std::vector<partial_voice> &voices, int length);

// Scales to `peak` (fraction of full scale) and converts to 16-bit.
std::vector<int16_t> to_pcm(const std::vector<float> &signal, double peak);

// A looped tonal sample: the loop is the whole sample, `cycles` of its reference voice pitch
// middle C.
sample looped_tone(const std::string &name, const std::vector<partial_voice> &voices, int length, int reference_cycles, double peak);

// A one-shot sample recorded at `one_shot_rate`, pitched (when tonal) at middle C.
sample one_shot(const std::string &name, const std::vector<float> &signal, double peak);

// Appends a short silent loop so the voice never reports "stopped": the player then keeps the
// voice with its channel (IT voice allocation) and the envelope alone decides the volume.
void add_silent_loop(sample &s);

} // namespace music::synth
