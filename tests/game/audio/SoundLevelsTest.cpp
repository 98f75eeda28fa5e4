// The shipped sounds as a player hears them: each at the volume the sounds file gives it,
// the effects level with each other and over the music, and all of them at once never
// pushed past full scale by the mixer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/content/AudioLoader.h"

namespace game {
namespace {

/// Loudness in dB of full scale, offset taken off: of the loudest 50 ms window
/// (`momentary`) or of the whole clip, times the volume it plays at.
double Loudness(const SoundEntry& sound, bool momentary) {
    const engine::AudioClip& clip = *sound.clip;
    const std::size_t frames = clip.frameCount();
    double mean = 0.0;
    for (std::size_t f = 0; f < frames; ++f) {
        mean += clip.SampleAt(f, 0);
    }
    mean /= static_cast<double>(frames);
    const std::size_t window =
        momentary ? std::min<std::size_t>(frames, clip.sampleRate() / 20) : frames;
    double loudest = 0.0;
    for (std::size_t first = 0; first + window <= frames;
         first += std::max<std::size_t>(1, window / 5)) {
        double energy = 0.0;
        for (std::size_t f = first; f < first + window; ++f) {
            const double s = clip.SampleAt(f, 0) - mean;
            energy += s * s;
        }
        loudest = std::max(loudest, energy / static_cast<double>(window));
    }
    return 10.0 * std::log10(loudest) + 20.0 * std::log10(sound.volume);
}

class SoundLevels : public ::testing::Test {
protected:
    void SetUp() override {
        auto loaded = LoadAudio(std::string(DRILLTRAIN_DATA_DIR) + "/audio.json");
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        audio = std::move(loaded).value();
    }
    AudioContent audio;
};

TEST_F(SoundLevels, EffectsAreLevelWithEachOtherAndOverTheMusic) {
    double quietest = 0.0;
    double loudest = -200.0;
    for (const SoundEntry& effect : audio.effects) {
        const double heard = Loudness(effect, true);
        quietest = std::min(quietest, heard);
        loudest = std::max(loudest, heard);
    }
    EXPECT_LE(loudest - quietest, 3.0) << "effects within 3 dB of each other";
    for (const SoundEntry& music : audio.music) {
        EXPECT_LT(Loudness(music, false), quietest - 3.0) << music.name << " under the effects";
    }
}

TEST_F(SoundLevels, EveryEffectAtOnceOverTheMusicStaysWithinFullScaleUnclipped) {
    engine::Scene scene;
    std::vector<engine::AudioSource*> sources;
    for (const auto* group : {&audio.music, &audio.effects}) {
        for (const SoundEntry& sound : *group) {
            auto& source = scene.CreateObject(sound.name).AddComponent<engine::AudioSource>();
            source.clip = sound.clip;
            source.SetVolume(sound.volume);
            source.Play();
            sources.push_back(&source);
        }
    }
    constexpr int kRate = 48000;
    std::vector<float> mix(static_cast<std::size_t>(kRate) * 2);  // one second, stereo
    scene.Service<engine::AudioMixer>().Mix(mix.data(), kRate, kRate);

    float peak = 0.0f;
    int longestRunAtPeak = 0;
    int run = 0;
    for (float s : mix) {
        peak = std::max(peak, std::abs(s));
    }
    for (std::size_t i = 0; i < mix.size(); i += 2) {
        run = std::abs(mix[i]) >= peak - 1e-6f ? run + 1 : 0;
        longestRunAtPeak = std::max(longestRunAtPeak, run);
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.3f) << "the mix is heard";
    // A hard clip holds the same sample for a stretch; a wave turned down only touches it.
    EXPECT_LE(longestRunAtPeak, 2);
}

}  // namespace
}  // namespace game
