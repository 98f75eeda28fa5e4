#pragma once
// A board scene built by hand: the board component with a small catalogue (or the real
// one), the board layout object, and view templates carrying every child path the views
// bind, with effects short enough to finish within a few frames.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/MoveFeedback.h"
#include "engine/fx/feedbacks/RotationFeedback.h"
#include "engine/fx/feedbacks/SetActiveFeedback.h"
#include "engine/ui/Button.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "engine/world/VirtualCamera.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardLayout.h"
#include "game/card/CardManager.h"
#include "game/card/CardSlot.h"
#include "game/card/CraftingCardDisplay.h"
#include "game/card/LightFurnaceCardDisplay.h"
#include "game/card/ObjectCardDisplay.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/content/Content.h"

namespace game::testing {

constexpr float kFrame = 1.0f / 60.0f;
/// Long enough for every template effect to end.
constexpr int kEffectFrames = 30;

inline engine::EffectPlayer& AddEffect(engine::GameObject& effects, const std::string& name) {
    return effects.AddChild(name).AddComponent<engine::EffectPlayer>();
}

/// A card view template of class View with the children "Front", "Back" (turned), "Hide",
/// "Text" and the effects under "Effect".
template <class View>
std::unique_ptr<engine::GameObject> ViewTemplate(const std::string& name) {
    auto root = engine::GameObject::CreateDetached(name);
    root->AddComponent<View>();
    root->AddChild("Front").AddComponent<engine::SpriteRenderer>();
    engine::GameObject& back = root->AddChild("Back");
    back.AddComponent<engine::SpriteRenderer>();
    back.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    engine::GameObject& hide = root->AddChild("Hide");
    hide.AddComponent<engine::SpriteRenderer>();
    root->AddChild("Text").AddComponent<engine::TextMesh>();

    engine::GameObject& effects = root->AddChild("Effect");
    AddEffect(effects, "Flip")
        .Add<engine::RotationFeedback>()
        .By({0.0f, 180.0f, 0.0f})
        .During(0.1f)
        .On(*root);
    AddEffect(effects, "Move").Add<engine::MoveFeedback>().During(0.1f).On(*root);
    AddEffect(effects, "Show").Add<engine::SetActiveFeedback>().To(false).After(0.1f).On(hide);
    for (const char* other : {"Open", "Close", "Shake", "PickUp", "Excavation"}) {
        AddEffect(effects, other);
    }
    return root;
}

template <class T>
std::shared_ptr<T> Authored(const std::string& id, const std::string& cardName = {}) {
    auto card = std::make_shared<T>();
    card->id = id;
    card->cardName = cardName.empty() ? id + "-name" : cardName;
    return card;
}

/// A few records of every list, enough for spawning and lookups.
inline std::shared_ptr<CardCollection> SmallCatalogue() {
    auto catalogue = std::make_shared<CardCollection>();
    catalogue->objectCards = {Authored<ObjectCard>("Air"), Authored<ObjectCard>("SuiShi"),
                              Authored<ObjectCard>("YuanTie")};
    catalogue->upgradeCards = {Authored<UpgradeCard>("YuanTieZuan")};
    auto hold = Authored<BackpackCard>("HuCang");
    hold->slotMax = 3;  // the spawn sets 5
    auto fuelTank = Authored<CarriageCard>("RanLiaoShi");
    catalogue->carriageCards = {hold, fuelTank, Authored<LightFurnaceCard>("LightFurnaceCard_1")};
    catalogue->craftingCards = {Authored<CraftingCard>("Crafting")};
    catalogue->apparatusCards = {Authored<ApparatusCard>("BaoZhaZhuangZhi"),
                                 Authored<ApparatusCard>("BaoZhaZhuangZhi2")};
    return catalogue;
}

/// The game's own data, loaded once per test program.
inline const Content& RealContent() {
    static const Content content = [] {
        LoadResult<Content> loaded = LoadContent(DRILLTRAIN_DATA_DIR, SoundData::LengthsOnly);
        if (!loaded) {
            ADD_FAILURE() << loaded.error();
            return Content{};
        }
        return std::move(loaded).value();
    }();
    return content;
}

class BoardFixture : public ::testing::Test {
protected:
    explicit BoardFixture(std::uint64_t seed = 7) : scene(seed) {
        engine::Debug::Clear();
        objectTemplate = &Keep(ViewTemplate<ObjectCardDisplay>("ObjectCard"));
        playerTemplate = &Keep(ViewTemplate<PlayerCardDisplay>("PlayerCard"));
        backpackTemplate = &Keep(ViewTemplate<BackpackCardDisplay>("BackpackCard"));
        craftingTemplate = &Keep(ViewTemplate<CraftingCardDisplay>("CraftingCard"));
        furnaceTemplate = &Keep(ViewTemplate<LightFurnaceCardDisplay>("LightFurnaceCard"));
        carriageTemplate = &Keep(ViewTemplate<CarriageCardDisplay>("CarriageCard"));
        auto slot = engine::GameObject::CreateDetached("CardSlot");
        slot->AddComponent<CardSlot>();
        slot->AddChild("Front").AddComponent<engine::SpriteRenderer>();
        slotTemplate = &Keep(std::move(slot));
        auto button = engine::GameObject::CreateDetached("UpgradeButton");
        button->AddComponent<engine::Button>();
        buttonTemplate = &Keep(std::move(button));

        layoutObject = &scene.CreateObject("CardLayout");
        layout = &layoutObject->AddComponent<CardLayout>();
        buttonLayout = &scene.CreateObject("ButtonLayout");
        engine::GameObject& cameraObject = scene.CreateObject("PlayerCamera");
        playerCamera = &cameraObject.AddComponent<engine::VirtualCamera>();

        // Configured before it wakes, as a scene builder would.
        auto boardTree = engine::GameObject::CreateDetached("CardManager");
        board = &boardTree->AddComponent<CardManager>();
        board->cardSize = {0.38f, -0.56f};
        board->spacing = {0.03f, -0.05f};
        board->mainCardLayout = layout;
        board->objectCardDisplayPrefab = objectTemplate;
        board->playCardDisplayPrefab = playerTemplate;
        board->backpackCardDisplayPrefab = backpackTemplate;
        board->craftingCardDisplayPrefab = craftingTemplate;
        board->lightFurnaceCardDisplayPrefab = furnaceTemplate;
        board->carriageCardDisplayPrefab = carriageTemplate;
        board->cardSlotPrefab = slotTemplate;
        board->upgradeViewButtonPrefab = buttonTemplate;
        board->buttonLayout = buttonLayout;
        board->playerCamera = playerCamera;
        catalogue = SmallCatalogue();
        board->cardCollection = catalogue;
        board->authoredPlayer = Authored<PlayerCard>("Player");
        board->mapSize = {50.0f, 120.0f};
        scene.Adopt(std::move(boardTree));
    }

