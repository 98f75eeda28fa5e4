#pragma once
// The next round, worked out before it is played: the model's own round runs on a scratch
// copy of the cells it can reach from what can act (those records cloned, the train
// rebuilt from the clones), and what it changed there is read back onto the real records.
// No rule of the round is restated here, so the preview cannot drift from the round it
// shows: the reach only decides what is copied, and a round that strays beyond the copied
// cells is played again on a copy of them all.

#include <vector>

#include "engine/core/Math.h"
#include "game/board/BoardModel.h"
#include "game/record/Card.h"
#include "game/record/PlayerCard.h"

namespace game {

/// A card that the next round moves, from its cell to the one it lands in.
struct FallPreview {
    CardPtr card;
    engine::Vector2 from;
    engine::Vector2 to;
};

/// A device that counts down in the next round.
struct DevicePreview {
    CardPtr device;
    engine::Vector2 cell;
    /// Rounds until it goes off, as it stands now (1: the next round).
    int countdown = 0;
    /// It goes off in the next round, reaching `blastCells`.
    bool goesOff = false;
    /// The cells of the board its blast reaches, each once, in the order it hits them.
    std::vector<engine::Vector2> blastCells;
};

struct RoundPreview {
    /// In the order the round moves them.
    std::vector<FallPreview> falls;
    /// In the order the round's sweep reaches them.
    std::vector<DevicePreview> devices;
};

/// What the model's next round would do, the board left as it is. A record acts in the
/// preview when something listens to its round action, as it does in the round itself.
RoundPreview PreviewNextRound(const BoardModel& board, const PlayerCard* player);

/// The same from a copy of every cell: what the preview above must always equal.
RoundPreview PreviewNextRoundOnWholeBoard(const BoardModel& board, const PlayerCard* player);

}  // namespace game
