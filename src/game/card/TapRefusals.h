#pragma once
// The board's side of the notice line: why a tap on the board did nothing, and what a
// dry tank costs.

namespace game {

class PlayerCard;
class CardManager;

/// A tap on an empty cell of the board that the car cannot drive to in a clear straight
/// line says so; a tap beside the board or on a card says nothing here.
void ExplainUnreachedCell(const CardManager& board, int x, int y);

/// After a paid action: an empty tank means every action now costs hit points.
void WarnIfTankDry(const CardManager& board, const PlayerCard& player);

/// A card tapped that the car does not stand next to.
void ExplainOutOfReach(const CardManager& board);

}  // namespace game