    ~BoardFixture() override { engine::Debug::Clear(); }

    engine::GameObject& Keep(std::unique_ptr<engine::GameObject> tree) {
        templates.push_back(std::move(tree));
        return *templates.back();
    }

    /// An empty grid of the given size, as the map routine makes it.
    void MakeBoard(int width, int height) {
        board->mapSize = {static_cast<float>(width), static_cast<float>(height)};
        board->model().Reset(width, height);
    }

    /// A copy of a record of class T placed at (x, y) in the grid only (no view).
    template <class T = ObjectCard>
    std::shared_ptr<T> Put(const std::string& id, float x, float y) {
        auto card = Authored<T>(id);
        card->pos = {x, y};
        board->AddCardGrid(card);
        return card;
    }

    /// A view for a record at (x, y), spawned and initialised as the map does it.
    template <class T = ObjectCard>
    CardDisplay* Spawn(const std::string& id, float x, float y, bool hidden = true,
                       CardStatus status = CardStatus::Back) {
        auto card = Authored<T>(id);
        card->pos = {x, y};
        card->isHide = hidden;
        card->status = status;
        CardDisplay* view = board->CreateCard(card);
        if (view != nullptr) {
            view->Init();
        }
        return view;
    }

    /// The player's record, copied and given its view as the game start does.
    PlayerCardDisplay& SpawnPlayer(float x, float y) {
        board->CreatePlayerCard({x, y});
        return *board->playerDisplay;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scene.Step(kFrame);
        }
    }

    engine::Scene scene;
    std::vector<std::unique_ptr<engine::GameObject>> templates;
    engine::GameObject* objectTemplate = nullptr;
    engine::GameObject* playerTemplate = nullptr;
    engine::GameObject* backpackTemplate = nullptr;
    engine::GameObject* craftingTemplate = nullptr;
    engine::GameObject* furnaceTemplate = nullptr;
    engine::GameObject* carriageTemplate = nullptr;
    engine::GameObject* slotTemplate = nullptr;
    engine::GameObject* buttonTemplate = nullptr;
    engine::GameObject* layoutObject = nullptr;
    engine::GameObject* buttonLayout = nullptr;
    CardLayout* layout = nullptr;
    engine::VirtualCamera* playerCamera = nullptr;
    std::shared_ptr<CardCollection> catalogue;
    CardManager* board = nullptr;
};

}  // namespace game::testing
