#pragma once
// A scratch copy of some of the board's cells (or all of them), on which the model's own
// round is played: clones in the same cells, the train rebuilt from the clones, each clone
// passing its round action to the scratch model as a view passes the real record's to the
// board. What the round changed there is read back onto the real records.

#include <memory>
#include <unordered_map>
#include <vector>

#include "game/board/ActiveCells.h"
#include "game/board/BoardModel.h"
#include "game/board/RoundPreview.h"
#include "game/record/ApparatusCard.h"
#include "game/record/PlayerCard.h"

namespace game {

class PreviewScratchBoard {
public:
    /// Copies the cells marked in `cells` (every cell when it is null) and the whole train;
    /// `cells` must hold every cell the round will tell to act.
    PreviewScratchBoard(const BoardModel& board, const PlayerCard* player,
                        const ActiveCells* cells);
    PreviewScratchBoard(const PreviewScratchBoard&) = delete;
    PreviewScratchBoard& operator=(const PreviewScratchBoard&) = delete;
    /// The player's clone lists itself among its carriages: the loop is cut here.
    ~PreviewScratchBoard();

    /// Plays the round once.
    RoundPreview Play();
    /// After Play: whether every cell the round moved a card into or a blast reached was
    /// copied. A cell left out reads as empty, so a round that read one differently from
    /// the board either moved a card into it or hit it.
    bool KeptToCopiedCells() const { return keptToCopied_; }

private:
    /// A clone's part in the scratch round.
    struct Actor {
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

    void CloneTrain(const PlayerCard& player);
    void CloneCell(const CardPtr& original);
    /// The record's clone, made on first asking; `original` is what it stands for.
    CardPtr CloneOf(const CardPtr& original);
    CardPtr OriginalOf(const CardPtr& clone) const;
    bool Copied(engine::Vector2 cell) const;
    bool KeptTo(const std::vector<BoardEvent>& events,
                const std::vector<BlastRecord>& blasts) const;
    void ReadFalls(const std::vector<BoardEvent>& events, RoundPreview& preview) const;
    void ReadDevices(const std::vector<BoardEvent>& events, const std::vector<BlastRecord>& blasts,
                     RoundPreview& preview) const;

    BoardModel model_;
    /// Null when every cell is copied.
    const ActiveCells* copied_;
    std::shared_ptr<PlayerCard> player_;
    std::unordered_map<const Card*, CardPtr> clones_;
    std::unordered_map<const Card*, CardPtr> originals_;
    /// Reserved up front: each clone's subscription points at its actor.
    std::vector<Actor> actors_;
    std::vector<DevicePair> devices_;
    bool keptToCopied_ = true;
};

}  // namespace game
