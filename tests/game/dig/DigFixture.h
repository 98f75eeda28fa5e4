#pragma once
// The game scene built from the real data, with the game started on an empty board: the
// player at its start cell, cards of the catalogue placed around it with their views, taps
// sent through the event system, and the rounds that pass counted.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "../scene/BuiltSceneFixture.h"
#include "engine/base/Notification.h"
#include "engine/input/EventSystem.h"
#include "engine/world/Camera.h"
#include "game/GameManager.h"
#include "game/StoryManager.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardLayout.h"
#include "game/card/ObjectCardDisplay.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CarriageManager.h"
#include "game/record/UpgradeCard.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

#include "../Vector2Print.h"

namespace game::digtest {

using engine::Vector2;
using scenetest::kFrame;

/// Where the game start puts the player.
constexpr Vector2 kPlayerCell{25.0f, 16.0f};
/// Right of the player: a card there can be dug.
constexpr Vector2 kBeside{26.0f, 16.0f};
/// Long enough for every board and interface effect to end.
constexpr float kSettle = 0.7f;

/// The name of a table case in the test list: its `name`.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& test) const {
        return test.param.name;
    }
};

class DigScene : public scenetest::BuiltScene {
protected:
    DigScene() {
        scene.Step(kFrame);
        // The consent and title screens would take every tap.
        PassFrontScreens();
        // Chats would cover the board and take the taps; tests of the story turn this off.
        refs().storyManager->skipStory = true;
        const Vector2 size = board().mapSize;
        board().model().Reset(static_cast<int>(size.x), static_cast<int>(size.y));
        board().StartGame();
        // The cameras take up the player on the next frame: taps aim at the screen after it.
        scene.Step(kFrame);
        engine::Debug::Clear();
        // A record in a corner no test reaches: it hears every round.
        counter = Put("SuiShi", {0.0f, 0.0f});
        counter->RoundAction.Subscribe(engine::Notification::MakeKey(this, 0),
                                       [this] { ++rounds; });
    }

    PlayerCardDisplay& player() const { return *board().playerDisplay; }
    PlayerCard& playerRecord() const { return *board().player(); }
    BackpackDisplay& playerPanel() const { return *player().backpackDisplay; }

    /// A copy of the catalogue's record `id` at `cell`.
    CardPtr Record(const std::string& id, Vector2 cell, CardStatus status = CardStatus::Front,
                   bool hidden = false) const {
        const CardPtr authored = board().GetCardSO(id);
        EXPECT_NE(authored, nullptr) << id;
        CardPtr copy = authored != nullptr ? authored->Clone() : std::make_shared<Card>();
        copy->pos = cell;
        copy->status = status;
        copy->isHide = hidden;
        return copy;
    }

    /// A record put into the grid without a view.
    CardPtr Put(const std::string& id, Vector2 cell, CardStatus status = CardStatus::Back,
                bool hidden = true) {
        CardPtr record = Record(id, cell, status, hidden);
        board().AddCardGrid(record);
        return record;
    }

    /// A record given its view, made and initialised as the map does it.
    template <class View = CardDisplay>
    View& Show(const CardPtr& record) {
        CardDisplay* view = board().CreateCard(record);
        EXPECT_NE(view, nullptr) << record->id;
        view->Init();
        auto* typed = dynamic_cast<View*>(view);
        EXPECT_NE(typed, nullptr) << record->id << " has another kind of view";
        return *typed;
    }

    /// A catalogue card with its view at `cell`, face up and uncovered.
    template <class View = ObjectCardDisplay>
    View& Place(const std::string& id, Vector2 cell) {
        return Show<View>(Record(id, cell));
    }

    /// A catalogue object card beside the player with the given wear and strength needed.
    ObjectCardDisplay& Diggable(const std::string& id, int excavationCount, int required,
                                Vector2 cell = kBeside) {
        CardPtr record = Record(id, cell);
        auto object = As<ObjectCard>(record);
        EXPECT_NE(object, nullptr) << id;
        object->excavationCount = excavationCount;
        object->requiredExcavation = required;
        return Show<ObjectCardDisplay>(record);
    }

    /// A backpack carriage of the catalogue at `cell`, appended to the train.
    BackpackCardDisplay& Join(Vector2 cell) {
        auto& carriage = Place<BackpackCardDisplay>("HuCang", cell);
        player().AddCarriage(carriage);
        return carriage;
    }

    /// Fits an upgrade of the catalogue on the player (what HaveUpgrade reads).
    void Fit(const std::string& id) {
        auto upgrade = As<UpgradeCard>(board().GetCardSO(id));
        ASSERT_NE(upgrade, nullptr) << id;
        playerRecord().upgrades.push_back(CloneAs<UpgradeCard>(*upgrade));
    }

    /// Fills every free slot of `panel` with single cards that do not stack.
    void Fill(BackpackDisplay& panel) {
        while (UICardSlot* slot = panel.GetLastSlot()) {
            UICardDisplay* uiCard =
                carriages().CreateNewUICard(Record("YuanTieZuan", {}), *slot, &panel);
            ASSERT_NE(uiCard, nullptr);
            uiCard->AddStack(0);
        }
    }

    /// The identifiers in a panel's slots, "" for a free slot.
    static std::vector<std::string> Contents(const BackpackDisplay& panel) {
        std::vector<std::string> ids;
        for (const auto& slot : panel.uiCardSlots) {
            const UICardDisplay* held = slot ? slot->cardDisplay.Get() : nullptr;
            ids.push_back(held != nullptr ? held->card->id : "");
        }
        return ids;
    }

    /// The interface card in a panel holding this very record, or none.
    static const UICardDisplay* Holding(const BackpackDisplay& panel, const CardPtr& record) {
        for (const auto& slot : panel.uiCardSlots) {
            const UICardDisplay* held = slot ? slot->cardDisplay.Get() : nullptr;
            if (held != nullptr && held->card == record) {
                return held;
            }
        }
        return nullptr;
    }

    /// A press and release on the centre of a board cell, through the event system.
    void Tap(Vector2 cell) {
        const Vector2 local = board().PosCconversion(cell);
        engine::Vector3 world{local.x, local.y, 0.0f};
        if (const CardLayout* layout = board().mainCardLayout.Get()) {
            world = layout->transform().TransformPoint(world);
        }
        const engine::Camera* camera = engine::Camera::main(scene);
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        auto& events = scene.Service<engine::EventSystem>();
        events.QueuePointerMove({s.x, s.y});
        events.QueuePointerDown({s.x, s.y});
        scene.Step(kFrame);
        events.QueuePointerUp({s.x, s.y});
        scene.Step(kFrame);
    }

    CardPtr counter;
    int rounds = 0;
};

}  // namespace game::digtest
