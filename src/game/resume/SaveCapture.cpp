/*
 * Copies the running game into a SaveGame. CanCapture must hold first, since CaptureGame
 * dereferences the player without a check. The crafting stations open the cell list, then a scan
 * of the grid adds the remaining cards, passing over the player and the train, which get their own
 * parts of the save.
 */
#include "game/resume/SaveCapture.h"

#include <algorithm>
#include <vector>

#include "game/board/Holdings.h"
#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/CraftingDisplay.h"
#include "game/resume/SavedRecords.h"

namespace game {
namespace {

// An empty slot becomes an empty entry, so every card keeps its slot number.
SavedSlots Slots(const Holdings::Slots& slots) {
    SavedSlots saved;
    for (const CardPtr& held : slots) {
        if (held != nullptr) {
            saved.push_back(SaveRecord(*held));
        } else {
            saved.emplace_back();
        }
    }
    return saved;
}

// A member that is not a CarriageCard gives an empty list, whereas a backpack with nothing in it
// gives one empty entry per slot.
SavedSlots BackpackOf(const Holdings& holdings, const Card& member) {
    const auto* carriage = dynamic_cast<const CarriageCard*>(&member);
    return carriage != nullptr ? Slots(holdings.SlotsOf(*carriage, HoldingKind::Backpack))
                               : SavedSlots{};
}

SavedPlayer Player(const BoardModel& model, const Holdings& holdings) {
    const PlayerCard& p = *model.player();
    SavedPlayer saved;
    saved.x = static_cast<int>(p.pos.x);
    saved.y = static_cast<int>(p.pos.y);
    saved.statistics = model.Statistics();
    saved.hoverHeld = model.hoverHeld();
    // Of a fitted upgrade only the identifier is kept; an empty slot stays as nullopt to hold its
    // place.
    for (const auto& slot : Slots(holdings.SlotsOf(p, HoldingKind::Upgrades))) {
        saved.upgrades.push_back(slot ? std::optional<std::string>(slot->id) : std::nullopt);
    }
    saved.backpack = BackpackOf(holdings, p);
    return saved;
}

std::vector<SavedMember> Train(const PlayerCard& p, const Holdings& holdings) {
    std::vector<SavedMember> train;
    // The first member is the player itself.
    for (std::size_t k = 1; k < p.carriages.size(); ++k) {
        const CarriageCard* member = p.carriages[k].get();
        // A null member leaves no gap: with the player at 0, null at 1 and a carriage at 2, the
        // result holds just that carriage.
        if (member == nullptr) {
            continue;
        }
        SavedMember saved;
        saved.x = static_cast<int>(member->pos.x);
        saved.y = static_cast<int>(member->pos.y);
        saved.card = SaveRecord(*member);
        saved.backpack = BackpackOf(holdings, *member);
        train.push_back(std::move(saved));
    }
    return train;
}

/// The crafting stations on the board, in the order their panels were made.
std::vector<const Card*> Stations(const CardManager& board) {
    std::vector<const Card*> stations;
    const CarriageManager* carriages = CarriageManager::Instance;
    if (carriages == nullptr) {
        return stations;
    }
    for (const auto& panel : carriages->craftingDisplays) {
        const Card* station = panel ? panel->craftingCard.get() : nullptr;
        // The bounds are tested before the cell is read. The cell must hold this very record, so a
        // panel whose station no longer stands at its position is passed over.
        if (station != nullptr && board.IsOnBoard(station->pos) &&
            board.GetCard(station->pos).get() == station) {
            stations.push_back(station);
        }
    }
    return stations;
}

SavedCell CellOf(const Card& card) {
    return SavedCell{static_cast<int>(card.pos.x), static_cast<int>(card.pos.y), SaveRecord(card)};
}

std::vector<SavedCell> Cells(const CardManager& board, const PlayerCard& p) {
    // The stations first, so that a resumed game makes their panels in the same order.
    const std::vector<const Card*> stations = Stations(board);
    // Records the grid scan must skip because they are written separately. They are matched by
    // address, not by identifier, so another card with the same identifier is still saved.
    std::vector<const Card*> laid = stations;
    for (const auto& member : p.carriages) {
        if (member != nullptr) {
            laid.push_back(member.get());
        }
    }
    std::vector<SavedCell> cells;
    for (const Card* station : stations) {
        cells.push_back(CellOf(*station));
    }
    const CardGrid& grid = board.cardGrid();
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            const Card* card = grid.At(x, y).get();
            if (card != nullptr && std::find(laid.begin(), laid.end(), card) == laid.end()) {
                // The position comes from the grid here, not from the card's own pos as in CellOf.
                cells.push_back(SavedCell{x, y, SaveRecord(*card)});
            }
        }
    }
    return cells;
}

SavedStory Story(const BoardModel& model) {
    SavedStory saved;
    saved.flags = model.storyFlags();
    saved.chats = model.storyLog().chats();
    return saved;
}

}  // namespace

// A grid with a width or height of 0 counts as no board.
bool CanCapture(const CardManager& board) {
    return board.model().player() != nullptr && board.playerDisplay && board.cardGrid().exists();
}

SaveGame CaptureGame(const CardManager& board, const SavedOrigin& origin) {
    SaveGame save;
    save.origin = origin;
    save.width = board.cardGrid().width();
    save.height = board.cardGrid().height();
    const BoardModel& model = board.model();
    save.cells = Cells(board, *model.player());
    const Holdings& holdings = model.holdings();
    save.player = Player(model, holdings);
    save.train = Train(*model.player(), holdings);
    save.story = Story(model);
    save.rounds = board.roundsPlayed();
    // The generator's current state is stored, so one restored from it goes on from this point in
    // its sequence.
    save.random = board.model().random().GetState();
    return save;
}

}  // namespace game
