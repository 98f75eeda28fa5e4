// The shipped sounds, compressed, go through the mixer as the game plays them: each one
// sounds for its whole length and the mix carries its samples at the source's volume.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/content/AudioLoader.h"

namespace game {
namespace {

TEST(ShippedSounds, EachPlaysThroughTheMixerForItsWholeLength) {
    const auto loaded = LoadAudio(std::string(DRILLTRAIN_DATA_DIR) + "/audio.json");
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    std::vector<SoundEntry> all = loaded.value().music;
    all.insert(all.end(), loaded.value().effects.begin(), loaded.value().effects.end());
    for (const SoundEntry& sound : all) {
        SCOPED_TRACE(sound.name);
        engine::Scene scene;
        auto& source = scene.CreateObject("Source").AddComponent<engine::AudioSource>();
        source.clip = sound.clip;
        // As the game plays them: the music loops, an effect plays once.
        source.loop = sound.clip->length() > 10.0;
        source.SetVolume(sound.volume);
        source.Play();
        const int rate = sound.clip->sampleRate();
        const auto frames = static_cast<int>(sound.clip->frameCount());
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        scene.Service<engine::AudioMixer>().Mix(out.data(), frames, rate);
        // At the clip's own rate the mix is the clip, scaled, on both sides.
        double worst = 0.0;
        double energy = 0.0;
        for (int f = 0; f < frames; ++f) {
            const float expected =
                sound.clip->SampleAt(static_cast<std::size_t>(f), 0) * sound.volume;
            const float left = out[static_cast<std::size_t>(2 * f)];
            worst = std::max(worst, static_cast<double>(std::abs(left - expected)));
            energy += static_cast<double>(left) * left;
            EXPECT_EQ(left, out[static_cast<std::size_t>(2 * f + 1)]);
        }
        EXPECT_LT(worst, 1e-6);
        EXPECT_GT(std::sqrt(energy / frames), 0.01) << "audible";
        // Past its end an effect falls silent and stops; the music starts over.
        float next[2] = {0.0f, 0.0f};
        scene.Service<engine::AudioMixer>().Mix(next, 1, rate);
        EXPECT_EQ(source.isPlaying(), source.loop);
        EXPECT_FLOAT_EQ(next[0], source.loop ? sound.clip->SampleAt(0, 0) * sound.volume : 0.0f);
    }
}

}  // namespace
}  // namespace game
