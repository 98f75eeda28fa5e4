// Spawning views for card records (the player, single carriages, any card) and the drop
// slots offered around the train while a card is dragged.

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/world/VirtualCamera.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardLayout.h"
#include "game/card/CardManager.h"
#include "game/card/CardSlot.h"
#include "game/card/CraftingCardDisplay.h"
#include "game/card/LightFurnaceCardDisplay.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/CraftingDisplay.h"
#include "game/carriage/UpgradeDisplay.h"
#include "game/record/CardIds.h"
#include "game/record/CraftingCard.h"
#include "game/record/LightFurnaceCard.h"

namespace game {

// Turns card records into views on the board and lays out drop slots for a drag. Each spawn path
// first settles the record's position and status, then goes through CreateCard, which picks a
// template by the record's class, clones it, ties view and record together and adds the card to
// the grid. CreateCard does not call Init, so its callers here do so once the view has its record.
// Drop slots gather in slotList, shared by both slot makers, until DelectCardSlot empties it.
CardDisplay* CardManager::CreateCard(const CardPtr& card) {
    engine::Scene* s = scene();
    if (s == nullptr || card == nullptr) {
        return nullptr;
    }
    // The first class the record belongs to wins: a player is also a backpack.
    engine::GameObject* prefab = nullptr;
    engine::GameObject* parent = nullptr;
    if (Is<PlayerCard>(card)) {
        prefab = playCardDisplayPrefab.Get();
    } else if (Is<BackpackCard>(card)) {
        prefab = backpackCardDisplayPrefab.Get();
    } else if (Is<CraftingCard>(card)) {
        prefab = craftingCardDisplayPrefab.Get();
    } else if (Is<LightFurnaceCard>(card)) {
        prefab = lightFurnaceCardDisplayPrefab.Get();
    } else if (Is<CarriageCard>(card)) {
        // Tried after the more specific carriage classes, so it takes only the carriages they left
        // over.
        prefab = carriageCardDisplayPrefab.Get();
    } else {
        prefab = objectCardDisplayPrefab.Get();
        // Only cards of none of the classes above go under the board's layout; the others are
        // spawned without a parent, as is an object card when no layout is set.
        parent = mainCardLayout ? &mainCardLayout->gameObject() : nullptr;
    }
    if (prefab == nullptr) {
        engine::Debug::LogError("No view template for the card " + card->id);
        return nullptr;
    }
    engine::GameObject& clone = s->Instantiate(*prefab, parent);
    auto* view = clone.GetComponent<CardDisplay>();
    if (view == nullptr) {
        engine::Debug::LogError("The view template for the card " + card->id +
                                " carries no card view");
        // The clone is removed before the record or the grid has heard of it, so a failed spawn
        // leaves neither changed.
        s->DestroyImmediate(clone);
        return nullptr;
    }

    // The player's panels are made with the player; other backpacks and stations here.
    if (CarriageManager* carriages = CarriageManager::Instance) {
        // CreatePlayerCard asks for the player's backpack panel itself; without this test a player
        // view that is also a backpack view would get two.
        if (!Is<PlayerCard>(card)) {
            if (auto* backpackView = dynamic_cast<BackpackCardDisplay*>(view)) {
                if (auto backpack = As<BackpackCard>(card)) {
                    backpackView->backpackDisplay = carriages->CreateBackpack(backpack);
                }
            } else if (auto* craftingView = dynamic_cast<CraftingCardDisplay*>(view)) {
                if (auto station = As<CraftingCard>(card)) {
                    craftingView->craftingDisplay = carriages->CreateCrafting(station);
                }
            }
        }
    }

    view->card = card;
    // The place is read from the record at this moment, so callers must set pos before calling
    // CreateCard.
    clone.transform().SetLocalPosition(engine::Vector3(PosCconversion(card->pos), 0.0f));
    AddCardGrid(card);
    return view;
}

void CardManager::CreatePlayerCard(engine::Vector2 pos) {
    if (player() == nullptr) {
        engine::Debug::LogError("No player record to start the game with");
        return;
    }
    // From here on the player is a copy: the authored record never changes.
    model_.SeatPlayer(CloneAs<PlayerCard>(*player()));
    // Taken from the model after seating, so the changes below reach the very record the model and
    // the view share, not the authored one.
    const std::shared_ptr<PlayerCard> seated = model_.player();
    seated->status = CardStatus::Front;
    seated->pos = pos;
    seated->canUpgrade = true;

    auto* view = dynamic_cast<PlayerCardDisplay*>(CreateCard(seated));
    // Stored even when null: the slot makers test it and offer nothing without a player view.
    playerDisplay = view;
    if (view == nullptr) {
        engine::Debug::LogError("The player's view template carries no player view");
        return;
    }
    BackpackDisplay* backpack = nullptr;
    if (CarriageManager* carriages = CarriageManager::Instance) {
        backpack = carriages->CreateBackpack(seated);
        if (seated->canUpgrade) {
            view->upgradeDisplay = carriages->CreateUpgradeDisplay(seated);
        }
    }
    // Both panels are attached before Init runs, so Init already finds them on the view.
    view->backpackDisplay = backpack;
    view->Init();
    if (engine::VirtualCamera* camera = playerCamera.Get()) {
        camera->follow = &view->gameObject();
    }
}

namespace {

/// Spawns a copy of the catalogue's record `id`, face up at `pos`, and initialises its view;
/// `setUp` adjusts the copy first. Null when the catalogue has no record of class Record
/// under that identifier.
template <class View, class Record>
View* SpawnCarriage(CardManager& board, const char* id, engine::Vector2 pos,
                    void (*setUp)(Record&) = nullptr) {
    std::shared_ptr<Record> authored = As<Record>(board.GetCardSO(id));
    if (authored == nullptr) {
        return nullptr;
    }
    // Every spawn gets its own record: two carriages of the same id can then differ in position
    // and status, and the catalogue's entry stays as it was.
    std::shared_ptr<Record> copy = CloneAs<Record>(*authored);
    copy->pos = pos;
    copy->status = CardStatus::Front;
    if (setUp != nullptr) {
        // Runs after position and status are set, so it may override them, and before CreateCard,
        // so the panel made there already sees the adjusted record.
        setUp(*copy);
    }
    CardDisplay* view = board.CreateCard(copy);
    if (view == nullptr) {
        return nullptr;
    }
    // Must follow CreateCard: a carriage view's Init derives its carriageCard from the card
    // assigned there.
    view->Init();
    return dynamic_cast<View*>(view);
}

}  // namespace

BackpackCardDisplay* CardManager::CreateBackpackCard(engine::Vector2 pos) {
    // The five slots are set on the copy, so other backpacks cloned from the same catalogue entry
    // keep their own slotMax.
    return SpawnCarriage<BackpackCardDisplay, BackpackCard>(
        *this, ids::kHuCang, pos, [](BackpackCard& copy) { copy.slotMax = 5; });
}

CarriageCardDisplay* CardManager::CreateCraftingkCard(engine::Vector2 pos) {
    // The view is asked for as a plain carriage view, yet CreateCard still chooses the crafting
    // template and attaches the crafting panel, because it goes by the record's class.
    return SpawnCarriage<CarriageCardDisplay, CraftingCard>(*this, ids::kCrafting, pos);
}

LightFurnaceCardDisplay* CardManager::CreateLightFurnaceCard(engine::Vector2 pos) {
    return SpawnCarriage<LightFurnaceCardDisplay, LightFurnaceCard>(*this, ids::kLightFurnaceCard_1,
                                                                    pos);
}

void CardManager::OfferSlot(engine::Vector2 cell, engine::GameObject& checkTarget,
                            bool forCarriage) {
    engine::Scene* s = scene();
    engine::GameObject* prefab = cardSlotPrefab.Get();
    if (s == nullptr || prefab == nullptr) {
        return;
    }
    engine::GameObject* layout = mainCardLayout ? &mainCardLayout->gameObject() : nullptr;
    engine::GameObject& clone = s->Instantiate(*prefab, layout);
    // The cell is converted the same way as a card's position in CreateCard, so a slot lines up
    // with the object cards under the same layout.
    clone.transform().SetLocalPosition(engine::Vector3(PosCconversion(cell), 0.0f));
    auto* slot = clone.GetComponent<CardSlot>();
    if (slot == nullptr) {
        return;
    }
    slot->checkTarget = &checkTarget;
    slot->pos = cell;
    slot->isCarriage = forCarriage;
    // Slots are only appended, so those of several calls add up until DelectCardSlot runs.
    slotList.emplace_back(slot);
}

void CardManager::CreateCardSlot(engine::GameObject& checkTarget, int num) {
    if (!playerDisplay) {
        return;
    }
    // The model decides which cells qualify for this reach; an empty result simply offers no
    // slots.
    for (const engine::Vector2 cell : model_.laying().DropCells(num)) {
        OfferSlot(cell, checkTarget, false);
    }
}

void CardManager::CreateCarrigeCardSlot(engine::GameObject& checkTarget, int num) {
    // The model's cells are all one step from the tail: a reach below that offers none.
    if (num < 1 || !playerDisplay) {
        return;
    }
    for (const engine::Vector2 cell : model_.laying().CarriageCells()) {
        OfferSlot(cell, checkTarget, true);
    }
}

void CardManager::DelectCardSlot() {
    engine::Scene* s = scene();
    for (const auto& slotRef : slotList) {
        // The list holds references, not ownership: a slot that is already gone reads as null and
        // is skipped.
        if (CardSlot* slot = slotRef.Get(); slot != nullptr && s != nullptr) {
            s->Destroy(slot->gameObject());
        }
    }
    // Cleared even without a scene, so the next drag starts from an empty list.
    slotList.clear();
}

}  // namespace game
