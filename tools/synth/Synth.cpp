/*
 * Sounds are built by mixing enveloped oscillator tones into a mono float buffer, which can then
 * be echoed, faded, scaled to a loudness and converted to 16-bit samples. Positions and lengths
 * are given in seconds and become sample indexes through one rounding helper. Mixing adds to what
 * the buffer already holds and wraps at its end, so the buffer's length decides where a tail
 * lands. Samples may pass full scale while mixing, as clamping happens only in the PCM conversion.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

/// Band-limits the steps of a pulse wave, so that high notes do not alias into noise.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

/// A pulse centred on zero: the mean of a duty-cycle wave (2 duty - 1) is taken off, as a
/// coupling capacitor would, so that narrow pulses carry no offset into the mix.
double Pulse(double phase, double dt, double duty) {
    double y = phase < duty ? 1.0 : -1.0;
    y += PolyBlep(phase, dt);
    // Shifts the phase so that the falling edge sits at 0; the correction is subtracted because
    // this step goes down.
    y -= PolyBlep(std::fmod(phase + 1.0 - duty, 1.0), dt);
    // At duty 0.125 the mean is -0.75, so the levels become 1.75 and -0.25: narrow pulses peak
    // well above 1.
    return y - (2.0 * duty - 1.0);
}

double Oscillator(Wave wave, double phase, double dt) {
    switch (wave) {
        case Wave::Pulse12:
            return Pulse(phase, dt, 0.125);
        case Wave::Pulse25:
            return Pulse(phase, dt, 0.25);
        case Wave::Pulse50:
            return Pulse(phase, dt, 0.5);
        case Wave::Triangle:
            return 4.0 * std::abs(phase - 0.5) - 1.0;
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
    }
    return 0.0;
}

float EnvelopeAt(const Envelope& e, double t, double length) {
    // The release takes at most half the note: a 0.05 s note with a 0.04 s release fades over
    // 0.025 s.
    const double release = std::min(e.release, length * 0.5);
    double level = 0.0;
    // A zero attack or decay never reaches its division, as its branch is then not taken.
    if (t < e.attack) {
        level = t / e.attack;
    } else if (t < e.attack + e.decay) {
        level = 1.0 - (1.0 - e.sustain) * (t - e.attack) / e.decay;
    } else {
        level = e.sustain;
    }
    const double untilEnd = length - t;
    if (untilEnd < release) {
        // Scales the level reached so far, so a note ending during its attack or decay still fades
        // without a jump.
        level *= std::max(0.0, untilEnd / release);
    }
    return static_cast<float>(level);
}

std::size_t SampleIndex(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

}  // namespace

// At least one sample is kept, because at() takes a modulo by the size and Mean() divides by it.
Buffer::Buffer(double seconds) : samples_(std::max<std::size_t>(1, SampleIndex(seconds)), 0.0f) {}

void Buffer::Add(const Buffer& other, float gain) {
    for (std::size_t i = 0; i < other.size(); ++i) {
        at(i) += other.samples_[i] * gain;
    }
}

void Buffer::Normalise(float peak) {
    const float loudest = Peak();
    if (loudest <= 0.0f) {
        return;
    }
    const float gain = peak / loudest;
    for (float& s : samples_) {
        s *= gain;
    }
}

float Buffer::Peak() const {
    float loudest = 0.0f;
    for (float s : samples_) {
        loudest = std::max(loudest, std::abs(s));
    }
    return loudest;
}

double Buffer::Mean() const {
    double sum = 0.0;
    for (float s : samples_) {
        sum += s;
    }
    return sum / static_cast<double>(samples_.size());
}

double Buffer::MomentaryLoudness() const {
    const std::size_t window = std::min(SampleIndex(kLoudnessWindow), samples_.size());
    // Windows overlap by four fifths: 800 samples moved on by 160. The minimum of 1 keeps the loop
    // advancing when the window is under five samples.
    const std::size_t hop = std::max<std::size_t>(1, window / 5);
    const double mean = Mean();
    double loudest = 0.0;
    for (std::size_t first = 0; first + window <= samples_.size(); first += hop) {
        double energy = 0.0;
        for (std::size_t i = first; i < first + window; ++i) {
            const double s = samples_[i] - mean;
            energy += s * s;
        }
        loudest = std::max(loudest, energy / static_cast<double>(window));
    }
    // The floor of 1e-12 makes silence read -120 dB instead of minus infinity.
    return 10.0 * std::log10(std::max(loudest, 1e-12));
}

double Buffer::AverageLoudness() const {
    const double mean = Mean();
    double energy = 0.0;
    for (float s : samples_) {
        energy += (s - mean) * (s - mean);
    }
    return 10.0 * std::log10(std::max(energy / static_cast<double>(samples_.size()), 1e-12));
}

void Buffer::Level(double loudness, float peakLimit) {
    const double now = MomentaryLoudness();
    const float peak = Peak();
    if (peak <= 0.0f) {
        return;
    }
    const float wanted = static_cast<float>(std::pow(10.0, (loudness - now) / 20.0));
    // The smaller gain wins: going from -17 to -11 dB wants about 2.0, but a peak of 0.6 under a
    // limit of 0.9 allows only 1.5.
    const float gain = std::min(wanted, peakLimit / peak);
    for (float& s : samples_) {
        s *= gain;
    }
}

void Buffer::FadeEdges(double seconds) {
    // Limiting each ramp to half the buffer keeps the two from overlapping.
    const std::size_t n = std::min(SampleIndex(seconds), samples_.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(n);
        samples_[i] *= gain;
        samples_[samples_.size() - 1 - i] *= gain;
    }
}

std::vector<std::int16_t> Buffer::ToPcm() const {
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples_.size());
    for (float s : samples_) {
        const float clamped = std::clamp(s, -1.0f, 1.0f);
        pcm.push_back(static_cast<std::int16_t>(std::lround(clamped * 32767.0f)));
    }
    return pcm;
}

void Tone(Buffer& out, Wave wave, double start, double length, double frequency, float volume,
          const Envelope& envelope) {
    if (frequency <= 0.0 || length <= 0.0) {
        return;
    }
    const std::size_t first = SampleIndex(start);
    const std::size_t count = SampleIndex(length);
    const double dt = frequency / kSampleRate;
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double level = EnvelopeAt(envelope, t, length) * volume;
        out.at(first + i) += static_cast<float>(Oscillator(wave, phase, dt) * level);
        // Accumulates the phase and wraps it into 0..1, the range the oscillators expect.
        phase += dt;
        phase -= std::floor(phase);
    }
}

float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing by 2^31 maps the 32-bit state to 0..2, then shifts it to -1..1. The state never
    // becomes 0, since the shifts keep a nonzero seed nonzero.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

void LowPass::SetCutoff(double cutoff) {
    // A 1000 Hz cutoff gives a coefficient of about 0.325. The filter state is left alone, so the
    // cutoff can be moved mid-sound.
    const double x = std::exp(-kTwoPi * cutoff / kSampleRate);
    coefficient_ = static_cast<float>(1.0 - x);
}

float LowPass::Step(float in) {
    state_ += coefficient_ * (in - state_);
    return state_;
}

double NoteFrequency(const std::string& name) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        return 0.0;
    }
    int semitone = kSemitones[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    // Exactly one octave digit must remain; checking the length first also stops "C#" from being
    // read past its end.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') {
        return 0.0;
    }
    const int octave = name[i] - '0';
    // Octaves start at C: A4 is 12 * 5 + 9 = 69, giving 440 Hz, and Cb4 falls to 59, the same as
    // B3.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

void Echo(Buffer& buffer, double delay, float feedback, int repeats) {
    // Echoes are taken from this copy, so they do not echo each other: feedback 0.5 gives gains of
    // 0.5, 0.25, 0.125.
    const Buffer dry = buffer;
    const std::size_t step = SampleIndex(delay);
    float gain = 1.0f;
    for (int r = 1; r <= repeats; ++r) {
        gain *= feedback;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            buffer.at(i + step * static_cast<std::size_t>(r)) += dry.samples()[i] * gain;
        }
    }
}

}  // namespace synth
