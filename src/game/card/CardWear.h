#pragma once
// Wear you can see: an uncovered card that takes several digs shows a pip for every dig it
// has left, and so does one that a dig or a blast has worn.

#include <string>

#include "game/record/Card.h"

namespace game {

class CardManager;
class CardDisplay;

/// The digs left that the card shows, or -1 when it shows none: a covered card, a card that breaks
/// at the next dig and was never worn, or one already broken.
int VisibleDigsLeft(const CardManager& board, const Card& card);

/// The pips for `digsLeft` digs: one a dig, a count beside them past five.
std::string WearPips(int digsLeft);

/// Redraws the view's wear mark (its "Wear" child) from its record.
void ShowWear(CardDisplay& view);

}  // namespace game
