// The scratch board of a preview: the copy, its round, and the reading back.

#include "game/board/RoundPreviewScratch.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace game {

namespace {

/// Every cell of the board's grid, in its order.
template <class Visit>
void ForEachCell(const CardGrid& grid, const ActiveCells* cells, Visit&& visit) {
    // Cells are numbered row by row: with a width of 5, cell 7 is x = 7 % 5 = 2, y = 7 / 5 = 1.
    const auto width = static_cast<std::size_t>(grid.width());
    if (cells != nullptr) {
        for (std::size_t cell = cells->NextFrom(0); cell != ActiveCells::kNone;
             cell = cells->NextFrom(cell + 1)) {
            visit(grid.At(static_cast<int>(cell % width), static_cast<int>(cell / width)));
        }
        return;
    }
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            visit(grid.At(x, y));
        }
    }
}

// An upper bound for reserving, since empty cells are counted too although they give no clone.
std::size_t CountOf(const CardGrid& grid, const ActiveCells* cells) {
    return cells != nullptr
               ? cells->Count()
               : static_cast<std::size_t>(grid.width()) * static_cast<std::size_t>(grid.height());
}

/// The cells of a blast, each once, in the order it first hits them.
std::vector<engine::Vector2> DistinctCells(const std::vector<engine::Vector2>& cells) {
    std::vector<engine::Vector2> distinct;
    for (const engine::Vector2 cell : cells) {
        // A linear search instead of a set keeps the order of first hits: A, B, A, C becomes A, B,
        // C.
        if (std::find(distinct.begin(), distinct.end(), cell) == distinct.end()) {
            distinct.push_back(cell);
        }
    }
    return distinct;
}

}  // namespace

PreviewScratchBoard::PreviewScratchBoard(const BoardModel& board, const PlayerCard* player,
                                         const ActiveCells* cells)
    : model_(board.width(), board.height()), copied_(cells) {
    const CardGrid& grid = board.grid();
    // Each visited cell adds at most one actor, so with this count reserved actors_ never
    // reallocates while the cells are cloned. Growth would move the actors and leave the
    // subscriptions pointing at freed memory.
    const std::size_t count =
        CountOf(grid, cells) + (player != nullptr ? player->carriages.size() : 0);
    clones_.reserve(count);
    originals_.reserve(count);
    actors_.reserve(count);
    // The train first: its clones must exist before the cells that hold them are read.
    if (player != nullptr) {
        CloneTrain(*player);
    }
    ForEachCell(grid, cells, [this](const CardPtr& original) {
        if (original != nullptr) {
            CloneCell(original);
        }
    });
}

PreviewScratchBoard::~PreviewScratchBoard() {
    // A carriage list that holds its own player is a cycle of shared pointers: the count would
    // never reach zero and the cloned train would leak. Clearing the list breaks it.
    if (player_ != nullptr) {
        player_->carriages.clear();
    }
}

void PreviewScratchBoard::CloneTrain(const PlayerCard& player) {
    // Only a const view of the player is given: its shared record comes with its cell, or
    // with its own entry among the carriages.
    const CardPtr self = player.Clone();
    player_ = std::static_pointer_cast<PlayerCard>(self);
    // Entered before the loop below, so that the player's own entry among the carriages resolves
    // to this clone and not to a second one. Its original stays null until CloneOf meets the
    // shared record.
    clones_.emplace(&player, self);
    originals_.emplace(self.get(), nullptr);
    for (auto& member : player_->carriages) {
        if (member != nullptr) {
            // Each entry is looked up as a real record and replaced by its clone, so the round
            // played here works on a train of clones.
            member = std::static_pointer_cast<CarriageCard>(CloneOf(member));
        }
    }
}

void PreviewScratchBoard::CloneCell(const CardPtr& original) {
    // A carriage that the train has already cloned gets that same clone back, so the cell and the
    // train share one record, as on the real board.
    const CardPtr clone = CloneOf(original);
    model_.Place(clone);
    // As in the round itself: a record acts when something listens to its round action.
    if (!original->RoundAction.empty()) {
        // The actor is stored first and subscribed by its address in the vector, so actors_ must
        // not grow past its reserve or be reordered afterwards.
        actors_.push_back({&model_, clone, player_.get()});
        clone->RoundAction.SubscribeActor(&actors_.back(), &Actor::Act);
    }
    if (auto device = As<ApparatusCard>(original)) {
        devices_.push_back({std::move(device), std::static_pointer_cast<ApparatusCard>(clone)});
    }
}

