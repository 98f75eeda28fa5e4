// The next round on a scratch copy of the board: clones in the same cells, the train
// rebuilt from them, each clone passing its round action to the scratch model as a view
// passes the real record's to the board. The round's changes there are read back onto the
// real records.

#include "game/board/RoundPreview.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>

#include "game/record/ApparatusCard.h"

namespace game {

namespace {

/// A clone's part in the scratch round.
struct ScratchActor {
    BoardModel* model = nullptr;
    CardPtr card;
    const PlayerCard* player = nullptr;
    void Act() { model->ActOnRound(card, player); }
};

/// A device on the board, the real record and its clone.
struct DevicePair {
    std::shared_ptr<ApparatusCard> original;
    std::shared_ptr<ApparatusCard> clone;
};

class ScratchBoard {
public:
    ScratchBoard(const BoardModel& board, const PlayerCard* player);
    ScratchBoard(const ScratchBoard&) = delete;
    ScratchBoard& operator=(const ScratchBoard&) = delete;
    /// The player's clone lists itself among its carriages: the loop is cut here.
    ~ScratchBoard();
    RoundPreview Play();

private:
    void CloneTrain(const PlayerCard& player);
    void CloneCell(const CardPtr& original);
    /// The record's clone, made on first asking; `original` is what it stands for.
    CardPtr CloneOf(const CardPtr& original);
    CardPtr OriginalOf(const CardPtr& clone) const;
    void ReadFalls(const std::vector<BoardEvent>& events, RoundPreview& preview) const;
    void ReadDevices(const std::vector<BoardEvent>& events, const std::vector<BlastRecord>& blasts,
                     RoundPreview& preview) const;

    BoardModel model_;
    std::shared_ptr<PlayerCard> player_;
    std::unordered_map<const Card*, CardPtr> clones_;
    std::unordered_map<const Card*, CardPtr> originals_;
    /// Reserved up front: each clone's subscription points at its actor.
    std::vector<ScratchActor> actors_;
    std::vector<DevicePair> devices_;
};

ScratchBoard::ScratchBoard(const BoardModel& board, const PlayerCard* player)
    : model_(board.width(), board.height()) {
    const CardGrid& grid = board.grid();
    const std::size_t cells =
        static_cast<std::size_t>(grid.width()) * static_cast<std::size_t>(grid.height());
    clones_.reserve(cells);
    originals_.reserve(cells);
    actors_.reserve(cells);
    // The train first: its clones must exist before the cells that hold them are read.
    if (player != nullptr) {
        CloneTrain(*player);
    }
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            if (const CardPtr& original = grid.At(x, y)) {
                CloneCell(original);
            }
        }
    }
}

ScratchBoard::~ScratchBoard() {
    if (player_ != nullptr) {
        player_->carriages.clear();
    }
}

void ScratchBoard::CloneTrain(const PlayerCard& player) {
    // Only a const view of the player is given: its shared record comes with its cell, or
    // with its own entry among the carriages.
    const CardPtr self = player.Clone();
    player_ = std::static_pointer_cast<PlayerCard>(self);
    clones_.emplace(&player, self);
    originals_.emplace(self.get(), nullptr);
    for (auto& member : player_->carriages) {
        if (member != nullptr) {
            member = std::static_pointer_cast<CarriageCard>(CloneOf(member));
        }
    }
}

void ScratchBoard::CloneCell(const CardPtr& original) {
    const CardPtr clone = CloneOf(original);
    model_.Place(clone);
    // As in the round itself: a record acts when something listens to its round action.
    if (!original->RoundAction.empty()) {
        actors_.push_back({&model_, clone, player_.get()});
        clone->RoundAction.SubscribeActor(&actors_.back(), &ScratchActor::Act);
    }
    if (auto device = As<ApparatusCard>(original)) {
        devices_.push_back({std::move(device), std::static_pointer_cast<ApparatusCard>(clone)});
    }
}

CardPtr ScratchBoard::CloneOf(const CardPtr& original) {
    const auto found = clones_.find(original.get());
    if (found == clones_.end()) {
        CardPtr clone = original->Clone();
        clones_.emplace(original.get(), clone);
        originals_.emplace(clone.get(), original);
        return clone;
    }
    CardPtr& standsFor = originals_[found->second.get()];
    if (standsFor == nullptr) {
        standsFor = original;
    }
    return found->second;
}

CardPtr ScratchBoard::OriginalOf(const CardPtr& clone) const {
    const auto found = originals_.find(clone.get());
    return found != originals_.end() ? found->second : nullptr;
}

RoundPreview ScratchBoard::Play() {
    std::vector<BlastRecord> blasts;
    model_.RecordBlasts(&blasts);
    model_.NextRound();
    model_.RecordBlasts(nullptr);
    const std::vector<BoardEvent> events = model_.TakeEvents();
    RoundPreview preview;
    ReadFalls(events, preview);
    ReadDevices(events, blasts, preview);
    return preview;
}

void ScratchBoard::ReadFalls(const std::vector<BoardEvent>& events, RoundPreview& preview) const {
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
            preview.falls[found->second].to = event.to;
        }
    }
}

/// The cells of a blast, each once, in the order it first hits them.
std::vector<engine::Vector2> DistinctCells(const std::vector<engine::Vector2>& cells) {
    std::vector<engine::Vector2> distinct;
    for (const engine::Vector2 cell : cells) {
        if (std::find(distinct.begin(), distinct.end(), cell) == distinct.end()) {
            distinct.push_back(cell);
        }
    }
    return distinct;
}

void ScratchBoard::ReadDevices(const std::vector<BoardEvent>& events,
                               const std::vector<BlastRecord>& blasts,
                               RoundPreview& preview) const {
    for (const DevicePair& pair : devices_) {
        const bool goesOff = std::any_of(events.begin(), events.end(), [&](const BoardEvent& e) {
            return e.change == BoardChange::Blasted && e.card == pair.clone;
        });
        // Only the round's own countdown tells which devices count: a face-down one or one
        // of a kind without a timer keeps its number.
        if (!goesOff && pair.clone->countdown == pair.original->countdown) {
            continue;
        }
        DevicePreview device{
            pair.original, pair.original->pos, pair.original->countdown, goesOff, {}};
        for (const BlastRecord& blast : blasts) {
            if (blast.device == pair.clone) {
                device.blastCells = DistinctCells(blast.cells);
            }
        }
        preview.devices.push_back(std::move(device));
    }
}

}  // namespace

RoundPreview PreviewNextRound(const BoardModel& board, const PlayerCard* player) {
    return ScratchBoard(board, player).Play();
}

}  // namespace game
