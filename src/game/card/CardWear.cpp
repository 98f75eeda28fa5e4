#include "game/card/CardWear.h"

#include <utility>

#include "engine/world/TextMesh.h"
#include "game/card/CardDisplay.h"
#include "game/card/CardManager.h"
#include "game/record/CardCollection.h"
#include "game/record/ObjectCard.h"

namespace game {

namespace {

constexpr int kMostPips = 5;

/// How many digs the card takes when it is new, as the catalogue has it.
int DigsWhenNew(const CardManager& board, const Card& card) {
    const CardPtr authored =
        board.cardCollection != nullptr ? board.cardCollection->Match(card.id) : nullptr;
    return authored != nullptr ? authored->excavationCount : card.excavationCount;
}

}  // namespace

int VisibleDigsLeft(const CardManager& board, const Card& card) {
    // Face up or face down: an uncovered card shows its wear either way.
    if (!Is<ObjectCard>(card) || card.isHide || card.excavationCount <= 0) {
        return -1;
    }
    const bool worn = card.excavationCount < DigsWhenNew(board, card);
    return worn || card.excavationCount >= 2 ? card.excavationCount : -1;
}

std::string WearPips(int digsLeft) {
    if (digsLeft <= 0) {
        return {};
    }
    std::string pips;
    for (int i = 0; i < digsLeft && i < kMostPips; ++i) {
        pips += "●";
    }
    if (digsLeft > kMostPips) {
        pips += "×" + std::to_string(digsLeft);
    }
    return pips;
}

void ShowWear(CardDisplay& view) {
    const CardManager* board = CardManager::instance;
    if (board == nullptr || view.card == nullptr) {
        return;
    }
    std::string pips = WearPips(VisibleDigsLeft(*board, *view.card));
    // Only a card that shows pips needs the mark; one that showed some keeps it, emptied.
    engine::TextMesh* mark = view.WearMark(!pips.empty());
    if (mark == nullptr) {
        return;
    }
    mark->SetText(std::move(pips));
    // A face-down view is turned half round: the mark turns with the back face, so that it
    // faces the player on either side (the view's flip ends on the record's face).
    const bool faceDown = view.card->status == CardStatus::Back;
    mark->transform().SetLocalEulerAngles({0.0f, faceDown ? 180.0f : 0.0f, 0.0f});
}

}  // namespace game
