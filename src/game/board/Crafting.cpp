// The rules of making a card and the make itself.

#include "game/board/Crafting.h"

#include <utility>

#include "game/record/BackpackCard.h"
#include "game/record/Saturating.h"

namespace game {

// The list keeps the order of the train, and that order decides which backpack a made card goes
// into. Its pointers are borrowed from the carriages, so use it only while the train still holds
// them.
Crafting::Backpacks Crafting::TrainBackpacks(const PlayerCard& player) const {
    Backpacks backpacks;
    for (const auto& member : player.carriages) {
        if (member != nullptr && Is<BackpackCard>(*member) &&
            holdings_.IsOpen(*member, HoldingKind::Backpack)) {
            backpacks.push_back(member.get());
        }
    }
    return backpacks;
}

int Crafting::Carried(const Backpacks& backpacks, const Card& material) const {
    int carried = 0;
    for (const CarriageCard* backpack : backpacks) {
        if (backpack == nullptr) {
            continue;
        }
        for (const CardPtr& held : holdings_.SlotsOf(*backpack, HoldingKind::Backpack)) {
            // By identifier, not by record.
            if (held != nullptr && held->id == material.id) {
                // Saturating, so that very large stacks cannot overflow the sum and read as a
                // shortage.
                carried = SaturatingAdd(carried, held->stackCount);
            }
        }
    }
    return carried;
}

bool Crafting::HasFreeSlot(const Backpacks& backpacks) const {
    for (const CarriageCard* backpack : backpacks) {
        if (backpack != nullptr && holdings_.FreeSlot(*backpack, HoldingKind::Backpack) >= 0) {
            return true;
        }
    }
    return false;
}

// A need beyond the end of needNumber counts as 0, which any carried amount meets.
int Crafting::Needed(const Card& recipe, std::size_t i) {
    return i < recipe.needNumber.size() ? recipe.needNumber[i] : 0;
}

CraftCheck Crafting::Check(const Card& recipe, const Backpacks& backpacks, bool creative) const {
    if (creative) {
        return {};
    }
    for (std::size_t i = 0; i < recipe.needCards.size(); ++i) {
        const CardPtr& material = recipe.needCards[i];
        const int needed = Needed(recipe, i);
        // An empty material counts as none carried: it refuses the make if its count is above 0
        // and passes otherwise.
        const int carried = material != nullptr ? Carried(backpacks, *material) : 0;
        if (carried < needed) {
            // The first shortage ends the check. With 5 needed and 3 carried, shortBy is 2.
            return {CraftRefusal::MissingMaterial, material, needed - carried};
        }
    }
    // Asked while the materials still lie in their slots: full backpacks refuse the make even when
    // using the materials up would empty a slot.
    if (!HasFreeSlot(backpacks)) {
        return {CraftRefusal::NoFreeSlot, nullptr, 0};
    }
    return {};
}

void Crafting::UseMaterials(const Card& recipe, const Backpacks& backpacks) {
    for (std::size_t i = 0; i < recipe.needCards.size(); ++i) {
        if (const CardPtr& material = recipe.needCards[i]) {
            holdings_.TakeCards(backpacks, material->id, Needed(recipe, i));
        }
    }
}

CraftRefusal Crafting::Make(const CardPtr& recipe, const Backpacks& backpacks, bool creative) {
    if (recipe == nullptr) {
        return CraftRefusal::MissingMaterial;
    }
    // Every refusal up to the free slot test below comes before the first change, so backpacks and
    // events stay as they were.
    const CraftCheck check = Check(*recipe, backpacks, creative);
    if (check.refusal != CraftRefusal::None) {
        return check.refusal;
    }
    if (!HasFreeSlot(backpacks)) {
        return CraftRefusal::NoFreeSlot;  // only in creative mode: the check asks no slot
    }
    if (!creative) {
        UseMaterials(*recipe, backpacks);
    }
    // Asked after the materials went: the first slot they freed may be the first free.
    for (const CarriageCard* backpack : backpacks) {
        // An empty entry gets -1, so it is skipped just like a full backpack.
        const int slot =
            backpack != nullptr ? holdings_.FreeSlot(*backpack, HoldingKind::Backpack) : -1;
        if (slot < 0) {
            continue;
        }
        // A clone goes into the slot, so the station keeps its own card and can make it again.
        CardPtr made = recipe->Clone();
        holdings_.Put(*backpack, HoldingKind::Backpack, slot, made, nullptr);
        // The event takes over `made` by move, so this must follow the Put that still needs it.
        events_.push_back({recipe, std::move(made), backpack, slot, creative});
        return CraftRefusal::None;
    }
    return CraftRefusal::NoFreeSlot;
}

std::vector<CraftEvent> Crafting::TakeEvents() {
    return std::exchange(events_, {});
}

}  // namespace game
