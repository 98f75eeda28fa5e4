/*
 * Copies a card's changeable values into its plain saved form and back. Position is not part of
 * that form, so MakeRecord takes it from the caller; everything not saved comes from the
 * catalogue's record with the same id.
 */
#include "game/resume/SavedRecords.h"

#include "game/record/ApparatusCard.h"
#include "game/record/CarriageCard.h"

namespace game {

SavedCard SaveRecord(const Card& card) {
    SavedCard saved;
    saved.id = card.id;
    saved.front = card.status == CardStatus::Front;
    saved.hide = card.isHide;
    saved.on = card.cardAction;
    saved.digs = card.excavationCount;
    saved.stack = card.stackCount;
    // For other cards countdown and slotMax stay unset, and MakeRecord then leaves the catalogue's
    // own values in place.
    if (const auto* device = dynamic_cast<const ApparatusCard*>(&card)) {
        saved.countdown = device->countdown;
    }
    if (const auto* carriage = dynamic_cast<const CarriageCard*>(&card)) {
        saved.slotMax = carriage->slotMax;
    }
    return saved;
}

CardPtr MakeRecord(const CardCollection& catalogue, const SavedCard& saved, engine::Vector2 pos) {
    const CardPtr authored = catalogue.Match(saved.id);
    if (authored == nullptr) {
        return nullptr;
    }
    // The saved values go into a clone, because writing them to the catalogue's record would
    // change every card made from it later.
    CardPtr record = authored->Clone();
    record->pos = pos;
    record->status = saved.front ? CardStatus::Front : CardStatus::Back;
    record->isHide = saved.hide;
    // No view hears it yet: whoever makes the view matches it to the record.
    record->SetCardActon(saved.on);
    record->excavationCount = saved.digs;
    record->stackCount = saved.stack;
    if (auto device = As<ApparatusCard>(record); device != nullptr && saved.countdown) {
        device->countdown = *saved.countdown;
    }
    if (auto carriage = As<CarriageCard>(record); carriage != nullptr && saved.slotMax) {
        carriage->slotMax = *saved.slotMax;
    }
    return record;
}

}  // namespace game
