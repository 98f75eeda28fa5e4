#pragma once
// Making a card at a station: whether the train can make it, the materials a make uses
// up from the train's backpacks in train order, and where the new card goes (the first
// free slot of the first backpack with one). A refusal changes nothing; a make lists
// what it changed for the views to show and sound.

#include <vector>

#include "game/board/Holdings.h"
#include "game/record/Card.h"
#include "game/record/CarriageCard.h"
#include "game/record/PlayerCard.h"

namespace game {

/// Why a card is not made; None when it is.
enum class CraftRefusal {
    None,
    MissingMaterial,  ///< the train carries too few of a material
    NoFreeSlot,       ///< no backpack of the train has a free slot for the card
};

/// The answer to whether a card can be made: the first material short and by how many.
struct CraftCheck {
    CraftRefusal refusal = CraftRefusal::None;
    CardPtr material;
    int shortBy = 0;
};

/// One card made: the station's own card, the new record and the slot it went into.
struct CraftEvent {
    CardPtr recipe;
    CardPtr made;
    const CarriageCard* holder = nullptr;
    int slot = 0;
    bool creative = false;
};

class Crafting {
public:
    using Backpacks = std::vector<const CarriageCard*>;

    explicit Crafting(Holdings& holdings) : holdings_(holdings) {}

    /// The members of the player's train that have a backpack store, in train order.
    Backpacks TrainBackpacks(const PlayerCard& player) const;
    /// How many cards with the material's identifier the backpacks hold, stacks summed.
    int Carried(const Backpacks& backpacks, const Card& material) const;
    /// Whether some backpack has a free slot.
    bool HasFreeSlot(const Backpacks& backpacks) const;
    /// Whether the recipe can be made from the backpacks: every material carried, then a
    /// free slot. In creative mode every card can, materials or not.
    CraftCheck Check(const Card& recipe, const Backpacks& backpacks, bool creative) const;
    CraftCheck Check(const Card& recipe, const PlayerCard& player, bool creative) const {
        return Check(recipe, TrainBackpacks(player), creative);
    }

    /// Makes a new copy of the recipe: outside creative mode its materials are used up
    /// first, then the copy goes into the first free slot. A creative make with no free
    /// slot, like any refusal, changes nothing.
    CraftRefusal Make(const CardPtr& recipe, const Backpacks& backpacks, bool creative);
    CraftRefusal Make(const CardPtr& recipe, const PlayerCard& player, bool creative) {
        return Make(recipe, TrainBackpacks(player), creative);
    }

    /// The makes since the last call, oldest first; the list is left empty.
    std::vector<CraftEvent> TakeEvents();

private:
    /// The count the recipe asks of its need `i` (none when the counts run short).
    static int Needed(const Card& recipe, std::size_t i);
    void UseMaterials(const Card& recipe, const Backpacks& backpacks);

    Holdings& holdings_;
    std::vector<CraftEvent> events_;
};

}  // namespace game
