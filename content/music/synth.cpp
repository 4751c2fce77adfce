// synth.cpp -- oscillators, noise, filters and the conversion of signals to samples
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace music::synth {

float noise::next()
{
    // Xorshift steps keep a nonzero state nonzero, and the constructor maps seed 0 to 1, so the
    // sequence never sticks at zero.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing the 32-bit state by 2^31 and subtracting 1 maps 0..4294967295 onto -1 to just under
    // 1.
    return static_cast<float>(state_ / 2147483648.0 - 1.0);
}

// The coefficient is 1 - exp(-2π·cutoff/rate), the fraction of the gap to the input that is closed
// each sample; for 1000 Hz at 22050 Hz it is about 0.25.
one_pole::one_pole(double cutoff, double rate)
    : a_(static_cast<float>(1.0 - std::exp(-2.0 * pi * cutoff / rate)))
{
}

float one_pole::lowpass(float x)
{
    z_ += a_ * (x - z_);
    return z_;
}

state_variable::state_variable(double cutoff, double q, double rate)
    : f_(0), damp_(static_cast<float>(1.0 / q))
{
    set_cutoff(cutoff, rate);
}

// At 22050 Hz the cap is 3675 Hz, so any higher request plays at 3675 Hz.
void state_variable::set_cutoff(double cutoff, double rate)
{
    // Kept below a sixth of the rate, where this form stays stable.
    f_ = static_cast<float>(2.0 * std::sin(pi * std::min(cutoff, rate / 6.0) / rate));
}

// The order matters: low uses the previous band value, high uses the new low, and band then uses
// the new high.
void state_variable::step(float x)
{
    low_ += f_ * band_;
    high_ = x - low_ - damp_ * band_;
    band_ += f_ * high_;
}

float soft_clip(float x)
{
    return static_cast<float>(std::tanh(x));
}

double saw_harmonic(int k)
{
    return 1.0 / k;
}

double square_harmonic(int k)
{
    return k % 2 ? 1.0 / k : 0.0;
}

double triangle_harmonic(int k)
{
    if (k % 2 == 0) return 0.0;
    // Odd harmonics alternate in sign: k = 1 gives 1, k = 3 gives -1/9 and k = 5 gives 1/25.
    return ((k / 2) % 2 ? -1.0 : 1.0) / (static_cast<double>(k) * k);
}

std::function<double(int)> pulse_harmonic(double duty)
{
    return [duty](int k) { return std::sin(pi * k * duty) / k; };
}

std::vector<float> additive_loop(const std::vector<partial_voice> &voices, int length)
{
    std::vector<double> sum(static_cast<std::size_t>(length), 0.0);
    for (const partial_voice &v : voices)
        for (int k = 1; k <= v.harmonics; ++k) {
            const int index = v.cycles * k;  // periods of this harmonic in the loop
            // A harmonic at or above half the loop length cannot be represented, and index grows
            // with k, so the loop stops there; with length 256 and cycles 4 it stops at k = 32.
            if (2 * index >= length) break;
            // A harmonic whose number equals brightness is halved.
            const double amplitude = v.level * v.harmonic(k) / (1.0 + (k / v.brightness) * (k / v.brightness));
            if (amplitude == 0.0) continue;
            const double phase = 0.37 * k * k;  // fixed spread of phases keeps the peaks low
            for (int i = 0; i < length; ++i)
                sum[static_cast<std::size_t>(i)] += amplitude * std::sin(2.0 * pi * index * i / length + phase);
        }
    return std::vector<float>(sum.begin(), sum.end());
}

std::vector<int16_t> to_pcm(const std::vector<float> &signal, double peak)
{
    float largest = 0;
    for (float v : signal) largest = std::max(largest, std::fabs(v));
    // The largest magnitude maps to peak times full scale; an all-zero signal gives scale 0 and
    // stays silent.
    const double scale = largest > 0 ? peak * 32767.0 / largest : 0.0;
    std::vector<int16_t> out;
    out.reserve(signal.size());
    for (float v : signal) out.push_back(static_cast<int16_t>(std::lround(std::clamp(v * scale, -32767.0, 32767.0))));
    return out;
}

sample looped_tone(const std::string &name, const std::vector<partial_voice> &voices, int length, int reference_cycles, double peak)
{
    sample s;
    s.name = name;
    s.data = to_pcm(additive_loop(voices, length), peak);
    s.loop = loop_kind::forward;
    s.loop_start = 0;
    s.loop_length = static_cast<uint32_t>(length);
    // Playing length frames at this rate gives reference_cycles periods at middle C; for example,
    // 256 frames holding 4 cycles give about 16744 Hz.
    s.middle_c_rate = middle_c_hz * length / reference_cycles;
    return s;
}

sample one_shot(const std::string &name, const std::vector<float> &signal, double peak)
{
    sample s;
    s.name = name;
    s.data = to_pcm(signal, peak);
    s.middle_c_rate = one_shot_rate;
    return s;
}

void add_silent_loop(sample &s)
{
    constexpr uint32_t silent_frames = 32;
    s.loop = loop_kind::forward;
    // The silent frames go after the sound, so playback runs through the data once and then loops
    // zeros.
    s.loop_start = static_cast<uint32_t>(s.data.size());
    s.loop_length = silent_frames;
    s.data.insert(s.data.end(), silent_frames, 0);
}

} // namespace music::synth
