// The board model's grid: cell reads and writes, uncovering, and the change list.

#include "game/board/BoardModel.h"

#include <algorithm>
#include <cmath>

#include "game/record/CardIds.h"

namespace game {

void BoardModel::Reset(int width, int height) {
    grid_ = CardGrid(std::max(width, 0), std::max(height, 0));
    // CellIndex uses the new grid's width, so the grid is replaced first. The index one row past
    // the end is the cell count: 5 by 4 gives 4 * 5 + 0 = 20.
    active_.Reset(CellIndex(0, grid_.height()));
}

int BoardModel::ClampToGrid(float coordinate, int size) {
    // Truncate towards zero, then clamp; done in floats so that no value off the board
    // (however far) overflows the conversion to int.
    const float whole = std::trunc(coordinate);
    // Written as a negation so that NaN, which fails every comparison, also lands on 0. With a
    // size of 10, -3 gives 0, 9.7 gives 9 and 12 gives 9.
    if (!(whole >= 0.0f)) {
        return 0;
    }
    if (!(static_cast<float>(size) > whole)) {
        return size - 1;
    }
    return static_cast<int>(whole);
}

CardPtr BoardModel::At(float x, float y) const {
    if (!grid_.exists()) {
        return nullptr;
    }
    return grid_.At(ClampToGrid(x, grid_.width()), ClampToGrid(y, grid_.height()));
}

bool BoardModel::IsOnBoard(engine::Vector2 pos) const {
    return pos.x >= 0.0f && pos.x < static_cast<float>(grid_.width()) && pos.y >= 0.0f &&
           pos.y < static_cast<float>(grid_.height());
}

bool BoardModel::IsFree(engine::Vector2 pos) const {
    return IsOnBoard(pos) && grid_.At(static_cast<int>(pos.x), static_cast<int>(pos.y)) == nullptr;
}

void BoardModel::Place(const CardPtr& card) {
    if (card == nullptr || !IsOnBoard(card->pos)) {
        return;
    }
    // Uncovered air is empty space: it never takes a cell.
    if (!card->isHide && card->id == ids::kAir) {
        return;
    }
    // From here on a change of the record's listeners reaches Reconsider, which marks its cell
    // again.
    card->RoundAction.Watch(watch_, card.get());
    SetCell(static_cast<int>(card->pos.x), static_cast<int>(card->pos.y), card);
}

void BoardModel::Remove(engine::Vector2 pos) {
    if (!IsOnBoard(pos)) {
        return;
    }
    SetCell(static_cast<int>(pos.x), static_cast<int>(pos.y), nullptr);
}

void BoardModel::RemoveIfHeld(const CardPtr& card, engine::Vector2 pos) {
    // At clamps to the edge, so without the board test a position outside could match a card in an
    // edge cell.
    if (card != nullptr && IsOnBoard(pos) && At(pos.x, pos.y) == card) {
        Remove(pos);
    }
}

void BoardModel::Move(const CardPtr& card, engine::Vector2 to) {
    if (card == nullptr) {
        return;
    }
    const engine::Vector2 from = card->pos;
    // The old cell is emptied while pos still names it; Place then reads the new pos.
    Remove(from);
    card->pos = to;
    Place(card);
    events_.push_back({BoardChange::Moved, card, from, to});
}

void BoardModel::Uncover(const CardPtr& card) {
    if (card == nullptr) {
        return;
    }
    card->isHide = false;
    if (card->id == ids::kAir) {
        RemoveIfHeld(card, card->pos);
        events_.push_back({BoardChange::Vanished, card, card->pos, card->pos});
    }
    // Raised last, so a listener that looks at the board finds uncovered air already gone from its
    // cell.
    card->UpdateCard.Raise();
}

std::vector<BoardEvent> BoardModel::TakeEvents() {
    std::vector<BoardEvent> taken;
    // The swap hands over the whole list and leaves an empty one, so no change is reported twice.
    taken.swap(events_);
    return taken;
}

}  // namespace game
