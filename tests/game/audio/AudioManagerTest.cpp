// The audio manager over a scene of its own: sounds found by name in their group, master
// volumes over the base volumes, and fades that end where they should.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/headless/HeadlessPlatform.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/audio/AudioManager.h"

namespace game {
namespace {

// Drives an audio manager frame by frame in a private scene and reads the results off its audio
// sources. Each test first calls Build, which assembles the object tree, hands it to the scene and
// leaves a pointer to the manager; everything else relies on that pointer. Commands then go
// through the manager by sound name, while checks go to the sources by group and index. Time
// passes only when a test steps the scene, so a fade can be measured in simulated seconds and a
// check made without a step sees the immediate effect of a call.
constexpr float kFrame = 1.0f / 60.0f;

struct SoundPlan {
    const char* group;
    const char* name;
    float volume;
};

class AudioManagerTest : public ::testing::Test {
protected:
    // Sounds are added in list order, which is the order Source indexes them by. Call it once,
    // before anything that uses manager.
    void Build(const std::vector<SoundPlan>& sounds) {
        // The missing-name test searches the log, so messages left by an earlier test must not be
        // there to match.
        engine::Debug::Clear();
        scene.SetPlatform(&platform);
        auto root = engine::GameObject::CreateDetached("AudioManager");
        engine::GameObject& bgm = root->AddChild("BGM");
        engine::GameObject& se = root->AddChild("SE");
        se.AddChild("NotASound");  // children without a source are skipped
        for (const SoundPlan& sound : sounds) {
            // Wrapped in a string to compare text rather than pointers. Any group other than "SE"
            // lands under BGM.
            engine::GameObject& holder = std::string(sound.group) == "SE" ? se : bgm;
            auto& source = holder.AddChild(sound.name).AddComponent<engine::AudioSource>();
            source.clip = clip;
            // Set before the manager is added: these are the base volumes that the master volumes
            // later scale.
            source.SetVolume(sound.volume);
        }
        manager = &root->AddComponent<AudioManager>();
        // Ownership of the whole tree passes to the scene here; manager stays a plain pointer into
        // it.
        scene.Adopt(std::move(root));
    }

    // An index past the end of the group throws from at() instead of reading out of bounds.
    engine::AudioSource& Source(const char* group, std::size_t index) {
        const auto& list = std::string(group) == "SE" ? manager->seSource : manager->bgmSource;
        return *list.at(index);
    }

    /// Frames of 1/60 s until `condition` holds, at most `limit` seconds; the time taken.
    template <class Condition>
    double RunUntil(Condition condition, double limit = 10.0) {
        const double start = scene.time();
        // The condition is tested before the first step, so one that already holds yields 0. One
        // that never holds yields about the limit, which then fails the caller's duration check.
        while (!condition() && scene.time() - start < limit) {
            scene.Step(kFrame);
        }
        return scene.time() - start;
    }

    void Run(double seconds) {
        // Frame times add up with rounding. For 0.2 s, twelve frames, the microsecond taken off
        // keeps a sum just short of the goal from costing a thirteenth.
        const double until = scene.time() + seconds - 1e-6;
        while (scene.time() < until) {
            scene.Step(kFrame);
        }
    }

