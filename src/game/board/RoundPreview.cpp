// The next round on a scratch copy of the cells it can reach; when the round there strays
// beyond them (a reach that missed a rule), the copy of every cell answers instead.

#include "game/board/RoundPreview.h"

#include "game/board/RoundPreviewReach.h"
#include "game/board/RoundPreviewScratch.h"

namespace game {

RoundPreview PreviewNextRound(const BoardModel& board, const PlayerCard* player) {
    const ActiveCells reach = RoundReach(board, player);
    PreviewScratchBoard scratch(board, player, &reach);
    RoundPreview preview = scratch.Play();
    if (scratch.KeptToCopiedCells()) {
        return preview;
    }
    return PreviewNextRoundOnWholeBoard(board, player);
}

RoundPreview PreviewNextRoundOnWholeBoard(const BoardModel& board, const PlayerCard* player) {
    return PreviewScratchBoard(board, player, nullptr).Play();
}

}  // namespace game
