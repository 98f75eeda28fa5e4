#pragma once
// What every store of the game holds, slot by slot: the player's backpack and upgrade
// slots and each carriage's backpack. The records' own lists (a backpack's cards, a
// carriage's fitted upgrades) and the statistics an upgrade changes follow from the verbs
// here; each verb lists what it changed.

#include <memory>
#include <string>
#include <vector>

#include "game/board/HoldingEvent.h"
#include "game/record/CarriageCard.h"
#include "game/record/PlayerCard.h"

namespace game {

class Holdings {
public:
    using Slots = std::vector<CardPtr>;

    /// Gives the holder's store of that kind at least `count` slots; the slots it has keep
    /// what they hold.
    void Open(const std::shared_ptr<CarriageCard>& holder, HoldingKind kind, int count);
    /// Whether the holder has a store of that kind.
    bool IsOpen(const CarriageCard& holder, HoldingKind kind) const;
    /// The store's slots in order, none for a free slot; empty for a store never opened.
    const Slots& SlotsOf(const CarriageCard& holder, HoldingKind kind) const;
    /// The first slot of the backpack holding a stack of the same name below its limit;
    /// -1 when there is none or `card` does not stack. The limit is tested before adding,
    /// so a stack may end above it.
    int StackSlot(const CarriageCard& holder, const Card& card) const;
    /// The first free slot of the store, -1 when it is full.
    int FreeSlot(const CarriageCard& holder, HoldingKind kind) const;
    /// The slot holding this record, -1 when none does.
    int SlotOf(const CarriageCard& holder, HoldingKind kind, const Card& card) const;
    /// Where a record is held, in whichever store: its holder, the kind and the slot.
    struct Spot {
        const CarriageCard* holder = nullptr;
        HoldingKind kind = HoldingKind::Backpack;
        int slot = -1;
        explicit operator bool() const { return holder != nullptr; }
    };
    /// The store and slot holding this record; none when no store holds it (a card split
    /// off a stack is in no slot).
    Spot SpotOf(const Card& card) const;

    /// Puts the record into a free slot. Into a backpack it joins the backpack's list; an
    /// upgrade into upgrade slots is fitted: it joins the holder's upgrades and its effect
    /// goes to the holder when that is the player, else to `player`. False when the slot
    /// is taken or is none of the store's.
    bool Put(const CarriageCard& holder, HoldingKind kind, int slot, const CardPtr& card,
             PlayerCard* player);
    /// Takes the record out of the store, and out of the lists it joined (an upgrade's
    /// effect is taken back); a record the store does not hold changes nothing.
    void Take(const CarriageCard& holder, HoldingKind kind, const CardPtr& named,
              PlayerCard* player);

    /// Where a card taken into a backpack went: its slot (-1 for none) and whether it went
    /// onto the stack there rather than into the slot itself.
    struct Intake {
        int slot = -1;
        bool stacked = false;
        explicit operator bool() const { return slot >= 0; }
    };
    /// Where the backpack would take the card in: onto the first stack below its limit,
    /// else into the first free slot; none when it has room for neither.
    Intake RoomFor(const CarriageCard& holder, const Card& card) const;
    /// Takes the card into the backpack there (a stack grows by its count; a free slot
    /// holds the record itself). None, and nothing changed, without room.
    Intake TakeIn(const CarriageCard& holder, const CardPtr& card);

    /// Adds `count` cards to the stack in the store's slot (a card put onto its stack, a
    /// card split off it coming back): the limit was asked before, by StackSlot, or is not
    /// asked, so the stack may end above it. False, and nothing changed, when the slot
    /// holds no card that stacks.
    bool Restack(const CarriageCard& holder, int slot, int count,
                 HoldingKind kind = HoldingKind::Backpack);
    /// Splits one card off the stack in the store's slot, as a drag takes it: the slot
    /// keeps a new record of the rest, and the record that was there, now one card and in
    /// no slot, is answered. None, and nothing changed, when the slot holds no stack of
    /// more than one.
    CardPtr SplitOne(const CarriageCard& holder, HoldingKind kind, int slot, PlayerCard* player);
    /// What a panel asks of the stack `card` it shows: SplitOne on the slot holding it,
    /// answering the slot's new record of the rest (none when nothing was split), and
    /// Restack onto it.
    CardPtr SplitOneOff(const CarriageCard& holder, HoldingKind kind, const Card& card,
                        PlayerCard* player);
    bool RestackOnto(const CarriageCard& holder, HoldingKind kind, const Card& card, int count);

    /// Takes up to `count` cards with the identifier `id` from the backpacks in order, slot
    /// by slot (what a make uses up): a stack that runs out leaves its slot. Answers how
    /// many were not found.
    int TakeCards(const std::vector<const CarriageCard*>& backpacks, const std::string& id,
                  int count);

    /// Fits an upgrade to the holder with no slot of its own: it joins the holder's
    /// upgrades and its effect goes to the holder when that is the player, else to
    /// `player`. A record that is no upgrade is not fitted.
    static void Fit(CarriageCard& holder, const CardPtr& card, PlayerCard* player);
    /// Takes a fitted upgrade off and its effect back; a record not fitted changes nothing.
    static void Unfit(CarriageCard& holder, const CardPtr& card, PlayerCard* player);

    /// The changes since the last call, oldest first; the list is left empty.
    std::vector<HoldingEvent> TakeEvents();

private:
    struct Store {
        std::shared_ptr<CarriageCard> holder;
        HoldingKind kind;
        Slots slots;
    };

    Store* Find(const CarriageCard& holder, HoldingKind kind);
    const Store* Find(const CarriageCard& holder, HoldingKind kind) const;
    static PlayerCard* EffectTarget(CarriageCard& holder, PlayerCard* player);
    void Unlist(Store& store, const CardPtr& card, PlayerCard* player);

    std::vector<Store> stores_;
    std::vector<HoldingEvent> events_;
};

}  // namespace game
