/*
 * Posts notices to the board's scene about taps out of reach and an empty tank. ExplainOutOfReach
 * checks nothing itself, so its caller must already know the reason.
 */
#include "game/card/TapRefusals.h"

#include "game/card/CardManager.h"
#include "game/record/PlayerCard.h"
#include "game/ui/NoticeLine.h"

namespace game {

void ExplainUnreachedCell(const CardManager& board, int x, int y) {
    const CardGrid& grid = board.cardGrid();
    if (x < 0 || x >= grid.width() || y < 0 || y >= grid.height() || grid.At(x, y) != nullptr) {
        return;
    }
    PostNotice(board.scene(), NoticeReason::OutOfReach);
}

void WarnIfTankDry(const CardManager& board, const PlayerCard& player) {
    // This reads the fuel as it stands, so call it after the cost is paid.
    if (player.fuel <= 0) {
        PostNotice(board.scene(), NoticeReason::DryTank);
    }
}

void ExplainOutOfReach(const CardManager& board) {
    PostNotice(board.scene(), NoticeReason::OutOfReach);
}

}  // namespace game
