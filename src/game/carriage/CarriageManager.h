#pragma once
// The one manager of the screen canvas: makes the carriages' panels and interface cards.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/board/Crafting.h"
#include "game/board/Holdings.h"
#include "game/board/Moving.h"
#include "game/carriage/CraftingCues.h"
#include "game/record/BackpackCard.h"
#include "game/record/CarriageCard.h"
#include "game/record/CraftingCard.h"
#include "game/record/PlayerCard.h"

namespace engine {
class Canvas;
}

namespace game {

class BackpackDisplay;
class CarriageDisplay;
class CraftingDisplay;
class UICardDisplay;
class UICardSlot;
class UpgradeDisplay;

class CarriageManager : public engine::Clonable<CarriageManager> {
public:
    static CarriageManager* Instance;

    CarriageManager() = default;
    CarriageManager(const CarriageManager&) = default;
    ~CarriageManager() override;

    BackpackDisplay* CreateBackpack(const std::shared_ptr<BackpackCard>& backpack);
    UpgradeDisplay* CreateUpgradeDisplay(const std::shared_ptr<CarriageCard>& carriage);
    CraftingDisplay* CreateCrafting(const std::shared_ptr<CraftingCard>& craftingCard);
    void CloseAllBackpack();
    void CloseAllUpgradeView();
    /// The stations' panels share one place on screen: one open at a time.
    void CloseAllCraftingView();
    /// The info popup of a tapped interface card, made anew under the canvas.
    void ShowInfo(UICardDisplay& uICardDisplay);
    /// The same popup for a record shown outside a slot (a crafting need), above `at`.
    void ShowInfo(const Card& record, engine::Vector2 at);
    engine::Vector2 WorldPosToUIPos(engine::Vector2 worldPos) const;
    /// The backpack and upgrade panels show what the model's verbs changed in their stores
    /// since the last time: a new stack count, a card used up or laid on the board, a card
    /// stored (a made card). A change a panel made itself is shown already.
    void ShowHoldingChanges();
    /// Has the model take back a card split off a stack that its drag put nowhere, and
    /// shows where it went: the card itself in a slot, or merged into a stack shown there
    /// (then it is destroyed). False, and nothing done, where the model keeps no store for
    /// the slot it came from.
    bool ReturnSplitCard(UICardDisplay& uiCard);
    /// Has the model move the card from the slot it is in into `slot` and shows it there:
    /// whether it moved; none, with nothing done, where the model keeps no store for
    /// either slot.
    std::optional<bool> MoveIntoSlot(UICardDisplay& uiCard, UICardSlot& slot);
    /// Puts a board card's own record (shared, not copied) into a free slot as a new
    /// interface card.
    UICardDisplay* CreateUICard(const CardPtr& card, UICardSlot& uICardSlot,
                                CarriageDisplay* carriageDisplay);
    /// The same with a new copy of `card`, for a card that is made.
    UICardDisplay* CreateNewUICard(const CardPtr& card, UICardSlot& uICardSlot,
                                   CarriageDisplay* carriageDisplay);
    /// An interface card for `card` itself at `pos` under `slot`, in no slot yet.
    UICardDisplay* CreateUICard(const CardPtr& card, engine::Vector2 pos, engine::GameObject& slot,
                                CarriageDisplay* carriageDisplay);

    engine::Ref<engine::GameObject> uiCardPrefab;
    engine::Ref<engine::GameObject> uiCardSlotPrefab;
    engine::Ref<engine::Canvas> canvas;
    engine::Vector2 cardUISize{150.0f, 220.0f};
    engine::Ref<engine::GameObject> backpackPrefab;
    engine::Ref<engine::GameObject> upgradeDisplayPrefab;
    engine::Ref<engine::GameObject> craftingDisplayPrefab;
    std::vector<engine::Ref<BackpackDisplay>> backpackDisplays;
    std::vector<engine::Ref<UpgradeDisplay>> upgradeDisplays;
    std::vector<engine::Ref<CraftingDisplay>> craftingDisplays;
    float spacing = 20.0f;
    engine::Ref<engine::GameObject> cardInfoPrefab;
    /// Shared by every crafting panel; set by the board and by the story.
    CraftingCues craftingCues;
    /// The board's player, whom an upgrade fitted in any carriage's panel changes; set by
    /// the board (none without one).
    std::function<PlayerCard*()> boardPlayer;
    /// What the stores hold, which the panels show: the board's model's (set by the
    /// board; none without one).
    Holdings* holdings = nullptr;
    /// Making cards out of those stores: the board's model's (set by the board; none
    /// without one).
    Crafting* crafting = nullptr;
    /// Cards moving between those stores' slots: the board's model's (set by the board;
    /// none without one).
    Moving* moving = nullptr;

protected:
    void Awake() override;

private:
    /// The newest panel made for the backpack, or none.
    BackpackDisplay* PanelOf(const CarriageCard& backpack) const;
    /// The newest upgrade panel made for the carriage, or none.
    UpgradeDisplay* UpgradePanelOf(const CarriageCard& holder) const;
    /// The slot that shows the change's store slot, and its panel; none without either.
    UICardSlot* SlotShowing(const CarriageCard& holder, HoldingKind kind, int slot,
                            CarriageDisplay*& panel) const;
    void ShowHoldingChange(const HoldingEvent& event, CarriageDisplay& panel, UICardSlot& slot);
    /// The store and slot of the model that a panel's slot shows; none for a panel whose
    /// store the model does not keep.
    Holdings::Spot SpotOfSlot(const UICardSlot& slot) const;
    void ShowReturn(const ReturnEvent& back, UICardDisplay& uiCard);
    void ShowMove(const MoveEvent& moved, UICardDisplay& uiCard);
    /// Tells the interface cards of the scene how to reach the panels.
    void SetUICardCues();
};

}  // namespace game
