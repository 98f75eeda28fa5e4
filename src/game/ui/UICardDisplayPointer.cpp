// An interface card under the pointer: a tap shows its info, a long press takes the whole
// stack, a drag splits one card off and carries it to the board, a carriage or a slot.

#include <optional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/world/Camera.h"
#include "game/record/CarriageCard.h"
#include "game/ui/CarriageDisplay.h"
#include "game/ui/SlotRefusal.h"
#include "game/ui/UICardCues.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {

namespace {

/// A carriage's drop slots reach this far from the train's tail.
constexpr int kDropReach = 1;

/// What the interface ray cast finds under the pointer, front first, as a list of its own
/// (a move into a slot may cast again); nothing without a scene.
std::vector<engine::RaycastResult> UiHitsUnderPointer(engine::Scene* scene) {
    if (scene == nullptr) {
        return {};
    }
    return scene->Service<engine::EventSystem>().UiHitsUnderPointer();
}

}  // namespace

UICardCues* UICardDisplay::cues() const {
    engine::Scene* s = scene();
    return s != nullptr ? &s->Service<UICardCues>() : nullptr;
}

void UICardDisplay::Update() {
    if (!isPointerDown) {
        return;
    }
    pointerDownTimer += scene()->deltaTime();
    if (pointerDownTimer >= longPressDuration && !isLongPressTriggered) {
        isLongPressTriggered = true;
        if (shakeEffect) {
            shakeEffect->Initialization();
            shakeEffect->PlayFeedbacks();
        }
        _longPress = true;
    }
}

void UICardDisplay::OnPointerDown(engine::PointerEventData&) {
    isPointerDown = true;
    pointerDownTimer = 0.0f;
    isLongPressTriggered = false;
    engine::RectTransform* rect = rectTransform.Get();
    if (rect == nullptr) {
        return;
    }
    originalPosition = engine::Vector3(rect->anchoredPosition(), 0.0f);
    originalParent = gameObject().parent();
    // Held above every panel, and letting rays through to what lies under it.
    if (engine::Canvas* canvas = rect->canvas()) {
        rect->SetParent(&canvas->gameObject(), true);
    }
    if (canvasGroup) {
        canvasGroup->SetBlocksRaycasts(false);
    }
}

void UICardDisplay::SplitOffStack() {
    UICardCues* c = cues();
    UICardSlot* slot = uiCardSlot.Get();
    if (c == nullptr || !c->createUICard || slot == nullptr || gameObject().parent() == nullptr) {
        return;
    }
    _copyCard = true;
    CarriageDisplay* panel = slot->carriageDisplay.Get();
    CardPtr rest = panel != nullptr ? panel->SplitStack(card) : nullptr;
    slot->Remove(*this, false);
    if (rest == nullptr) {
        rest = card->Clone();
        rest->stackCount = card->stackCount - 1;
    }
    UICardDisplay* left =
        c->createUICard(rest, originalPosition.xy(), *gameObject().parent(), backpackDisplay.Get());
    if (left != nullptr) {
        left->AddStack(0);
        slot->Add(*left);
    }
    card->stackCount = 1;
    AddStack(0);
}

void UICardDisplay::LayDropSlots() {
    UICardCues* c = cues();
    if (c == nullptr) {
        return;
    }
    // A carriage joins the train at its tail, so it is offered only the cells there.
    if (Is<CarriageCard>(card)) {
        if (c->createCarrigeCardSlot) {
            c->createCarrigeCardSlot(gameObject(), kDropReach);
        }
        return;
    }
    // How near the train another card may go is the board's to say.
    if (c->createCardSlot) {
        c->createCardSlot(gameObject());
    }
}

void UICardDisplay::ClearDropSlots() {
    if (UICardCues* c = cues(); c != nullptr && c->delectCardSlot) {
        c->delectCardSlot();
    }
}

void UICardDisplay::OnBeginDrag(engine::PointerEventData&) {
    isDrage = true;
    if (!isLongPressTriggered) {
        isPointerDown = false;  // this press can no longer become a long press
    }
    if (!_longPress && card != nullptr && card->stackCount > 1) {
        SplitOffStack();
    }
    LayDropSlots();
    _longPress = false;
}

bool UICardDisplay::CheckPointOnUI() const {
    engine::Scene* s = scene();
    if (s == nullptr) {
        return false;
    }
    // Asked on every drag frame: the event system's own list, which nothing here recasts.
    for (const engine::RaycastResult& hit :
         s->Service<engine::EventSystem>().UiHitsUnderPointer()) {
        const engine::GameObject* object = hit.gameObject.Get();
        if (object != nullptr && object->GetComponent<engine::ScrollRect>() != nullptr) {
            return true;
        }
    }
    return false;
}

