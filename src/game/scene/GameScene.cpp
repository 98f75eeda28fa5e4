// Puts the game scene together: the cameras, the board, the canvas and the single
// managers go into the scene; the templates they clone from stay outside it.

#include "game/scene/GameScene.h"

#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/PhysicsRaycaster.h"
#include "game/GameManager.h"
#include "game/StoryManager.h"
#include "game/audio/AudioManager.h"
#include "game/card/CardManager.h"
#include "game/carriage/CarriageManager.h"
#include "game/dialog/DialogManager.h"
#include "game/hud/WayGuide.h"
#include "game/scene/LocalTexts.h"
#include "game/scene/RoundMarkSection.h"
#include "game/scene/SceneParts.h"
#include "game/scene/ScreenFit.h"
#include "game/settings/Localizer.h"
#include "game/ui/PropertylPanel.h"
#include "game/ui/SettingsPanel.h"

namespace game {

namespace {

using scene::Tree;

// Builds every part of the game as detached object trees, wires them together, and only then lets
// the scene take them over. The helpers fill in the managers' fields from the settings, the canvas
// parts and the templates, so all links are in place before a manager wakes. Templates are lent to
// the managers as plain pointers, while their ownership ends up in the returned GameScene. The
// remaining trees go to the scene in a fixed order, and the references handed to the caller point
// at components inside them.
struct Managers {
    Tree cardManager;
    Tree storyManager;
    Tree dialogManager;
    Tree carriageManager;
    Tree gameManager;
};

// Copies the sizes and switches to the board and lends it the card templates through get(). The
// trees stay the owners, so they must outlive the board's use of them; Build sees to that by
// moving them into the GameScene.
void SetUpBoard(CardManager& board, const Content& content, GameScene::Switches switches,
                const scene::BoardParts& layout, const scene::CardTemplates& cards,
                const scene::PanelTemplates& panels, const scene::CameraParts& cameras,
                const scene::CanvasParts& canvas) {
    const Settings& settings = content.settings;
    board.cardSize = settings.cardSize;
    board.spacing = settings.spacing;
    board.mapSize = settings.mapSize;
    board.showAllMap = switches.showAllMap;
    board.createMode = switches.createMode;
    board.mainCardLayout = layout.cardLayout;
    board.objectCardDisplayPrefab = cards.objectCard.get();
    board.playCardDisplayPrefab = cards.playerCard.get();
    board.backpackCardDisplayPrefab = cards.backpackCard.get();
    board.craftingCardDisplayPrefab = cards.craftingCard.get();
    board.lightFurnaceCardDisplayPrefab = cards.lightFurnaceCard.get();
    board.carriageCardDisplayPrefab = cards.carriageCard.get();
    board.cardSlotPrefab = cards.cardSlot.get();
    // The authored record: the game's start replaces it by the player's own copy.
    board.authoredPlayer = content.cards.player;
    board.playerCamera = cameras.player;
    board.theEndCamera = cameras.end;
    board.propertylPanel = canvas.propertylPanel;
    // The board gets its own read-only copy of the collection behind a shared pointer, so it can
    // be passed around without copying the cards again and does not depend on the content staying
    // alive.
    board.cardCollection = std::make_shared<const CardCollection>(content.cards.cardCollection);
    board.buttonLayout = canvas.buttonLayout;
    board.upgradeViewButtonPrefab = panels.upgradeButton.get();
    board.deadBlack = canvas.deadBlack;
    board.customBoard = content.board;
    board.mapTables = content.map;
}

// Needs both the panel templates and the canvas to be built already. Only pointers are handed
// over, as with the board's card templates.
void SetUpCarriages(CarriageManager& carriages, const scene::PanelTemplates& panels,
                    const scene::CanvasParts& canvas) {
    carriages.uiCardPrefab = panels.uiCard.get();
    carriages.uiCardSlotPrefab = panels.uiCardSlot.get();
    carriages.canvas = canvas.canvas;
    carriages.backpackPrefab = panels.backpack.get();
    carriages.upgradeDisplayPrefab = panels.upgrade.get();
    carriages.craftingDisplayPrefab = panels.crafting.get();
    carriages.cardInfoPrefab = panels.cardInfo.get();
}

void SetUpFrontEnd(GameManager& game, const scene::CanvasParts& canvas) {
    game.TitleView = canvas.titleView;
    game.startButton = canvas.startButton;
    game.continueButton = canvas.continueButton;
    game.continueNote = canvas.continueNote;
    game.LoadView = canvas.loadView;
    game.LoadViewEffect = canvas.loadViewEffect;
    game.loadFill = canvas.loadFill;
    game.loadFillEffect = canvas.loadFillEffect;
    game.loadText = canvas.loadText;
}

void SetUpDialogs(DialogManager& dialogs, const Content& content, const scene::CanvasParts& canvas,
                  const scene::Tree& bubble) {
    dialogs.dialogArea = canvas.dialogArea;
    dialogs.dialogPrefab = bubble.get();
    dialogs.clickPanel = canvas.clickPanel;
    // The status bars may be absent, and the ceiling then keeps its default. When they exist,
    // their rectangle is given to the dialogs as the ceiling.
    if (const PropertylPanel* bars = canvas.propertylPanel.Get()) {
        dialogs.ceiling = bars->gameObject().GetComponent<engine::RectTransform>();
    }
    dialogs.chats = content.chats;
}

/// The player's language for every label of the canvas and of the panels made at run time.
Localizer& SetUpLanguage(Tree& root, const Content& content, const GameScene::Kept& kept,
                         const scene::CanvasParts& canvas, const scene::PanelTemplates& panels) {
    // The tree goes out through the caller's variable because the returned reference points into
    // it. The caller has to keep that tree alive until the scene adopts it.
    root = engine::GameObject::CreateDetached("Localizer");
    auto& localizer = root->AddComponent<Localizer>();
    localizer.translations = content.english;
    localizer.SetLanguage(kept.settings.language);
    // This has to run while the trees are still held here, since each one is dereferenced and a
    // moved tree would be null. A new panel template with labels needs an entry in this list. The
    // speech bubble has none; the dialog manager is given the localizer instead.
    for (const Tree* texts :
         {&canvas.root, &panels.backpack, &panels.upgrade, &panels.crafting, &panels.uiCard,
          &panels.uiCardSlot, &panels.cardInfo, &panels.upgradeButton}) {
        scene::AttachLocalTexts(**texts, localizer);
    }
    return localizer;
}

void SetUpSettings(SettingsPanel& settings, const GameScene::Kept& kept,
                   const scene::AudioParts& audio, Localizer& localizer) {
    // The audio manager and the localizer are set before the settings are applied, so both are at
    // hand when the starting volumes and language arrive. The keep function comes last, after the
    // starting values are in.
    settings.audio = audio.manager;
    settings.localizer = &localizer;
    settings.SetSettings(kept.settings);
    settings.keep = kept.keep;
}

}  // namespace

std::unique_ptr<GameScene> GameScene::Build(engine::Scene& scene, const Content& content,
                                            Switches switches, Kept choices) {
    auto built = std::make_unique<GameScene>();
    const Settings& settings = content.settings;

    // These builders only make detached trees, so nothing wakes yet and the parts can be linked
    // freely. The canvas comes before the managers because their set-up reads its parts.
    scene::CameraParts cameras = scene::BuildCameras(settings);
    scene::BoardParts board = scene::BuildBoard(settings);
    scene::CanvasParts canvas = scene::BuildCanvas(settings.privacyLink);
    scene::CardTemplates cards = scene::BuildCardTemplates(settings, content.cards.hideCover);
    if (scene::ScreenFit* fit = canvas.screenFit.Get()) {
        fit->camera = cameras.camera;
        fit->fit = scene::PlayFitOf(settings);
    }
    scene::RoundMarkParts roundMarks = scene::BuildRoundMarks(settings);

    Managers managers;
    managers.carriageManager = engine::GameObject::CreateDetached("CarriageManager");
    // The carriage manager is made ahead of the panel templates because its cardUISize sets their
    // dimensions. Its template fields can be filled only after that, hence the two steps.
    auto& carriages = managers.carriageManager->AddComponent<CarriageManager>();
    scene::PanelTemplates panels = scene::BuildPanelTemplates(settings, carriages.cardUISize);
    SetUpCarriages(carriages, panels, canvas);

    managers.cardManager = engine::GameObject::CreateDetached("CardManager");
    auto& cardManager = managers.cardManager->AddComponent<CardManager>();
    SetUpBoard(cardManager, content, switches, board, cards, panels, cameras, canvas);

    managers.storyManager = engine::GameObject::CreateDetached("StoryManager");
    auto& story = managers.storyManager->AddComponent<StoryManager>();
    story.theEndEffect = canvas.theEndEffect;
    story.skipStory = switches.skipStory;
    story.SetSeed(switches.seed);
    story.chatLog = canvas.chatLog;
    story.endScreen = canvas.endScreen;

    // The bubble is a local tree that the dialog manager merely points to. It has to join the kept
    // templates below, or it would be destroyed when this function returns.
    scene::Tree bubble = scene::BuildDialogBubble();
    managers.dialogManager = engine::GameObject::CreateDetached("DialogManager");
    auto& dialogs = managers.dialogManager->AddComponent<DialogManager>();
    SetUpDialogs(dialogs, content, canvas, bubble);
    scene::AudioParts audio = scene::BuildAudio(content.audio);

    managers.gameManager = engine::GameObject::CreateDetached("GameManager");
    auto& game = managers.gameManager->AddComponent<GameManager>();
    SetUpFrontEnd(game, canvas);

    Tree language;
    Localizer& localizer = SetUpLanguage(language, content, choices, canvas, panels);
    dialogs.localizer = &localizer;
    if (SettingsPanel* panel = canvas.settingsPanel.Get()) {
        SetUpSettings(*panel, choices, audio, localizer);
    }

    // The references are taken while the trees are still held here. Adoption moves the owning
    // pointers and not the objects, so the components keep their addresses.
    built->refs_.cardManager = &cardManager;
    built->refs_.gameManager = &game;
    built->refs_.carriageManager = &carriages;
    built->refs_.storyManager = &story;
    built->refs_.dialogManager = &dialogs;
    built->refs_.audioManager = audio.manager;
    built->refs_.privacyAgreement = canvas.privacyAgreement;
    built->refs_.propertylPanel = canvas.propertylPanel;
    built->refs_.canvas = canvas.canvas;
    built->refs_.mainCamera = cameras.camera;
    built->refs_.wayGuide = canvas.wayGuide;
    built->refs_.chatLog = canvas.chatLog;
    built->refs_.endScreen = canvas.endScreen;
    built->refs_.roundMarks = roundMarks.marks;
    if (WayGuide* guide = canvas.wayGuide.Get()) {
        guide->camera = cameras.camera;
    }
    built->refs_.settingsPanel = canvas.settingsPanel;
    built->refs_.localizer = &localizer;

    // Moving a tree's owning pointer leaves the object where it is, so the template pointers given
    // to the managers stay valid. A new template must be added here as well, otherwise it dies
    // with the local parts at the end of the function. After this loop the local template trees
    // are null and must not be read.
    for (Tree* kept :
         {&cards.objectCard, &cards.playerCard, &cards.backpackCard, &cards.craftingCard,
          &cards.lightFurnaceCard, &cards.carriageCard, &cards.cardSlot, &panels.backpack,
          &panels.upgrade, &panels.crafting, &panels.uiCard, &panels.uiCardSlot, &panels.cardInfo,
          &panels.upgradeButton, &bubble}) {
        built->templates_.push_back(std::move(*kept));
    }

    // Taps on the board reach the world colliders through the event system.
    engine::InstallWorldRaycaster(scene);
    // In this order the cameras, the board and the canvas are awake before the managers,
    // and the managers register themselves before anything asks for them (the story sets
    // its cues on the board and the panels' manager as it wakes). The round's marks come
    // last, so that they see what the frame did to the board.
    for (Tree* root : {&language, &cameras.mainCamera, &cameras.playerCamera, &cameras.endCamera,
                       &board.background, &board.layout, &canvas.root, &audio.root,
                       &managers.cardManager, &managers.carriageManager, &managers.storyManager,
                       &managers.dialogManager, &managers.gameManager, &roundMarks.root}) {
        // The scene takes ownership and the local tree is left null. The localizer's tree leads
        // the list, so it is in the scene before the canvas whose labels were tied to it. A tree
        // missing from the list would be destroyed on return, and the references to its components
        // would have nothing to point to.
        scene.Adopt(std::move(*root));
    }
    // The caller has to hold on to the result while the game runs: it owns the templates that the
    // managers clone from, and the scene does not.
    return built;
}

}  // namespace game