    // Declared before the scene, which is given its address in Build, so it is destroyed after the
    // scene.
    backend::HeadlessPlatform platform;
    engine::Scene scene{1};
    // Ten seconds of silence: long enough never to end by itself in a test.
    engine::AudioClipPtr clip = std::make_shared<const engine::AudioClip>(
        "clip", 1000, 1, std::vector<std::int16_t>(10000, 0));
    AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, EachGroupIsSearchedOnItsOwnAndTheFirstOfANameWins) {
    Build({{"BGM", "Same", 0.5f},
           {"SE", "Same", 0.5f},
           {"SE", "Twice", 0.5f},
           {"SE", "Twice", 0.5f}});
    // SE has four children here, but NotASound has no source and takes no index: "Same" is 0 and
    // the two "Twice" are 1 and 2.
    ASSERT_EQ(manager->seSource.size(), 3u);
    ASSERT_EQ(manager->bgmSource.size(), 1u);
    manager->PlaySE("Same");
    EXPECT_TRUE(Source("SE", 0).isPlaying());
    EXPECT_FALSE(Source("BGM", 0).isPlaying()) << "PlaySE never looks at the music";
    manager->PlayBGM("Same", true);
    EXPECT_TRUE(Source("BGM", 0).isPlaying());
    EXPECT_TRUE(Source("BGM", 0).loop);
    manager->PlaySE("Twice");
    EXPECT_TRUE(Source("SE", 1).isPlaying());
    EXPECT_FALSE(Source("SE", 2).isPlaying());
}

TEST_F(AudioManagerTest, AMissingNameIsLoggedAndPlaysNothing) {
    Build({{"BGM", "CoreBgm", 0.5f}, {"SE", "Dig", 0.5f}});
    manager->PlaySE("CoreBgm");  // a music name is not a sound effect
    manager->PlayBGM("Nothing", true);
    EXPECT_FALSE(Source("BGM", 0).isPlaying());
    EXPECT_FALSE(Source("SE", 0).isPlaying());
    EXPECT_TRUE(engine::Debug::Contains("Audio clip not found: CoreBgm"));
    EXPECT_TRUE(engine::Debug::Contains("Audio clip not found: Nothing"));
}

TEST_F(AudioManagerTest, MasterVolumesScaleTheBaseVolumesWhateverTheVolumeWasBefore) {
    Build({{"BGM", "A", 0.8f}, {"BGM", "B", 0.4f}, {"SE", "C", 0.6f}});
    manager->SetVolume("A", 0.1f);  // bypasses the master: forgotten by the next SetBgmVolume
    EXPECT_FLOAT_EQ(Source("BGM", 0).volume(), 0.1f);
    manager->SetBgmVolume(0.5f);
    // 0.8 * 0.5 = 0.4. Scaling the current 0.1 instead of the base would give 0.05.
    EXPECT_FLOAT_EQ(Source("BGM", 0).volume(), 0.4f);
    EXPECT_FLOAT_EQ(Source("BGM", 1).volume(), 0.2f);
    EXPECT_FLOAT_EQ(Source("SE", 0).volume(), 0.6f) << "the effects keep their own master";
    manager->SetSEVolume(0.5f);
    EXPECT_FLOAT_EQ(Source("SE", 0).volume(), 0.3f);
    EXPECT_FLOAT_EQ(manager->GetBgmVolume(), 0.5f);
    EXPECT_FLOAT_EQ(manager->GetSEVolume(), 0.5f);
}

TEST_F(AudioManagerTest, StopAllBGMStopsTheMusicAndLeavesTheEffects) {
    Build({{"BGM", "A", 1.0f}, {"BGM", "B", 1.0f}, {"SE", "C", 1.0f}});
    manager->PlayBGM("A", true);
    manager->PlayBGM("B", true);
    manager->PlaySE("C");
    manager->StopAllBGM();
    EXPECT_FALSE(Source("BGM", 0).isPlaying());
    EXPECT_FALSE(Source("BGM", 1).isPlaying());
    EXPECT_TRUE(Source("SE", 0).isPlaying());
}

class FadeOutTest : public AudioManagerTest, public ::testing::WithParamInterface<float> {};

TEST_P(FadeOutTest, EndsStoppedAfterItsDurationWithTheStartVolumeBack) {
    const float start = GetParam();
    Build({{"BGM", "Music", start}});
    engine::AudioSource& music = Source("BGM", 0);
    manager->PlayBGM("Music", true);
    manager->StopBGM("Music", true, 0.5f);
    scene.Step(kFrame);
    EXPECT_LT(music.volume(), start) << "falling";
    EXPECT_TRUE(music.isPlaying());
    // One frame of the fade has already run, so about 0.483 s remain; the tolerance of 2.5 frames
    // covers that.
    const double took = RunUntil([&] { return !music.isPlaying(); });
    // The fall scales with the start volume: the same length whatever it was.
    EXPECT_NEAR(took, 0.5, 2.5 * kFrame);
    EXPECT_FLOAT_EQ(music.volume(), start) << "kept for the next play";
}

// At a fixed rate of one unit per 0.5 s, the 0.4 start would be silent after 0.2 s, so this case
// tells the two kinds of fade apart.
INSTANTIATE_TEST_SUITE_P(StartVolumes, FadeOutTest, ::testing::Values(1.0f, 0.4f));

struct FadeInCase {
    float target;
    double seconds;  ///< a full unit of volume per fade duration of 1 s
};

class FadeInTest : public AudioManagerTest, public ::testing::WithParamInterface<FadeInCase> {};

TEST_P(FadeInTest, RisesAUnitPerDurationAndEndsAtItsVolume) {
    Build({{"SE", "Hum", GetParam().target}});
    engine::AudioSource& hum = Source("SE", 0);
    manager->PlaySE("Hum", true, true, 1.0f);
    EXPECT_TRUE(hum.isPlaying());
    EXPECT_TRUE(hum.loop);
    // Not strictly less, because with a target of 0 the volume already equals it.
    EXPECT_LE(hum.volume(), GetParam().target);
    const double took = RunUntil([&] { return hum.volume() >= GetParam().target; });
    EXPECT_NEAR(took, GetParam().seconds, 2.0 * kFrame);
    // Twelve more frames at one unit per second would add about 0.2 if the rise did not stop at
    // the target.
    Run(0.2);
    EXPECT_FLOAT_EQ(hum.volume(), GetParam().target) << "not past it";
    EXPECT_TRUE(hum.isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Targets, FadeInTest,
                         ::testing::Values(FadeInCase{1.0f, 1.0}, FadeInCase{0.5f, 0.5},
                                           FadeInCase{0.0f, 0.0}));

TEST_F(AudioManagerTest, AFadeOfNoLengthActsAtOnceInsteadOfDividingByZero) {
    Build({{"SE", "Blip", 0.7f}});
    engine::AudioSource& blip = Source("SE", 0);
    // No step follows either call in this test, so both the start and the stop must take effect
    // inside the call itself.
    manager->PlaySE("Blip", false, true, 0.0f);
    EXPECT_TRUE(blip.isPlaying());
    EXPECT_FLOAT_EQ(blip.volume(), 0.7f);
    manager->StopSE("Blip", true, 0.0f);
    EXPECT_FALSE(blip.isPlaying());
    EXPECT_FLOAT_EQ(blip.volume(), 0.7f);
}

TEST_F(AudioManagerTest, OnlyTheFirstManagerOfASceneSurvives) {
    Build({{"SE", "Dig", 1.0f}});
    auto second = engine::GameObject::CreateDetached("SecondAudio");
    second->AddChild("SE").AddChild("Dig").AddComponent<engine::AudioSource>().clip = clip;
    auto& other = second->AddComponent<AudioManager>();
    // Taken while the second manager is alive; it tests false once that manager is gone, whereas
    // other would dangle.
    const engine::Ref<AudioManager> otherRef(&other);
    scene.Adopt(std::move(second));
    scene.Step(kFrame);
    EXPECT_EQ(AudioManager::instance, manager);
    EXPECT_FALSE(otherRef) << "its object is destroyed";
}

}  // namespace
}  // namespace game
