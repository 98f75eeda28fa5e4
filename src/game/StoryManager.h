#pragma once
// The game's scripted moments; each plays at most once per game.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class EffectPlayer;
}

namespace game {

class StoryManager : public engine::Clonable<StoryManager> {
public:
    static StoryManager* instance;

    StoryManager() = default;
    StoryManager(const StoryManager&) = default;
    ~StoryManager() override;

    engine::Routine StartStory();
    void PlayStory(const std::string& storyName);
    /// The first make's story: how to fit what was made.
    void PlayMakeDrillStory();
    /// The home-coming: its chat, then one frame.
    engine::Routine BackHomeStory();
    /// The ending; the switch to the ending camera is made before it starts.
    engine::Routine EndStory();

    bool isScening = false;
    bool isBackHome = false;
    bool isMakeDill = false;
    bool isMakeCarriage = false;
    bool isInGravity = false;
    bool isInDeathSea = false;
    bool isTheEnd = false;
    engine::Ref<engine::EffectPlayer> theEndEffect;

protected:
    void Awake() override;
};

}  // namespace game