void UICardDisplay::OnDrag(engine::PointerEventData& eventData) {
    if (engine::RectTransform* rect = rectTransform.Get()) {
        rect->SetAnchoredPosition(rect->anchoredPosition() + eventData.delta / rect->scaleFactor());
    }
    // Over an open panel the board is not the target.
    if (CheckPointOnUI()) {
        return;
    }
    engine::Scene* s = scene();
    UICardCues* c = cues();
    const engine::Camera* camera = s != nullptr ? engine::Camera::main(*s) : nullptr;
    if (camera == nullptr || c == nullptr || !c->dragHit) {
        return;
    }
    const engine::Vector3 origin =
        camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0.0f});
    engine::GameObject* hit = c->dragHit(origin.xy());
    if (hit == nullptr) {
        return;
    }
    if (CardDropPlace* before = _cardSlot.Get(); before != nullptr && _cardSlot.object() != hit) {
        before->SetSelect(false);
    }
    if (CardOfferTaker* before = _useCarriage.Get();
        before != nullptr && _useCarriage.object() != hit) {
        before->SetUseCard(nullptr);
    }
    if (auto slot = InterfaceRef<CardDropPlace>::On(*hit)) {
        _cardSlot = slot;
        slot.Get()->SetSelect(true);
    } else if (auto carriage = InterfaceRef<CardOfferTaker>::On(*hit)) {
        _useCarriage = carriage;
        carriage.Get()->SetUseCard(this);
    }
}

void UICardDisplay::ReturnToPress() {
    engine::RectTransform* rect = rectTransform.Get();
    engine::GameObject* parent = originalParent.Get();
    if (rect == nullptr || parent == nullptr) {
        return;
    }
    rect->SetParent(parent, false);
    rect->SetAnchoredPosition(originalPosition.xy());
}

bool UICardDisplay::PutOnBoard() {
    UICardCues* c = cues();
    if (c == nullptr || !c->selectedDropSlot || !c->putOnBoard || card == nullptr) {
        return false;
    }
    const std::optional<engine::Vector2> cell = c->selectedDropSlot();
    // The board takes the record out of its slot; this card lives until the drag ends.
    if (!cell || !c->putOnBoard(card, *cell)) {
        return false;
    }
    _copyCard = false;
    scene()->Destroy(gameObject());
    ClearDropSlots();
    return true;
}

bool UICardDisplay::UseOnCarriage() {
    CardOfferTaker* carriage = _useCarriage.Get();
    if (carriage == nullptr) {
        return false;
    }
    if (!carriage->UseCard()) {
        carriage->RefuseCard(*this);
        return false;
    }
    ClearDropSlots();
    return true;
}

void UICardDisplay::ReturnSplitCard() {
    _copyCard = false;
    // The model finds it room: its backpack, another of the train, else its own stack.
    if (UICardCues* c = cues(); c != nullptr && c->returnSplitCard && c->returnSplitCard(*this)) {
        return;
    }
    // A panel whose store the model does not keep: back onto the stack it came from, as
    // the panel shows it, so that it is never lost.
    UICardSlot* slot = uiCardSlot.Get();
    if (slot == nullptr) {
        ReturnToPress();
        return;
    }
    UICardDisplay* stack = slot->cardDisplay.Get();
    if (stack == nullptr) {
        slot->Add(*this);
        return;
    }
    if (stack != this && stack->card != nullptr && card != nullptr) {
        CarriageDisplay* panel = slot->carriageDisplay.Get();
        const bool merged =
            panel != nullptr && panel->MergeOntoStack(stack->card, card->stackCount);
        stack->AddStack(merged ? 0 : card->stackCount);
        scene()->Destroy(gameObject());
    }
}

bool UICardDisplay::MoveInto(UICardSlot& target) {
    // The model moves it between its stores; without them the panels' records follow the
    // slots' own comings and goings.
    if (UICardCues* c = cues(); c != nullptr && c->moveIntoSlot) {
        if (const std::optional<bool> moved = c->moveIntoSlot(*this, target)) {
            return *moved;
        }
    }
    if (!target.CanUseCardType(*this)) {
        return false;
    }
    if (UICardSlot* from = uiCardSlot.Get()) {
        from->Remove(*this, false);
    }
    return target.Add(*this);
}

bool UICardDisplay::MoveIntoSlotUnderPointer() {
    bool moved = false;
    const UICardSlot* refused = nullptr;
    // Every hit is visited: a later slot that takes the card takes it from an earlier one.
    for (const engine::RaycastResult& hit : UiHitsUnderPointer(scene())) {
        engine::GameObject* object = hit.gameObject.Get();
        UICardSlot* target = object != nullptr ? object->GetComponent<UICardSlot>() : nullptr;
        if (target == nullptr) {
            continue;
        }
        if (!MoveInto(*target)) {
            refused = refused != nullptr ? refused : target;
            continue;
        }
        moved = true;
    }
    if (!moved && refused != nullptr) {
        ExplainSlotRefusal(*refused, *this);
    }
    return moved;
}

void UICardDisplay::OnPointerUp(engine::PointerEventData&) {
    isPointerDown = false;
    // A shake still under way ends here, where it began: ended later, in whatever parent
    // the release has put the card into, it would put the card back at a place of the old.
    if (shakeEffect && shakeEffect->isPlaying()) {
        shakeEffect->SkipToEnd();
    }
    if (canvasGroup) {
        canvasGroup->SetBlocksRaycasts(true);
    }
    if (!isLongPressTriggered && !isDrage) {
        if (UICardCues* c = cues(); c != nullptr && c->showInfo) {
            c->showInfo(*this);
        }
        ReturnToPress();
        return;
    }
    isDrage = false;
    if (PutOnBoard() || UseOnCarriage()) {
        return;
    }
    if (_copyCard) {
        ReturnSplitCard();
        ClearDropSlots();
        return;
    }
    if (!MoveIntoSlotUnderPointer()) {
        ReturnToPress();
    }
    ClearDropSlots();
}

}  // namespace game
