#pragma once
// The game scene built from the real data, with the game started on an empty board: the
// player's train, carriages joining it from the catalogue, board cards to pick up, and
// interface cards put straight into panels.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../scene/BuiltSceneFixture.h"
#include "engine/ui/Text.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardDisplay.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CarriageManager.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

#include "../Vector2Print.h"

namespace game::traintest {

using engine::Vector2;
using scenetest::kFrame;

/// Long enough for every board and interface effect to end.
constexpr int kEffectFrames = 40;
/// The player's cell and the two behind it, where the tests lay the first members.
constexpr Vector2 kP0{25.0f, 16.0f};
constexpr Vector2 kA{24.0f, 16.0f};
constexpr Vector2 kB{23.0f, 16.0f};

class TrainScene : public scenetest::BuiltScene {
protected:
    explicit TrainScene(GameScene::Switches switches = {}) : scenetest::BuiltScene(switches) {
        scene.Step(kFrame);
        const Vector2 size = board().mapSize;
        board().model().Reset(static_cast<int>(size.x), static_cast<int>(size.y));
        board().StartGame();
        // The opening story may log; each test reads only what it causes.
        engine::Debug::Clear();
    }

    PlayerCardDisplay& player() const { return *board().playerDisplay; }
    PlayerCard& playerRecord() const { return *board().player(); }
    BackpackDisplay& playerPanel() const { return *player().backpackDisplay; }

    /// A copy of the catalogue's record `id` at `cell`, face up and uncovered.
    CardPtr Record(const std::string& id, Vector2 cell = {}) const {
        CardPtr authored = board().GetCardSO(id);
        EXPECT_NE(authored, nullptr) << id;
        CardPtr copy = authored != nullptr ? authored->Clone() : std::make_shared<Card>();
        copy->pos = cell;
        copy->status = CardStatus::Front;
        copy->isHide = false;
        return copy;
    }

    /// The view of a catalogue card at `cell`, made (with its panel) and initialised.
    template <class View = CardDisplay>
    View& Place(const std::string& id, Vector2 cell, int stackCount = 1) {
        CardPtr record = Record(id, cell);
        record->stackCount = stackCount;
        CardDisplay* view = board().CreateCard(record);
        EXPECT_NE(view, nullptr) << id;
        view->Init();
        auto* typed = dynamic_cast<View*>(view);
        EXPECT_NE(typed, nullptr) << id << " has another kind of view";
        return *typed;
    }

    /// A carriage of the catalogue at `cell`, appended to the train.
    template <class View = CarriageCardDisplay>
    View& Join(const std::string& id, Vector2 cell) {
        View& view = Place<View>(id, cell);
        player().AddCarriage(view);
        return view;
    }

    /// An interface card for a copy of the catalogue's `id` in the first free slot of
    /// `panel`, as crafting makes one.
    UICardDisplay& Carry(BackpackDisplay& panel, const std::string& id, int stackCount = 1) {
        UICardSlot* slot = panel.GetLastSlot();
        EXPECT_NE(slot, nullptr) << "the panel is full";
        UICardDisplay* uiCard = carriages().CreateNewUICard(Record(id), *slot, &panel);
        EXPECT_NE(uiCard, nullptr);
        uiCard->card->stackCount = stackCount;
        uiCard->AddStack(0);
        return *uiCard;
    }

    /// Fills every free slot of `panel` with single cards that do not stack.
    void Fill(BackpackDisplay& panel) {
        while (panel.GetLastSlot() != nullptr) {
            Carry(panel, "YuanTieZuan");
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

    /// The members' cells, in train order.
    std::vector<Vector2> TrainCells() const {
        std::vector<Vector2> cells;
        for (const auto& member : player().carriageCardDisplays()) {
            cells.push_back(member ? member->card->pos : Vector2{-1.0f, -1.0f});
        }
        return cells;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scene.Step(kFrame);
        }
    }

    /// Where a view stands once its glide has ended, as a board cell's scene position.
    Vector2 ViewPlace(const CardDisplay& view) const {
        return view.transform().localPosition().xy();
    }
};

}  // namespace game::traintest
