// The board component's side of the model: the verbs the views ask for, and showing the
// changes each made on the views of the records it touched.

#include <utility>

#include "game/audio/AudioManager.h"
#include "game/audio/SoundNames.h"
#include "game/card/CardDisplay.h"
#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/CarriageManager.h"

namespace game {

// Like the other verbs here, this changes the model first and only then calls ShowChanges, so the
// views follow the events the model queued rather than being moved directly.
void CardManager::MoveCard(const CardPtr& card, engine::Vector2 to) {
    model_.Move(card, to);
    ShowChanges();
}

void CardManager::ReturnCard(const CardPtr& card, engine::Vector2 to) {
    if (card == nullptr) {
        return;
    }
    // Already on its own cell: the record only has to be put in the grid again, and this path
    // returns without showing any changes.
    if (to == card->pos) {
        model_.Place(card);
        return;
    }
    // Looked up before the move, while card->pos still names the cell being left.
    const CardPtr heldThere = model_.At(card->pos.x, card->pos.y);
    model_.Move(card, to);
    // Leaving a cell another record has taken meanwhile: that record keeps it.
    if (heldThere != nullptr && heldThere != card) {
        model_.Place(heldThere);
    }
    ShowChanges();
}

void CardManager::TakeCardOff(const CardPtr& card, engine::Vector2 onto) {
    if (card == nullptr) {
        return;
    }
    // What else stands in either cell now (a member that closed up, the member the card
    // glides onto) is no part of this and stays.
    const CardPtr heldHere = model_.At(card->pos.x, card->pos.y);
    const CardPtr heldThere = model_.At(onto.x, onto.y);
    model_.Move(card, onto);
    if (heldHere != nullptr && heldHere != card) {
        model_.Place(heldHere);
    }
    if (heldThere != nullptr) {
        model_.Place(heldThere);
    } else {
        // The cell was empty before, so the card is taken out of the grid again once the move onto
        // it is recorded.
        model_.RemoveIfHeld(card, onto);
    }
    ShowChanges();
}

void CardManager::UncoverCard(const CardPtr& card) {
    model_.Uncover(card);
    ShowChanges();
}

void CardManager::ActOnRound(const CardPtr& card) {
    model_.ActOnRound(card, player().get());
    ShowChanges();
}

void CardManager::StepTrain(const PlayerCard& train, engine::Vector2 to,
                            const std::function<void(std::size_t)>& afterMember) {
    // Showing the changes first means afterMember(k) runs with member k's events already passed to
    // the views. It is captured by reference, so the callback is valid only while this call lasts.
    model_.StepTrain(train, to, [this, &afterMember](std::size_t k) {
        ShowChanges();
        afterMember(k);
    });
}

void CardManager::FallTrain(const PlayerCard& train) {
    model_.FallTrain(train);
    ShowChanges();
}

bool CardManager::CoupleCarriage(const std::shared_ptr<CarriageCard>& carriage) {
    const bool coupled = model_.Couple(carriage);
    ShowChanges();
    return coupled;
}

bool CardManager::UncoupleCarriage(const CarriageCard& carriage) {
    const bool uncoupled = model_.Uncouple(carriage);
    ShowChanges();
    return uncoupled;
}

void CardManager::ShowsRecord(CardDisplay& view) {
    if (view.card != nullptr) {
        // Keyed by the record's address, one view per record: a later view of the same record
        // replaces the earlier one.
        views_[view.card.get()] = engine::Ref<CardDisplay>(&view);
    }
}

void CardManager::StopsShowing(const CardDisplay& view) {
    if (view.card == nullptr) {
        return;
    }
    const auto found = views_.find(view.card.get());
    // If view B has replaced view A for a record, A's late call must not erase B's entry. An entry
    // whose view is gone may be cleared by anyone.
    if (found != views_.end() && (found->second.Get() == &view || !found->second)) {
        views_.erase(found);
    }
}

CardDisplay* CardManager::ViewOf(const Card& record) const {
    const auto found = views_.find(&record);
    return found != views_.end() ? found->second.Get() : nullptr;
}

void CardManager::ShowChanges() {
    if (CarriageManager* carriages = CarriageManager::Instance) {
        carriages->ShowHoldingChanges();
    } else {
        model_.holdings().TakeEvents();  // no panel to show them
    }
    // Taken whole: showing a change may start a verb of its own.
    while (model_.HasEvents()) {
        for (const BoardEvent& event : model_.TakeEvents()) {
            // Looked up afresh for each event, since showing an earlier one may have added,
            // replaced or destroyed views.
            const auto found = views_.find(event.card.get());
            CardDisplay* view = found != views_.end() ? found->second.Get() : nullptr;
            switch (event.change) {
                case BoardChange::Moved:
                    if (view != nullptr) {
                        view->GlideTo(event.to);
                    }
                    break;
                case BoardChange::Carried:
                    if (view != nullptr) {
                        // Set at once, without a glide. With a card width of 2 and a spacing of
                        // 0.5, column 3 lands at x = 3 * 2 + 3 * 0.5 = 7.5.
                        view->transform().SetLocalPosition(
                            engine::Vector3(PosCconversion(event.to), 0.0f));
                    }
                    break;
                case BoardChange::Coupled:
                case BoardChange::Uncoupled:
                    // Shown by the player's view, so it happens even when the carriage's record
                    // has no view of its own.
                    if (PlayerCardDisplay* train = playerDisplay.Get()) {
                        train->ShowCoupling(*event.card, event.change == BoardChange::Coupled);
                    }
                    break;
                case BoardChange::Blasted:
                    // Played before the view is looked at, so a blast is heard even for a record
                    // without a view; the view is then destroyed as for Vanished.
                    if (AudioManager* audio = AudioManager::instance) {
                        audio->PlaySE(sound::kBlast);
                    }
                    [[fallthrough]];
                case BoardChange::Vanished:
                    if (view != nullptr) {
                        view->CardDestroy();
                    }
                    break;
            }
        }
    }
}

}  // namespace game
