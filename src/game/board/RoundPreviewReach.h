#pragma once
// The cells the next round can read or write, worked out from what can act: each acting
// card's own cell and the one it may fall into, the train and the cells it hangs from,
// and around every device the box its blast may reach (after a fall), with the row the
// cards it turns up may fall into. A device inside another's box may be turned up and go
// off in the same round: its own box is added too.

#include "game/board/ActiveCells.h"
#include "game/board/BoardModel.h"
#include "game/record/PlayerCard.h"

namespace game {

/// Generous, never exact: a preview copies these cells and checks afterwards that the
/// round kept to them.
ActiveCells RoundReach(const BoardModel& board, const PlayerCard* player);

}  // namespace game
