// The stores of the train: their slots, stacking, and the lists and statistics that
// follow what goes in and out.

#include "game/board/Holdings.h"

#include <algorithm>

#include "game/record/BackpackCard.h"
#include "game/record/Saturating.h"
#include "game/record/UpgradeCard.h"

namespace game {

// A holder is matched by address and kind, so one member can have a backpack store and an upgrade
// store side by side. The answer points into stores_, and Open may move that vector's elements
// when it adds a store, so don't keep the pointer across a call to Open. Null means that no such
// store was opened.
Holdings::Store* Holdings::Find(const CarriageCard& holder, HoldingKind kind) {
    for (Store& store : stores_) {
        if (store.holder.get() == &holder && store.kind == kind) {
            return &store;
        }
    }
    return nullptr;
}

const Holdings::Store* Holdings::Find(const CarriageCard& holder, HoldingKind kind) const {
    // The cast only lets both overloads share one search: the other Find changes nothing, and the
    // result is const again here.
    return const_cast<Holdings*>(this)->Find(holder, kind);
}

void Holdings::Open(const std::shared_ptr<CarriageCard>& holder, HoldingKind kind, int count) {
    if (holder == nullptr) {
        return;
    }
    Store* store = Find(*holder, kind);
    if (store == nullptr) {
        // The store shares ownership of its holder. The bare holder pointers in spots and events
        // rely on that, and no verb of this class removes a store.
        store = &stores_.emplace_back(Store{holder, kind, {}});
    }
    // Slots are only ever added: asking for 4 on a store of 6 leaves 6, so no held card is cut
    // off. The size is cast to int so that a negative count compares as smaller instead of
    // wrapping to a huge number.
    if (count > static_cast<int>(store->slots.size())) {
        store->slots.resize(static_cast<std::size_t>(count));
    }
}

bool Holdings::IsOpen(const CarriageCard& holder, HoldingKind kind) const {
    return Find(holder, kind) != nullptr;
}

const Holdings::Slots& Holdings::SlotsOf(const CarriageCard& holder, HoldingKind kind) const {
    // The result is a reference, so the empty answer needs an object that outlives the call. For
    // an open store the caller sees the live slots, which change under it with each later Put or
    // Take.
    static const Slots kNone;
    const Store* store = Find(holder, kind);
    return store != nullptr ? store->slots : kNone;
}

int Holdings::StackSlot(const CarriageCard& holder, const Card& card) const {
    if (!card.canStack) {
        return -1;
    }
    const Slots& slots = SlotsOf(holder, HoldingKind::Backpack);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Card* held = slots[i].get();
        // By name, not identifier: cards of one name stack.
        if (held != nullptr && held->cardName == card.cardName &&
            held->stackCount < held->stackLimit) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Holdings::FreeSlot(const CarriageCard& holder, HoldingKind kind) const {
    const Slots& slots = SlotsOf(holder, kind);
    // A store that was never opened gives an empty list, so it answers -1 just as a full one does.
    const auto free = std::find(slots.begin(), slots.end(), nullptr);
    return free != slots.end() ? static_cast<int>(free - slots.begin()) : -1;
}

int Holdings::SlotOf(const CarriageCard& holder, HoldingKind kind, const Card& card) const {
    const Slots& slots = SlotsOf(holder, kind);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Compared by address, unlike StackSlot: another record with the same name or identifier
        // is not a match.
        if (slots[i].get() == &card) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

Holdings::Spot Holdings::SpotOf(const Card& card) const {
    for (const Store& store : stores_) {
        const auto held =
            std::find_if(store.slots.begin(), store.slots.end(),
                         [&card](const CardPtr& slot) { return slot.get() == &card; });
        if (held != store.slots.end()) {
            return {store.holder.get(), store.kind, static_cast<int>(held - store.slots.begin())};
        }
    }
    return {};
}

PlayerCard* Holdings::EffectTarget(CarriageCard& holder, PlayerCard* player) {
    // An upgrade fitted to any carriage changes the player's statistics.
    auto* own = dynamic_cast<PlayerCard*>(&holder);
    // The cast succeeds when the holder is itself the player. Otherwise the caller's player is the
    // target, and that may be null, in which case Fit and Unfit change the list alone.
    return own != nullptr ? own : player;
}

void Holdings::Fit(CarriageCard& holder, const CardPtr& card, PlayerCard* player) {
    auto upgrade = As<UpgradeCard>(card);
    if (upgrade == nullptr) {
        return;
    }
    // The upgrade is listed even when there is no target for its effect. Unfit works out the
    // target in the same way, so pass it the same player, or the effect is taken back from another
    // record than the one that got it.
    holder.upgrades.push_back(upgrade);
    if (PlayerCard* target = EffectTarget(holder, player)) {
        upgrade->OnAdd(*target);
    }
}

void Holdings::Unfit(CarriageCard& holder, const CardPtr& card, PlayerCard* player) {
    const auto upgrade = As<UpgradeCard>(card);
    auto& upgrades = holder.upgrades;
    const auto it = std::find(upgrades.begin(), upgrades.end(), upgrade);
    // The null test matters beside the search: without it a record that is no upgrade could match
    // an empty entry. Leaving here also keeps OnRemove from running twice for one OnAdd.
    if (upgrade == nullptr || it == upgrades.end()) {
        return;  // never fitted here: there is no effect to take back
    }
    upgrades.erase(it);
    if (PlayerCard* target = EffectTarget(holder, player)) {
        upgrade->OnRemove(*target);
    }
}

bool Holdings::Put(const CarriageCard& holder, HoldingKind kind, int slot, const CardPtr& card,
                   PlayerCard* player) {
    Store* store = Find(holder, kind);
    // The order counts: the store is tested before its slots are read, and a negative slot is
    // turned away before the cast to an unsigned index. Callers lean on this by passing -1 for no
    // room.
    if (store == nullptr || card == nullptr || slot < 0 ||
        slot >= static_cast<int>(store->slots.size()) ||
        store->slots[static_cast<std::size_t>(slot)] != nullptr) {
        return false;
    }
    store->slots[static_cast<std::size_t>(slot)] = card;
    if (kind == HoldingKind::Backpack) {
        // The holder argument is const, so the list is reached through the store's own pointer.
        // For a holder that is no BackpackCard the slot alone records the card.
        if (auto* backpack = dynamic_cast<BackpackCard*>(store->holder.get())) {
            backpack->cards.push_back(card);
        }
    } else {
        // Only an upgrade is fitted; a plain card in a slot without limits is only held.
        Fit(*store->holder, card, player);
    }
    events_.push_back({HoldingChange::Stored, kind, &holder, slot, card});
    return true;
}

void Holdings::Unlist(Store& store, const CardPtr& card, PlayerCard* player) {
    if (store.kind == HoldingKind::Backpack) {
        auto* backpack = dynamic_cast<BackpackCard*>(store.holder.get());
        if (backpack == nullptr) {
            return;
        }
        // One entry per occupied slot: the first one of this record goes.
        auto& cards = backpack->cards;
        if (auto it = std::find(cards.begin(), cards.end(), card); it != cards.end()) {
            cards.erase(it);
        }
        return;
    }
    // Unfit ignores a plain card that an upgrade slot merely held, so no test of the kind is
    // needed here.
    Unfit(*store.holder, card, player);
}

void Holdings::Take(const CarriageCard& holder, HoldingKind kind, const CardPtr& named,
                    PlayerCard* player) {
    // A copy: the caller may name the record by the very slot this clears.
    const CardPtr card = named;
    Store* store = Find(holder, kind);
    if (store == nullptr || card == nullptr) {
        return;
    }
    // With -1 no slot is cleared and no event is listed.
    const int slot = SlotOf(holder, kind, *card);
    if (slot >= 0) {
        store->slots[static_cast<std::size_t>(slot)] = nullptr;
        events_.push_back({HoldingChange::Taken, kind, &holder, slot, card});
    }
    // The lists follow even for a record no slot held any more.
    Unlist(*store, card, player);
}

Holdings::Intake Holdings::RoomFor(const CarriageCard& holder, const Card& card) const {
    // A stack is preferred to a free slot, even to one that comes earlier in the backpack.
    if (const int stack = StackSlot(holder, card); stack >= 0) {
        return {stack, true};
    }
    return {FreeSlot(holder, HoldingKind::Backpack), false};
}

Holdings::Intake Holdings::TakeIn(const CarriageCard& holder, const CardPtr& card) {
    if (card == nullptr) {
        return {};
    }
    const Intake room = RoomFor(holder, *card);
    // Without room the slot is -1 and stacked is false, so Put refuses and the answer is an empty
    // Intake. When stacked, only the count goes in: a stack of 3 taking a card of 2 becomes 5, and
    // the incoming record stays out of every slot. A backpack needs no player, hence the null.
    const bool taken = room.stacked ? Restack(holder, room.slot, card->stackCount)
                                    : Put(holder, HoldingKind::Backpack, room.slot, card, nullptr);
    return taken ? room : Intake{};
}

bool Holdings::Restack(const CarriageCard& holder, int slot, int count, HoldingKind kind) {
    const Slots& slots = SlotsOf(holder, kind);
    if (slot < 0 || slot >= static_cast<int>(slots.size())) {
        return false;
    }
    const CardPtr held = slots[static_cast<std::size_t>(slot)];
    if (held == nullptr || !held->canStack) {
        return false;
    }
    held->stackCount = SaturatingAdd(held->stackCount, count);
    // The event names the record in the slot, not the card whose count was added.
    events_.push_back({HoldingChange::Restacked, kind, &holder, slot, held});
    return true;
}

CardPtr Holdings::SplitOne(const CarriageCard& holder, HoldingKind kind, int slot,
                           PlayerCard* player) {
    const Slots& slots = SlotsOf(holder, kind);
    if (slot < 0 || slot >= static_cast<int>(slots.size())) {
        return nullptr;
    }
    // A copy of the pointer, since slots refers to the live store and Take empties this very
    // entry.
    CardPtr taken = slots[static_cast<std::size_t>(slot)];
    if (taken == nullptr || taken->stackCount <= 1) {
        return nullptr;
    }
    // Out and the rest back in, so that the lists and an upgrade's effect follow as for
    // any card that leaves a slot and comes in.
    Take(holder, kind, taken, player);
    CardPtr rest = taken->Clone();
    // The rest is worked out before the old record is cut to one. A stack of 5 leaves a clone of 4
    // in the slot and answers the old record with 1. Take has to come first, because Put refuses
    // an occupied slot. The views get a Taken and then a Stored event.
    rest->stackCount = taken->stackCount - 1;
    Put(holder, kind, slot, rest, player);
    taken->stackCount = 1;
    return taken;
}

CardPtr Holdings::SplitOneOff(const CarriageCard& holder, HoldingKind kind, const Card& card,
                              PlayerCard* player) {
    const int slot = SlotOf(holder, kind, card);
    // A card in no slot gives -1, which SplitOne refuses. After a split, the record passed as card
    // is the single one taken out, so the slot is read again to answer the clone.
    if (SplitOne(holder, kind, slot, player) == nullptr) {
        return nullptr;
    }
    return SlotsOf(holder, kind)[static_cast<std::size_t>(slot)];
}

bool Holdings::RestackOnto(const CarriageCard& holder, HoldingKind kind, const Card& card,
                           int count) {
    return Restack(holder, SlotOf(holder, kind, card), count, kind);
}

int Holdings::TakeCards(const std::vector<const CarriageCard*>& backpacks, const std::string& id,
                        int count) {
    // For a count of 5 over stacks of 2 and 4, the first gives 2 and leaves its slot, the second
    // gives 3 and stays with 1, and the answer is 0. A count of zero or less skips the loops and
    // is answered unchanged.
    int missing = count;
    // The next backpack is walked only while some is still missing.
    for (std::size_t b = 0; b < backpacks.size() && missing > 0; ++b) {
        const CarriageCard* holder = backpacks[b];
        // A null holder or one without an open backpack is passed over, and the search goes on
        // with the next.
        Store* store = holder != nullptr ? Find(*holder, HoldingKind::Backpack) : nullptr;
        for (std::size_t i = 0; store != nullptr && i < store->slots.size() && missing > 0; ++i) {
            const CardPtr held = store->slots[i];
            if (held == nullptr || held->id != id) {
                continue;
            }
            const int taken = std::min(held->stackCount, missing);
            held->stackCount = SaturatingAdd(held->stackCount, -taken);
            missing -= taken;
            if (held->stackCount > 0) {
                events_.push_back({HoldingChange::Restacked, HoldingKind::Backpack, holder,
                                   static_cast<int>(i), held});
            } else {
                // Take lists its own Taken event, so none is added here. The record in that event
                // already counts 0.
                Take(*holder, HoldingKind::Backpack, held, nullptr);
            }
        }
    }
    return missing;
}

std::vector<HoldingEvent> Holdings::TakeEvents() {
    std::vector<HoldingEvent> taken;
    // Events share the card records rather than copying them, so a stack count read from one is
    // the count at the time of reading, not at the time of the change.
    taken.swap(events_);
    return taken;
}

}  // namespace game
