/*
 * Checks how playing sources become interleaved stereo samples, by mixing a few frames by hand and
 * comparing them with values worked out from tiny clips. Sources live on objects in a scene, and
 * the scene's mixer service adds up those that are playing and moves their positions on. Because
 * of that, consecutive mixes within a test continue from one another, and the order of play, pause
 * and mix calls matters. Time can also be moved on without producing samples, which must leave
 * sources where mixing would have.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioMixer;
using engine::AudioSource;

/// A mono clip whose frames hold the given sample values.
AudioClipPtr MonoClip(std::vector<std::int16_t> samples, int rate = 100) {
    return std::make_shared<const AudioClip>("mono", rate, 1, std::move(samples));
}

// Samples of 16 bits are scaled by 32768, so 16384 is heard as 0.5 and 8192 as 0.25.
constexpr float kHalf = 16384.0f / 32768.0f;
constexpr float kQuarter = 8192.0f / 32768.0f;

class AudioMixerTest : public ::testing::Test {
protected:
    // The scene owns the source, so the reference holds until its object is destroyed. The source
    // is silent until a test plays it.
    AudioSource& Source(AudioClipPtr clip, float volume = 1.0f) {
        auto& s = scene.CreateObject("Source").AddComponent<AudioSource>();
        s.clip = std::move(clip);
        s.SetVolume(volume);
        return s;
    }
    /// Mixes `frames` frames at 100 Hz and returns the left channel.
    std::vector<float> MixLeft(int frames, int rate = 100) {
        // Two floats a frame, filled with 9 beforehand: a mixer that added to the buffer, or
        // skipped silent frames, would leave values no test expects.
        std::vector<float> buffer(static_cast<std::size_t>(frames) * 2, 9.0f);
        scene.Service<AudioMixer>().Mix(buffer.data(), frames, rate);
        std::vector<float> left;
        for (int f = 0; f < frames; ++f) {
            left.push_back(buffer[static_cast<std::size_t>(2 * f)]);
            EXPECT_EQ(buffer[static_cast<std::size_t>(2 * f)],
                      buffer[static_cast<std::size_t>(2 * f + 1)]);  // mono on both sides
        }
        return left;
    }
    engine::Scene scene;
};

TEST_F(AudioMixerTest, SumsPlayingSourcesAtTheirVolumes) {
    AudioSource& a = Source(MonoClip({16384, 16384, 16384}), 0.5f);
    AudioSource& b = Source(MonoClip({8192, 8192, 8192}), 1.0f);
    Source(MonoClip({16384, 16384}), 1.0f);  // never played
    a.Play();
    b.Play();
    const std::vector<float> out = MixLeft(2);
    for (float v : out) {
        // 0.5 * 0.5 + 0.25 = 0.5, under full scale, so no gain reduction blurs the sum.
        EXPECT_FLOAT_EQ(v, 0.5f * kHalf + kQuarter);
    }
    // The position counts clip frames, and two of the three have been mixed.
    EXPECT_EQ(a.timeSamples(), 2.0);
}

TEST_F(AudioMixerTest, StopsAtTheEndUnlessLooping) {
    AudioSource& once = Source(MonoClip({16384, 8192}));
    once.Play();
    // The clip runs out in the middle of the buffer: the rest is silence, and the source stops and
    // rewinds.
    EXPECT_EQ(MixLeft(4), (std::vector<float>{kHalf, kQuarter, 0.0f, 0.0f}));
    EXPECT_FALSE(once.isPlaying());
    EXPECT_EQ(once.timeSamples(), 0.0);

    AudioSource& looping = Source(MonoClip({16384, 8192}));
    looping.loop = true;
    looping.Play();
    EXPECT_EQ(MixLeft(5), (std::vector<float>{kHalf, kQuarter, kHalf, kQuarter, kHalf}));
    EXPECT_TRUE(looping.isPlaying());
    // Five frames through a loop of two leave the position at 5 - 2 * 2 = 1.
    EXPECT_EQ(looping.timeSamples(), 1.0);
}

TEST_F(AudioMixerTest, PauseKeepsThePlaceAndStopRewinds) {
    AudioSource& s = Source(MonoClip({1000, 2000, 3000, 4000}));
    s.Play();
    MixLeft(1);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    // Mixing while paused must not use up frames, or the next mix would not begin with the second
    // sample, 2000.
    EXPECT_EQ(MixLeft(2), (std::vector<float>{0.0f, 0.0f}));
    s.UnPause();
    EXPECT_EQ(MixLeft(1), (std::vector<float>{2000.0f / 32768.0f}));
    s.Stop();
    // Stopping also clears the pause, so there is nothing to resume and a fresh play is needed,
    // which starts at the first sample.
    s.UnPause();
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    EXPECT_EQ(MixLeft(1), (std::vector<float>{1000.0f / 32768.0f}));
}

TEST_F(AudioMixerTest, ResamplesAClipOfAnotherRate) {
    // A 100 Hz clip mixed at 200 Hz: each frame twice as long, halfway values between.
    AudioSource& s = Source(MonoClip({0, 16384, 0}, 100));
    s.Play();
    const std::vector<float> out = MixLeft(6, 200);
    // The position moves half a clip frame at a time: 0, 0.5, 1, 1.5, 2, 2.5. Halves blend their
    // two neighbours, so 0.5 gives (0 + 0.5) / 2 = 0.25. The sixth step reaches 3, the clip's
    // length, and the source stops.
    const std::vector<float> expected{0.0f, kQuarter, kHalf, kQuarter, 0.0f, 0.0f};
    ASSERT_EQ(out.size(), expected.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
    }
    EXPECT_FALSE(s.isPlaying());
}

// Mixes straight into its own buffer, as the helper expects both sides to be equal.
TEST_F(AudioMixerTest, StereoClipsKeepTheirSidesAndTheSumIsClamped) {
    auto stereo = std::make_shared<const AudioClip>("stereo", 100, 2,
                                                    std::vector<std::int16_t>{16384, -8192});
    AudioSource& s = Source(stereo);
    AudioSource& loud = Source(MonoClip({32767}));
    s.Play();
    std::vector<float> buffer(2);
    scene.Service<AudioMixer>().Mix(buffer.data(), 1, 100);
    EXPECT_FLOAT_EQ(buffer[0], kHalf);
    EXPECT_FLOAT_EQ(buffer[1], -kQuarter);

    // The first mix used up the clip's single frame, so it has to be started again. On the left,
    // 0.5 plus nearly 1 exceeds full scale and comes out as 1.
    s.Play();
    loud.Play();
    scene.Service<AudioMixer>().Mix(buffer.data(), 1, 100);
    EXPECT_FLOAT_EQ(buffer[0], 1.0f);
}

TEST_F(AudioMixerTest, ASumOverFullScaleIsTurnedDownSmoothlyNotClipped) {
    // A wave whose sum with a second copy rises well past full scale.
    std::vector<std::int16_t> wave;
    for (int i = 0; i < 400; ++i) {
        wave.push_back(static_cast<std::int16_t>(30000.0 * std::sin(i * 0.3)));
    }
    AudioSource& a = Source(MonoClip(wave, 1000));
    AudioSource& b = Source(MonoClip(wave, 1000));
    a.Play();
    b.Play();
    const std::vector<float> out = MixLeft(400, 1000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_LE(std::abs(out[i]), 1.0f) << i;
    }
    // Well inside the loud part the whole wave is turned down by one gain: its shape is
    // kept, crests and all, where clipping would cut them off.
    const float sum = 2.0f * 30000.0f / 32768.0f;
    std::vector<float> gains;
    // Leaves out the first and last 50 frames, where the gain may still be changing.
    for (std::size_t i = 50; i < 350; ++i) {
        // Samples near zero are skipped, since dividing by them would make the gain meaningless.
        if (std::abs(wave[i]) > 10000) {
            // The divisor is the plain sum of both copies at this frame, so the quotient is the
            // gain the mixer applied.
            gains.push_back(out[i] / (sum * static_cast<float>(wave[i]) / 30000.0f));
        }
    }
    const auto [low, high] = std::minmax_element(gains.begin(), gains.end());
    EXPECT_NEAR(*low, *high, 0.01f);
    EXPECT_NEAR(*high, 1.0f / sum, 0.02f) << "turned down just enough";

    // Once the loud part has passed, gain comes back and a quiet sum is heard as it is.
    AudioSource& quiet = Source(MonoClip(std::vector<std::int16_t>(2000, 8192), 1000));
    quiet.Play();
    // Both waves ended with the previous mix, so the quiet clip is alone. Its last frame is
    // checked, two seconds on, to give the gain time to recover.
    const std::vector<float> later = MixLeft(2000, 1000);
    EXPECT_NEAR(later.back(), kQuarter, 1e-4f);
}

TEST_F(AudioMixerTest, VolumeIsClamped) {
    AudioSource& s = Source(MonoClip({1}));
    s.SetVolume(3.0f);
    EXPECT_EQ(s.volume(), 1.0f);
    s.SetVolume(-1.0f);
    EXPECT_EQ(s.volume(), 0.0f);
}

// The mixer's count follows the object's active state, and switching off ends playback rather than
// pausing it.
TEST_F(AudioMixerTest, OnlySourcesSwitchedOnPlay) {
    AudioSource& s = Source(MonoClip({16384, 16384, 16384}));
    auto& mixer = scene.Service<AudioMixer>();
    EXPECT_EQ(mixer.sourceCount(), 1u);
    s.Play();
    s.gameObject().SetActive(false);
    EXPECT_EQ(mixer.sourceCount(), 0u);
    EXPECT_FALSE(s.isPlaying());
    s.Play();  // refused: the source is off
    EXPECT_FALSE(s.isPlaying());

    // Switching the object on now starts the source without a call to play.
    s.playOnAwake = true;
    s.gameObject().SetActive(true);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(mixer.playingCount(), 1u);
    // From here on the reference to the source is dead, so the remaining checks go through the
    // mixer.
    scene.DestroyImmediate(s.gameObject());
    EXPECT_EQ(mixer.sourceCount(), 0u);
    EXPECT_EQ(MixLeft(1), (std::vector<float>{0.0f}));
}

// The prefab stays outside the scene and is not played, so the mix at the end holds the copy
// alone: 0.25 * 0.5 = 0.125. Both sources point to the same clip.
TEST_F(AudioMixerTest, ClonesCopyTheSetUpButNotThePlayback) {
    auto prefab = engine::GameObject::CreateDetached("Sound");
    auto& s = prefab->AddComponent<AudioSource>();
    s.clip = MonoClip({16384, 16384});
    s.loop = true;
    s.SetVolume(0.25f);
    auto* copy = scene.Instantiate(*prefab).GetComponent<AudioSource>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->clip, s.clip);
    EXPECT_TRUE(copy->loop);
    EXPECT_EQ(copy->volume(), 0.25f);
    EXPECT_FALSE(copy->isPlaying());
    copy->Play();
    EXPECT_EQ(MixLeft(1), (std::vector<float>{0.25f * kHalf}));
}

}  // namespace

namespace {

TEST_F(AudioMixerTest, AdvancingWithoutSoundEndsAClipOrLoopsItAsMixingWould) {
    // Ten frames at 100 Hz: a tenth of a second.
    AudioSource& once = Source(MonoClip(std::vector<std::int16_t>(10, 1000)));
    AudioSource& looping = Source(MonoClip(std::vector<std::int16_t>(10, 1000)));
    looping.loop = true;
    once.Play();
    looping.Play();
    scene.Service<AudioMixer>().Advance(0.05);
    EXPECT_TRUE(once.isPlaying());
    EXPECT_NEAR(once.time(), 0.05, 1e-9);
    // The two advances add up to 0.12 s against clips of 0.1 s: one source ends, the other wraps
    // round to 0.02 s.
    scene.Service<AudioMixer>().Advance(0.07);
    EXPECT_FALSE(once.isPlaying()) << "past its end";
    EXPECT_TRUE(looping.isPlaying());
    EXPECT_NEAR(looping.time(), 0.02, 1e-9) << "wrapped round";
    // What is left plays on from where advancing left it.
    EXPECT_NEAR(MixLeft(1)[0], 1000.0f / 32768.0f, 1e-6f);
}

TEST_F(AudioMixerTest, AdvancingLeavesPausedAndStoppedSourcesWhereTheyAre) {
    AudioSource& paused = Source(MonoClip(std::vector<std::int16_t>(10, 1000)));
    paused.Play();
    // Set to a place other than the start, so that a rewind would be noticed as well as an
    // advance.
    paused.SetTime(0.03);
    paused.Pause();
    scene.Service<AudioMixer>().Advance(0.05);
    EXPECT_NEAR(paused.time(), 0.03, 1e-9);
    paused.UnPause();
    EXPECT_TRUE(paused.isPlaying());
}

}  // namespace
