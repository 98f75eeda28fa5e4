#pragma once
// What an interface card asks of the rooms above it while it is pressed, dragged and
// released. The panels' manager and the board stand above the interface cards and set
// these when they wake; while one is unset, the card goes without it.

#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/record/Card.h"

namespace game {

class CarriageDisplay;
class UICardDisplay;
class UICardSlot;

class UICardCues final : public engine::SceneService {
public:
    explicit UICardCues(engine::Scene&) {}

    // --- set by the panels' manager ---------------------------------------------------
    /// Shows the info popup of a tapped card.
    std::function<void(UICardDisplay& card)> showInfo;
    /// A free interface card for `record` at `pos` under `parent`, made for `panel`.
    std::function<UICardDisplay*(const CardPtr& record, engine::Vector2 pos,
                                 engine::GameObject& parent, CarriageDisplay* panel)>
        createUICard;
    /// Takes back a card split off a stack that its drag put nowhere, as the model finds
    /// room for it, and shows it there; false, with nothing done, where the model keeps no
    /// store for the slot it was split off in.
    std::function<bool(UICardDisplay& card)> returnSplitCard;
    /// Moves the card from its slot into `slot` as the model allows, and shows it there:
    /// whether it moved, or none where the model keeps no store for either slot.
    std::function<std::optional<bool>(UICardDisplay& card, UICardSlot& slot)> moveIntoSlot;

    // --- set by the board ----------------------------------------------------------------
    /// Lays drop slots around every member of the train as far as the board lets a card
    /// go, or around its last member as far as `num`.
    std::function<void(engine::GameObject& checkTarget)> createCardSlot;
    std::function<void(engine::GameObject& checkTarget, int num)> createCarrigeCardSlot;
    std::function<void()> delectCardSlot;
    /// The cell of the first highlighted drop slot, in the order they were laid.
    std::function<std::optional<engine::Vector2>()> selectedDropSlot;
    /// The front-most board object under the world point `at` that a drag can reach (a
    /// card or a drop slot; the board's own background is not one), or null.
    std::function<engine::GameObject*(engine::Vector2 at)> dragHit;
    /// Lays `record` on the board at `cell`, where it leaves the slot that held it and gets
    /// its view (a carriage joins the train); false when the board refuses the cell.
    std::function<bool(const CardPtr& record, engine::Vector2 cell)> putOnBoard;
};

}  // namespace game
