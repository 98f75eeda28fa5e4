#pragma once
// The cards the holdings tests put into backpacks, and what a backpack shows of them.

#include <memory>
#include <string>
#include <vector>

#include "game/board/Holdings.h"
#include "game/record/BackpackCard.h"
#include "game/record/ObjectCard.h"

namespace game::heldcards {

/// A stack of `count` cards of `id` that stacks up to `limit`.
inline std::shared_ptr<ObjectCard> Stone(const std::string& id, int count, int limit = 10) {
    auto card = std::make_shared<ObjectCard>();
    card->id = id;
    card->cardName = id;
    card->canStack = true;
    card->stackCount = count;
    card->stackLimit = limit;
    return card;
}

/// A carriage with a backpack, not yet in any train.
inline std::shared_ptr<BackpackCard> Hold(const char* id) {
    auto hold = std::make_shared<BackpackCard>();
    hold->id = id;
    hold->cardName = id;
    return hold;
}

/// What each slot holds as "idxcount", "" for a free slot.
inline std::vector<std::string> Contents(const Holdings& holdings, const CarriageCard& holder) {
    std::vector<std::string> held;
    for (const CardPtr& card : holdings.SlotsOf(holder, HoldingKind::Backpack)) {
        held.push_back(card != nullptr ? card->id + "x" + std::to_string(card->stackCount) : "");
    }
    return held;
}

}  // namespace game::heldcards