CardPtr PreviewScratchBoard::CloneOf(const CardPtr& original) {
    const auto found = clones_.find(original.get());
    if (found == clones_.end()) {
        CardPtr clone = original->Clone();
        clones_.emplace(original.get(), clone);
        originals_.emplace(clone.get(), original);
        return clone;
    }
    // Null only for the player, cloned from a const view without its shared pointer. The first
    // request that brings that pointer fills it in, and later ones leave it alone.
    CardPtr& standsFor = originals_[found->second.get()];
    if (standsFor == nullptr) {
        standsFor = original;
    }
    return found->second;
}

CardPtr PreviewScratchBoard::OriginalOf(const CardPtr& clone) const {
    // Null for a card that was not cloned here, and for a player whose shared record never turned
    // up; ReadFalls skips both.
    const auto found = originals_.find(clone.get());
    return found != originals_.end() ? found->second : nullptr;
}

bool PreviewScratchBoard::Copied(engine::Vector2 cell) const {
    if (copied_ == nullptr) {
        return true;
    }
    // Tested before the index is worked out, as a cell off the board could alias a real one: with
    // a width of 5, (7, 0) would give index 7, which is (2, 1).
    if (!model_.IsOnBoard(cell)) {
        return false;
    }
    return copied_->IsMarked(static_cast<std::size_t>(cell.y) *
                                 static_cast<std::size_t>(model_.width()) +
                             static_cast<std::size_t>(cell.x));
}

bool PreviewScratchBoard::KeptTo(const std::vector<BoardEvent>& events,
                                 const std::vector<BlastRecord>& blasts) const {
    // Events of every kind are checked at both ends, not just moves.
    const bool eventsKept = std::all_of(events.begin(), events.end(), [this](const BoardEvent& e) {
        return Copied(e.from) && Copied(e.to);
    });
    return eventsKept && std::all_of(blasts.begin(), blasts.end(), [this](const BlastRecord& b) {
               return std::all_of(b.cells.begin(), b.cells.end(),
                                  [this](engine::Vector2 cell) { return Copied(cell); });
           });
}

RoundPreview PreviewScratchBoard::Play() {
    std::vector<BlastRecord> blasts;
    model_.RecordBlasts(&blasts);
    model_.NextRound();
    // The model holds a pointer to the local list, so recording is switched off before that list
    // goes out of scope.
    model_.RecordBlasts(nullptr);
    const std::vector<BoardEvent> events = model_.TakeEvents();
    keptToCopied_ = KeptTo(events, blasts);
    RoundPreview preview;
    ReadFalls(events, preview);
    ReadDevices(events, blasts, preview);
    return preview;
}

void PreviewScratchBoard::ReadFalls(const std::vector<BoardEvent>& events,
                                    RoundPreview& preview) const {
    // Maps a real record to its index in preview.falls, so a later move finds the entry it has to
    // extend.
    std::unordered_map<const Card*, std::size_t> fallOf;
    for (const BoardEvent& event : events) {
        const CardPtr original = OriginalOf(event.card);
        if (event.change != BoardChange::Moved || original == nullptr) {
            continue;
        }
        // A record moved twice in one round lands where its last move ends.
        const auto [found, added] = fallOf.emplace(original.get(), preview.falls.size());
        if (added) {
            preview.falls.push_back({original, event.from, event.to});
        } else {
            // The start stays that of the first move: (2, 5) to (2, 4), then (2, 4) to (2, 3), is
            // listed as one fall from (2, 5) to (2, 3).
            preview.falls[found->second].to = event.to;
        }
    }
}

void PreviewScratchBoard::ReadDevices(const std::vector<BoardEvent>& events,
                                      const std::vector<BlastRecord>& blasts,
                                      RoundPreview& preview) const {
    for (const DevicePair& pair : devices_) {
        // Events name the clones, so the match is on the clone, while the preview is given the
        // original.
        const bool goesOff = std::any_of(events.begin(), events.end(), [&](const BoardEvent& e) {
            return e.change == BoardChange::Blasted && e.card == pair.clone;
        });
        // Only the round's own countdown tells which devices count: a face-down one or one
        // of a kind without a timer keeps its number.
        if (!goesOff && pair.clone->countdown == pair.original->countdown) {
            continue;
        }
        // Cell and countdown are read from the original, which the scratch round has not touched;
        // the clone may already have fallen and counted down.
        DevicePreview device{
            pair.original, pair.original->pos, pair.original->countdown, goesOff, {}};
        for (const BlastRecord& blast : blasts) {
            if (blast.device == pair.clone) {
                // Without a blast record of its own, a device keeps an empty list.
                device.blastCells = DistinctCells(blast.cells);
            }
        }
        preview.devices.push_back(std::move(device));
    }
}

}  // namespace game
