#pragma once
// A scroll view: dragging moves `content` inside `viewport` (the scroll rect's own rect
// when unset), clamped so that the content never leaves a gap inside the viewport. A
// content smaller than the viewport rests where its pivot puts it (top for pivot y = 1).
// Put a RectMask on the viewport to clip the content.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect final : public Clonable<ScrollRect>,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    ScrollRect() { SetWantsUpdate(true); }
    ScrollRect(const ScrollRect& other);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    /// Canvas units moved per wheel step.
    float scrollSensitivity = 60.0f;

    /// 0..1 along each axis: x 0 = content's left edge at the viewport's left, 1 = right
    /// edge at the right; y 0 = bottom edges together, 1 = top edges together. An axis
    /// whose content is not larger than the viewport reads 0.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    /// Moves the content back inside its limits now.
    void Clamp();
    bool dragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void Update() override { Clamp(); }
    void RemapReferences(const CloneMap& map) override;

private:
    /// Moves the content by `canvasDelta` along the enabled axes, then clamps.
    void MoveContent(Vector2 canvasDelta);
    RectTransform* ViewportRect() const;

    bool dragging_ = false;
    Vector2 dragStartPointer_;
    Vector2 dragStartContent_;
};

}  // namespace engine
