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

class PlayerCardDisplay;

class StoryManager : public engine::Clonable<StoryManager> {
public:
    static StoryManager* instance;

    StoryManager() = default;
    StoryManager(const StoryManager&) = default;
    ~StoryManager() override;

    engine::Routine StartStory();
    void PlayStory(const std::string& storyName);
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
    /// Registers the instance and sets the board's story cues (the board wakes first).
    void Awake() override;

private:
    /// The moments of the way down, started when the player first reaches their rows.
    void PlayerStepped(PlayerCardDisplay& player, float row);
};

}  // namespace game
