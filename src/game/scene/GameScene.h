#pragma once
// Builds the game scene in code: canvas, title and loading screens, status bars, buttons,
// cameras, the board layout, the single managers, and the templates views are cloned from.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/content/Content.h"
#include "game/settings/PlayerSettings.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace game {

class AudioManager;
class CardManager;
class CarriageManager;
class ChatLogPanel;
class DialogManager;
class EndScreen;
class GameManager;
class Localizer;
class PrivacyAgreement;
class PropertylPanel;
class SettingsPanel;
class RoundMarks;
class StoryManager;
class WayGuide;

struct GameSceneRefs {
    engine::Ref<CardManager> cardManager;
    engine::Ref<GameManager> gameManager;
    engine::Ref<CarriageManager> carriageManager;
    engine::Ref<StoryManager> storyManager;
    engine::Ref<DialogManager> dialogManager;
    engine::Ref<AudioManager> audioManager;
    /// None once the player has confirmed.
    engine::Ref<PrivacyAgreement> privacyAgreement;
    engine::Ref<PropertylPanel> propertylPanel;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<WayGuide> wayGuide;
    engine::Ref<ChatLogPanel> chatLog;
    engine::Ref<EndScreen> endScreen;
    engine::Ref<SettingsPanel> settingsPanel;
    engine::Ref<Localizer> localizer;
    engine::Ref<RoundMarks> roundMarks;
};

/// Owns the templates (kept outside the scene, never awake) for as long as the game runs.
class GameScene {
public:
    struct Switches {
        bool showAllMap = false;
        bool createMode = false;
        /// Chats go to the debug log instead of the screen, and nothing waits on a tap.
        bool skipStory = false;
        /// The seed the board was made from, for the run's figures.
        std::uint64_t seed = 0;
    };
    /// What the player chose in the settings panel.
    struct Kept {
        /// The volumes and the language the game starts with.
        PlayerSettings settings;
        /// Stores the settings whenever the player changes them; unset keeps nothing.
        std::function<void(const PlayerSettings&)> keep;
    };

    static std::unique_ptr<GameScene> Build(engine::Scene& scene, const Content& content,
                                            Switches switches, Kept kept = {});

    const GameSceneRefs& refs() const { return refs_; }

private:
    GameSceneRefs refs_;
    std::vector<std::unique_ptr<engine::GameObject>> templates_;
};

}  // namespace game
