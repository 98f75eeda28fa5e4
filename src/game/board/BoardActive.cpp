// The board model's cells that may act: marked as each cell is written, read again when a
// record on the board turns over or its listeners change, walked by the round.

#include "game/board/BoardModel.h"

namespace game {

/// Passes a record's change of listeners to the board that holds it.
class BoardModel::ListenerWatch final : public RoundNotification::Watcher {
public:
    explicit ListenerWatch(BoardModel& model) : model_(&model) {}
    void ListenersChanged(const Card& card) override { model_->Reconsider(card); }

private:
    BoardModel* model_;
};

BoardModel::BoardModel() : watch_(std::make_shared<ListenerWatch>(*this)) {}

BoardModel::BoardModel(int width, int height)
    : grid_(width, height), watch_(std::make_shared<ListenerWatch>(*this)) {
    active_.Reset(CellIndex(0, grid_.height()));
}

BoardModel::BoardModel(const BoardModel& other)
    : grid_(other.grid_),
      storyFlags_(other.storyFlags_),
      random_(other.random_),
      rounds_(other.rounds_),
      events_(other.events_),
      active_(other.active_),
      watch_(std::make_shared<ListenerWatch>(*this)) {}

BoardModel& BoardModel::operator=(const BoardModel& other) {
    if (this != &other) {
        grid_ = other.grid_;
        storyFlags_ = other.storyFlags_;
        random_ = other.random_;
        rounds_ = other.rounds_;
        events_ = other.events_;
        blastRecords_ = nullptr;
        active_ = other.active_;
    }
    return *this;
}

BoardModel::~BoardModel() {
    UnseatPlayer();
}

std::size_t BoardModel::CellIndex(int x, int y) const {
    // The grid's own order: row by row, as the sweep walks it.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(grid_.width()) +
           static_cast<std::size_t>(x);
}

void BoardModel::SetCell(int x, int y, CardPtr card) {
    CardPtr& cell = grid_.At(x, y);
    cell = std::move(card);
    active_.Mark(CellIndex(x, y), cell != nullptr && MayAct(*cell));
}

void BoardModel::MarkCell(int x, int y) {
    const CardPtr& cell = grid_.At(x, y);
    active_.Mark(CellIndex(x, y), cell != nullptr && MayAct(*cell));
}

bool BoardModel::MayAct(const Card& card) {
    return card.RoundAction.HeardEveryRound() || FallsInRounds(card) || CountsDown(card);
}

void BoardModel::Reconsider(const Card& card) {
    if (!IsOnBoard(card.pos)) {
        return;
    }
    const int x = static_cast<int>(card.pos.x);
    const int y = static_cast<int>(card.pos.y);
    if (grid_.At(x, y).get() == &card) {
        MarkCell(x, y);
    }
}

bool BoardModel::IsActing(engine::Vector2 pos) const {
    return IsOnBoard(pos) &&
           active_.IsMarked(CellIndex(static_cast<int>(pos.x), static_cast<int>(pos.y)));
}

}  // namespace game
