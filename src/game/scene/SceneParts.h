#pragma once
// The pieces the game scene is built from, each made as a detached tree by its own file.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/content/AudioLoader.h"
#include "game/content/Settings.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class EffectPlayer;
class Image;
class Text;
class VirtualCamera;
}  // namespace engine

namespace game {
class AudioManager;
class CardLayout;
class ChatLogPanel;
class EndScreen;
class PrivacyAgreement;
class PropertylPanel;
class WayGuide;
}  // namespace game

namespace game::scene {

using Tree = std::unique_ptr<engine::GameObject>;

/// The screen canvas with the status bars, the buttons, the panels' area and the
/// title, loading and death overlays.
struct CanvasParts {
    Tree root;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<PropertylPanel> propertylPanel;
    engine::Ref<engine::GameObject> buttonLayout;
    engine::Ref<engine::GameObject> sensingButton;
    engine::Ref<engine::GameObject> titleView;
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::GameObject> loadView;
    engine::Ref<engine::EffectPlayer> loadViewEffect;
    engine::Ref<engine::Image> loadFill;
    engine::Ref<engine::EffectPlayer> loadFillEffect;
    engine::Ref<engine::Text> loadText;
    engine::Ref<engine::EffectPlayer> deadBlack;
    engine::Ref<engine::GameObject> dialogArea;
    engine::Ref<engine::Button> clickPanel;
    engine::Ref<PrivacyAgreement> privacyAgreement;
    engine::Ref<engine::EffectPlayer> theEndEffect;
    engine::Ref<WayGuide> wayGuide;
    engine::Ref<ChatLogPanel> chatLog;
    engine::Ref<EndScreen> endScreen;
};
/// `privacyLink` is the address the consent screen's privacy button opens.
CanvasParts BuildCanvas(std::string privacyLink);

/// The template of one speech bubble: "Text", "Line", "Effect/Show", "Effect/Move".
Tree BuildDialogBubble();

/// The audio manager with its "BGM" and "SE" groups of sources.
struct AudioParts {
    Tree root;
    engine::Ref<AudioManager> manager;
};
AudioParts BuildAudio(const AudioContent& audio);

/// The templates of the board's card views and of the drop slot.
struct CardTemplates {
    Tree objectCard;
    Tree playerCard;
    Tree backpackCard;
    Tree craftingCard;
    Tree lightFurnaceCard;
    Tree carriageCard;
    Tree cardSlot;
};
CardTemplates BuildCardTemplates(const Settings& settings, const engine::SpritePtr& hideCover);

/// The templates of the screen panels and of what goes into them.
struct PanelTemplates {
    Tree backpack;
    Tree upgrade;
    Tree crafting;
    Tree uiCard;
    Tree uiCardSlot;
    Tree cardInfo;
    Tree upgradeButton;
};
PanelTemplates BuildPanelTemplates(const Settings& settings, engine::Vector2 cardUISize);

/// The main camera and the virtual cameras that drive it.
struct CameraParts {
    Tree mainCamera;
    Tree playerCamera;
    Tree endCamera;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::VirtualCamera> player;
    engine::Ref<engine::VirtualCamera> end;
};
CameraParts BuildCameras(const Settings& settings);

/// The board layout object (parent of object card views and drop slots), at the origin.
struct BoardParts {
    Tree layout;
    Tree background;
    engine::Ref<CardLayout> cardLayout;
};
BoardParts BuildBoard(const Settings& settings);

/// Centre of cell (x, y) in the world, as the board places its views.
engine::Vector2 CellCentre(const Settings& settings, float x, float y);

}  // namespace game::scene
