/*
 * Scrolls by changing the content's anchored position. Drags, wheel steps and normalized positions
 * are each turned into an offset in canvas units, which MoveContent applies along the enabled
 * axes; Clamp then pulls the content back inside its limits. Update clamps as well, so a content
 * or viewport that changes size is corrected without any input. A drag depends on the start state
 * stored by OnBeginDrag, and OnDrag does nothing without it.
 */
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

struct Span {
    float min;
    float size;
};

// How far the content must move along one axis to sit inside its limits.
float ClampOffset(Span content, Span view, float pivot) {
    // Content that fits has one resting place, set by the pivot: size 60 in a view from 0 to 100
    // rests at 0 for pivot 0 and at 40 for pivot 1.
    if (content.size <= view.size) {
        const float rest = view.min + (view.size - content.size) * pivot;
        return rest - content.min;
    }
    // Larger content must cover the view. With a view from 0 to 100 and content size 300, a
    // minimum of 20 returns -20, and a minimum of -230 leaves the far edge at 70 and returns 30.
    if (content.min > view.min) {
        return view.min - content.min;
    }
    const float contentMax = content.min + content.size;
    const float viewMax = view.min + view.size;
    if (contentMax < viewMax) {
        return viewMax - contentMax;
    }
    return 0.0f;
}

float Normalized(Span content, Span view) {
    // With a view from 0 to 100 and content of size 300 starting at -50, the room is 200 and the
    // result is 0.25. Content with no room to scroll reads 0, which also avoids a division by
    // zero.
    const float room = content.size - view.size;
    return room > 0.0f ? Clamp01((view.min - content.min) / room) : 0.0f;
}

float DivideOrZero(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

}  // namespace

// The drag fields are not copied, so a clone made in mid-drag starts with no drag in progress.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Clonable<ScrollRect>(other),
      IBeginDragHandler(other),
      IDragHandler(other),
      IEndDragHandler(other),
      IScrollHandler(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      scrollSensitivity(other.scrollSensitivity) {
    SetWantsUpdate(true);
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    map.Remap(content);
    map.Remap(viewport);
}

RectTransform* ScrollRect::ViewportRect() const {
    if (RectTransform* v = viewport.Get()) {
        return v;
    }
    // Can still be null when this object has no RectTransform, so callers check the result.
    return gameObject().GetComponent<RectTransform>();
}

void ScrollRect::MoveContent(Vector2 canvasDelta) {
    RectTransform* c = content.Get();
    if (c == nullptr) {
        return;
    }
    // Anchored positions are in the parent's local units, so the canvas distance is divided by the
    // parent's scale; a zero scale gives no movement.
    const Vector2 parentScale = c->ParentFrame().scale;
    Vector2 local{DivideOrZero(canvasDelta.x, parentScale.x),
                  DivideOrZero(canvasDelta.y, parentScale.y)};
    if (!horizontal) {
        local.x = 0.0f;
    }
    if (!vertical) {
        local.y = 0.0f;
    }
    // Applies no limits here: Clamp itself calls this method, and the other callers run Clamp
    // afterwards.
    c->SetAnchoredPosition(c->anchoredPosition() + local);
}

void ScrollRect::Clamp() {
    RectTransform* c = content.Get();
    RectTransform* v = ViewportRect();
    if (c == nullptr || v == nullptr) {
        return;
    }
    const Rect cr = c->CanvasRect();
    const Rect vr = v->CanvasRect();
    Vector2 offset;
    if (horizontal) {
        offset.x = ClampOffset({cr.x, cr.width}, {vr.x, vr.width}, c->pivot().x);
    }
    if (vertical) {
        offset.y = ClampOffset({cr.y, cr.height}, {vr.y, vr.height}, c->pivot().y);
    }
    // Content already within its limits is left untouched, which is the usual outcome of the call
    // from Update.
    if (offset.x != 0.0f || offset.y != 0.0f) {
        MoveContent(offset);
    }
}

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content.Get();
    const RectTransform* v = ViewportRect();
    if (c == nullptr || v == nullptr) {
        return {};
    }
    const Rect cr = c->CanvasRect();
    const Rect vr = v->CanvasRect();
    return {Normalized({cr.x, cr.width}, {vr.x, vr.width}),
            Normalized({cr.y, cr.height}, {vr.y, vr.height})};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    RectTransform* c = content.Get();
    const RectTransform* v = ViewportRect();
    if (c == nullptr || v == nullptr) {
        return;
    }
    const Rect cr = c->CanvasRect();
    const Rect vr = v->CanvasRect();
    Vector2 offset;
    // Position 0.25 with content 300 wide and a view from 0 to 100 wants the left edge at -50. An
    // axis whose content fits gets no offset here; Clamp puts it at its resting place.
    if (cr.width > vr.width) {
        offset.x = (vr.x - Clamp01(position.x) * (cr.width - vr.width)) - cr.x;
    }
    if (cr.height > vr.height) {
        offset.y = (vr.y - Clamp01(position.y) * (cr.height - vr.height)) - cr.y;
    }
    MoveContent(offset);
    Clamp();
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    // The other axis is read back and passed in again so that it keeps its place.
    SetNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != 0 || !isActiveAndEnabled() || content.Get() == nullptr) {
        return;
    }
    dragging_ = true;
    // From the press, not from where the drag threshold was passed: the content keeps
    // to the finger.
    dragStartPointer_ = eventData.pressPosition;
    dragStartContent_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* c = content.Get();
    // Also covers a drag that OnBeginDrag refused, and content that has gone since the drag began.
    if (!dragging_ || eventData.button != 0 || c == nullptr) {
        return;
    }
    // Measured from the drag's start, so that dragging past a limit and back brings the
    // content back only once the pointer returns to where the limit was reached.
    c->SetAnchoredPosition(dragStartContent_);
    // Pointer positions are in pixels, so the distance is divided by the scale factor to get
    // canvas units.
    MoveContent((eventData.position - dragStartPointer_) / c->scaleFactor());
    Clamp();
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // Releasing another button does not end a primary-button drag.
    if (eventData.button == 0) {
        dragging_ = false;
    }
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled()) {
        return;
    }
    // Wheel up shows what lies above: the content moves down.
    Vector2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
    // At sensitivity 60, one step up moves the content by -60 canvas units.
    MoveContent(delta * scrollSensitivity);
    Clamp();
}

}  // namespace engine
