// The short sound effects: a dig, a card breaking, a pick-up, a blast, a burn in the
// furnace and a make at a crafting station.

#include <cmath>
#include <numbers>

#include "Sounds.h"

namespace synth {
namespace {

constexpr double kEffectTwoPi = 2.0 * std::numbers::pi;

double Seconds(std::size_t i) {
    return static_cast<double>(i) / kSampleRate;
}

/// A sine whose pitch glides from `from` to `to` Hz, fading out exponentially.
void Thump(Buffer& out, double length, double from, double to, double decay, float volume) {
    double phase = 0.0;
    const auto count = static_cast<std::size_t>(length * kSampleRate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = Seconds(i);
        const double frequency = to + (from - to) * std::exp(-t * 25.0);
        phase += frequency / kSampleRate;
        out.at(i) +=
            static_cast<float>(std::sin(kEffectTwoPi * phase) * std::exp(-t * decay)) * volume;
    }
}

/// Filtered noise whose cutoff and loudness follow the given curves over time.
template <class Cutoff, class Level>
void Hiss(Buffer& out, double length, std::uint32_t seed, Cutoff cutoff, Level level) {
    Noise noise(seed);
    LowPass filter(1000.0);
    const auto count = static_cast<std::size_t>(length * kSampleRate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = Seconds(i);
        filter.SetCutoff(cutoff(t));
        out.at(i) += filter.Step(noise.Next()) * static_cast<float>(level(t));
    }
}

/// Every effect at one loudness, so that none stands out over the others.
Buffer Finish(Buffer& out) {
    out.Level(kEffectLoudness, 0.9f);
    out.FadeEdges(0.003);
    return out;
}

Buffer Dig() {
    Buffer out(0.14);
    Thump(out, 0.14, 180.0, 70.0, 28.0, 0.8f);
    Hiss(
        out, 0.14, 11u, [](double) { return 2500.0; },
        [](double t) { return std::exp(-t * 40.0); });
    return Finish(out);
}

Buffer Break() {
    Buffer out(0.4);
    Hiss(
        out, 0.4, 23u, [](double t) { return 300.0 + 3000.0 * std::exp(-t * 9.0); },
        [](double t) { return std::exp(-t * 9.0); });
    // Three cracks a few hundredths of a second apart: the card splits.
    for (double at : {0.0, 0.045, 0.1}) {
        Tone(out, Wave::Pulse50, at, 0.05, 220.0 - at * 600.0, 0.35f, {0.001, 0.02, 0.3f, 0.02});
    }
    Thump(out, 0.3, 140.0, 50.0, 14.0, 0.6f);
    return Finish(out);
}

Buffer PickUp() {
    Buffer out(0.22);
    const Envelope blip{0.002, 0.04, 0.6f, 0.03};
    Tone(out, Wave::Pulse25, 0.0, 0.07, NoteFrequency("E6"), 0.5f, blip);
    Tone(out, Wave::Pulse25, 0.07, 0.15, NoteFrequency("B6"), 0.5f, blip);
    return Finish(out);
}

Buffer Blast() {
    Buffer out(1.1);
    Hiss(
        out, 1.1, 37u, [](double t) { return 150.0 + 2500.0 * std::exp(-t * 5.0); },
        [](double t) { return std::min(1.0, t * 200.0) * std::exp(-t * 3.5); });
    Thump(out, 1.0, 90.0, 32.0, 4.0, 1.0f);
    return Finish(out);
}

Buffer Burn() {
    Buffer out(0.7);
    // A whoosh that swells and settles, with a low crackle under it.
    Hiss(
        out, 0.7, 41u,
        [](double t) { return 400.0 + 1800.0 * std::sin(std::numbers::pi * t / 0.7); },
        [](double t) { return std::sin(std::numbers::pi * t / 0.7); });
    Noise crackle(43u);
    for (int k = 0; k < 9; ++k) {
        const double at = 0.05 + 0.07 * k + 0.02 * (crackle.Next() + 1.0f);
        Tone(out, Wave::Pulse50, at, 0.015, 900.0 + 300.0 * crackle.Next(), 0.15f,
             {0.001, 0.005, 0.5f, 0.005});
    }
    return Finish(out);
}

Buffer Make() {
    Buffer out(0.6);
    const Envelope chime{0.003, 0.12, 0.35f, 0.06};
    const char* notes[] = {"C5", "E5", "G5", "C6"};
    for (int k = 0; k < 4; ++k) {
        Tone(out, Wave::Pulse25, 0.07 * k, 0.6 - 0.07 * k, NoteFrequency(notes[k]), 0.3f, chime);
    }
    return Finish(out);
}

}  // namespace

const std::vector<Sound>& AllSounds() {
    static const std::vector<Sound> sounds = {
        {"CoreBgm", CoreBgm}, {"TheEndBgm", TheEndBgm}, {"Dig", Dig},   {"Break", Break},
        {"PickUp", PickUp},   {"Blast", Blast},         {"Burn", Burn}, {"Make", Make}};
    return sounds;
}

bool IsMusic(const Sound& sound) {
    return sound.name == "CoreBgm" || sound.name == "TheEndBgm";
}

float VorbisQualityOf(const Sound& sound) {
    return IsMusic(sound) ? 0.2f : 0.5f;
}

}  // namespace synth
