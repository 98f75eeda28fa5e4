#pragma once
// A small synthesiser for the game's music and sound effects: chiptune voices (pulse,
// triangle, noise) written into a mono buffer. Everything is deterministic: the same
// build always writes the same samples.

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 16000;
/// The window over which a sound's loudness is taken: long enough for a short effect's
/// body, short enough that its silence after does not count.
inline constexpr double kLoudnessWindow = 0.05;

/// Mono samples at kSampleRate. Writes past the end wrap round to the start, so that a
/// note ringing over the loop point of a piece of music sounds at its beginning.
class Buffer {
public:
    explicit Buffer(double seconds);

    std::size_t size() const { return samples_.size(); }
    float& at(std::size_t i) { return samples_[i % samples_.size()]; }
    const std::vector<float>& samples() const { return samples_; }
    void Add(const Buffer& other, float gain);
    /// Scales the whole buffer so that its loudest sample is `peak`.
    void Normalise(float peak);
    /// Scales the whole buffer to a momentary loudness of `loudness` dB, or less where
    /// its loudest sample would pass `peakLimit`.
    void Level(double loudness, float peakLimit);
    float Peak() const;
    /// The offset from zero, averaged over every sample.
    double Mean() const;
    /// dB of full scale: the loudest window of kLoudnessWindow (offset taken off first).
    double MomentaryLoudness() const;
    /// dB of full scale over the whole buffer (offset taken off first).
    double AverageLoudness() const;
    /// Fades the first and the last `seconds` in and out, so that a sound starts and ends
    /// without a click.
    void FadeEdges(double seconds);
    /// 16-bit samples, rounded and clamped.
    std::vector<std::int16_t> ToPcm() const;

private:
    std::vector<float> samples_;
};

enum class Wave { Pulse12, Pulse25, Pulse50, Triangle, Sine };

/// Attack, decay to a sustain level, and a release that ends with the note.
struct Envelope {
    double attack = 0.005;
    double decay = 0.08;
    float sustain = 0.7f;
    double release = 0.04;
};

/// A tone from `start` for `length` seconds.
void Tone(Buffer& out, Wave wave, double start, double length, double frequency, float volume,
          const Envelope& envelope);

/// Repeatable white noise (xorshift), one generator per sound.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 1u) {}
    float Next();

private:
    std::uint32_t state_;
};

/// A one-pole low-pass filter; `cutoff` in Hz.
class LowPass {
public:
    explicit LowPass(double cutoff) { SetCutoff(cutoff); }
    void SetCutoff(double cutoff);
    float Step(float in);

private:
    float coefficient_ = 0.0f;
    float state_ = 0.0f;
};

/// Frequency of a note name such as "A4", "C#5" or "Bb3"; 0 for anything else.
double NoteFrequency(const std::string& name);

/// Adds echoes `delay` seconds apart, each `feedback` times the one before (wrapping).
void Echo(Buffer& buffer, double delay, float feedback, int repeats);

}  // namespace synth
