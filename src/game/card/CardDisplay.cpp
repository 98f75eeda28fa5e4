// The view of one card record on the board: binding, drawing the face and the cover, the
// stack number, moving, the neighbour test and switching itself off far from the player.

#include "game/card/CardDisplay.h"

#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/MoveFeedback.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "game/card/CardManager.h"
#include "game/card/CardViewParts.h"
#include "game/card/CardWear.h"
#include "game/record/ApparatusCard.h"
#include "game/record/CardIds.h"
#include "game/view/ChildComponent.h"

namespace game {

CardDisplay::CardDisplay() {
    SetWantsUpdate(true);
}

CardDisplay::~CardDisplay() {
    UnsubscribeFromCard();
}

void CardDisplay::RemapReferences(const engine::CloneMap& map) {
    map.Remap(flipEffect);
    map.Remap(moveEffect);
    map.Remap(showEffect);
    map.Remap(openEffect);
    map.Remap(closeEffect);
    map.Remap(frontSprite);
    map.Remap(backSprite);
    map.Remap(hideSprite);
    map.Remap(numberText);
}

void CardDisplay::OnPointerClick(engine::PointerEventData& eventData) {
    (void)eventData;
    OnClick();
}

void CardDisplay::Init() {
    const engine::GameObject& root = gameObject();
    flipEffect = ChildComponent<engine::EffectPlayer>(root, "Effect/Flip");
    moveEffect = ChildComponent<engine::EffectPlayer>(root, "Effect/Move");
    showEffect = ChildComponent<engine::EffectPlayer>(root, "Effect/Show");
    openEffect = ChildComponent<engine::EffectPlayer>(root, "Effect/Open");
    closeEffect = ChildComponent<engine::EffectPlayer>(root, "Effect/Close");
    frontSprite = ChildComponent<engine::SpriteRenderer>(root, "Front");
    backSprite = ChildComponent<engine::SpriteRenderer>(root, "Back");
    hideSprite = ChildComponent<engine::SpriteRenderer>(root, "Hide");
    numberText = ChildComponent<engine::TextMesh>(root, "Text");
    if (card == nullptr) {
        return;
    }

    // A record without a picture keeps the template's.
    if (card->frontSprite != nullptr && frontSprite) {
        frontSprite->sprite = card->frontSprite;
    }
    if (card->backSprite != nullptr && backSprite) {
        backSprite->sprite = card->backSprite;
    }
    card->UpdateCard.Subscribe(this, &CardDisplay::Refresh);
    SetNumber(card->stackCount);
    // Through the virtual operation, so that a subclass's round action would run. An actor:
    // it passes the round to the board's model, which tells it only when the card can act.
    card->RoundAction.SubscribeActor(this, &CardDisplay::RoundActoin);
    card->VisableAction.Subscribe(this, &CardDisplay::SetAction);
    subscribed_ = true;
    if (CardManager* board = CardManager::instance) {
        board->ShowsRecord(*this);
    }
    Refresh();
}

void CardDisplay::OnDestroy() {
    UnsubscribeFromCard();
}

void CardDisplay::UnsubscribeFromCard() {
    if (!subscribed_ || card == nullptr) {
        return;
    }
    subscribed_ = false;
    if (CardManager* board = CardManager::instance) {
        board->StopsShowing(*this);
    }
    card->UpdateCard.Unsubscribe(this, &CardDisplay::Refresh);
    card->RoundAction.UnsubscribeActor(this, &CardDisplay::RoundActoin);
    card->VisableAction.Unsubscribe(this, &CardDisplay::SetAction);
}

void CardDisplay::SetAction() {
    if (destroyed_ || card == nullptr) {
        return;
    }
    gameObject().SetActive(card->cardAction);
}

void CardDisplay::Refresh() {
    if (destroyed_ || card == nullptr) {
        return;
    }
    // Uncover: the show effect takes the cover away.
    // A show already under way is left to finish: restarting it would flash the cover
    // back to opaque on every redraw during the fade.
    if (!card->isHide && hideSprite && hideSprite->gameObject().activeSelf()) {
        if (engine::EffectPlayer* show = ShowPlayer(); show != nullptr && !show->enabled()) {
            show->PlayFeedbacks();
        }
    }
    // Cover: opaque again, whatever a fade left.
    if (hideSprite && card->isHide) {
        hideSprite->gameObject().SetActive(true);
        hideSprite->color = engine::Color::White();
    }
    // Face: the flip effect turns the view by half a turn about its vertical axis.
    const float turn = std::fabs(transform().localEulerAngles().y);
    if ((card->status == CardStatus::Front && turn > 90.0f) ||
        (card->status == CardStatus::Back && turn < 90.0f)) {
        FlipPlayer().PlayFeedbacks();
    }
    ShowWear(*this);
    // Uncovered air is an empty cell: the board holds it no more, and nothing is shown.
    if (!card->isHide && card->id == ids::kAir) {
        CardDestroy();
    }
}

void CardDisplay::SetHide() {
    for (const auto& child : gameObject().children()) {
        child->SetActive(false);
    }
}

void CardDisplay::CardDestroy() {
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    if (engine::Scene* s = scene()) {
        s->Destroy(gameObject());
    }
}

void CardDisplay::FlipCard() {
    FlipPlayer().PlayFeedbacks();
}

void CardDisplay::SetNumber(int num) {
    // A stack of one shows no number: most cards never need the label.
    if (!numberText && num < 2) {
        return;
    }
    if (!numberText) {
        numberText = &AddStackNumber(gameObject(), Extent(), FaceOrder());
    }
    numberText->SetText(num < 2 ? std::string() : std::to_string(num));
}

engine::EffectPlayer& CardDisplay::FlipPlayer() {
    if (!flipEffect) {
        flipEffect = &AddFlipEffect(gameObject());
    }
    return *flipEffect;
}

engine::EffectPlayer& CardDisplay::MovePlayer() {
    if (!moveEffect) {
        moveEffect = &AddMoveEffect(gameObject());
    }
    return *moveEffect;
}

engine::EffectPlayer* CardDisplay::ShowPlayer() {
    if (!showEffect && hideSprite) {
        showEffect = &AddShowEffect(gameObject(), hideSprite->gameObject());
    }
    return showEffect.Get();
}

engine::TextMesh* CardDisplay::WearMark(bool make) {
    auto* mark = ChildComponent<engine::TextMesh>(gameObject(), "Wear");
    if (mark == nullptr && make) {
        mark = &AddWearMark(gameObject(), Extent(), FaceOrder());
    }
    return mark;
}

engine::Vector2 CardDisplay::Extent() const {
    const CardManager* board = CardManager::instance;
    return board != nullptr ? CardExtent(board->cardSize) : engine::Vector2::one();
}

int CardDisplay::FaceOrder() const {
    return frontSprite ? frontSprite->sortingOrder : 0;
}

void CardDisplay::MoveTo(engine::Vector2 pos) {
    CardManager* board = CardManager::instance;
    if (board == nullptr || card == nullptr) {
        return;
    }
    if (pos.x < 0.0f || pos.y < 0.0f || pos.x > board->mapSize.x || pos.y > board->mapSize.y) {
        return;
    }
    board->MoveCard(card, pos);
}

void CardDisplay::GlideTo(engine::Vector2 cell) {
    const CardManager* board = CardManager::instance;
    if (board == nullptr) {
        return;
    }
    const engine::Vector3 destination(board->PosCconversion(cell), 0.0f);
    engine::EffectPlayer& move = MovePlayer();
    if (auto* glide = move.GetFeedback<engine::MoveFeedback>()) {
        glide->destination = destination;
        move.Initialization();
        move.PlayFeedbacks();
    } else {
        // A template without a glide still puts the view where its record is.
        transform().SetLocalPosition(destination);
    }
}

engine::Vector2 CardDisplay::IsPlayerNearby(engine::Vector2 direction) const {
    const CardManager* board = CardManager::instance;
    if (board == nullptr || board->player() == nullptr || card == nullptr) {
        return engine::Vector2::zero();
    }
    const engine::Vector2 playerPos = board->player()->pos;
    const engine::Vector2 here = card->pos;
    const auto asks = [direction](engine::Vector2 way) {
        return engine::ApproximatelyEqual(direction, way) ||
               engine::ApproximatelyEqual(direction, engine::Vector2::zero());
    };
    // Checked in this order; a later match overrides an earlier one.
    engine::Vector2 result = engine::Vector2::zero();
    if (asks(engine::Vector2::right()) && playerPos == here + engine::Vector2::right()) {
        result = engine::Vector2::right();
    }
    if (asks(engine::Vector2::left()) && playerPos == here + engine::Vector2::left()) {
        result = engine::Vector2::left();
    }
    if (asks(engine::Vector2::up()) && playerPos == here + engine::Vector2::up()) {
        result = engine::Vector2::up();
    }
    if (asks(engine::Vector2::down()) && playerPos == here + engine::Vector2::down()) {
        result = engine::Vector2::down();
    }
    return result;
}

void CardDisplay::Update() {
    FrameStep();
}

void CardDisplay::FrameStep() {
    VisibilityStep();
}

void CardDisplay::VisibilityStep() {
    const CardManager* board = CardManager::instance;
    if (board == nullptr || board->player() == nullptr || card == nullptr) {
        return;
    }
    if (board->showAllMap || (flipEffect && flipEffect->enabled())) {
        return;
    }
    const engine::Vector2 p = board->player()->pos;
    const engine::Vector2 c = card->pos;
    const bool inside =
        p.x - 5.0f <= c.x && c.x <= p.x + 5.0f && p.y - 6.0f <= c.y && c.y <= p.y + 6.0f;
    if (!inside) {
        card->SetCardActon(false);
    }
}

}  // namespace game
