#pragma once
// The placement of an interface object inside its parent's rectangle, as canvas systems
// do it: anchors (fractions of the parent rect), an anchored position of the pivot from
// the anchors' reference point, a size delta added to the anchors' span, and a pivot.
//
// Parent rect = the nearest ancestor's RectTransform (or the canvas, which covers the
// screen). The object's Transform takes no part except its local scale (x, y), which
// scales the rect about its pivot and everything below it, so scale effects work.
// Canvas units: the canvas root rect is (0, 0) to screen size / scaleFactor, y up.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

/// Where a rect's local space sits in canvas units: a local point p (relative to the
/// pivot) is at origin + scale ⊙ p; localRect is the rect in that local space.
struct RectFrame {
    Vector2 origin;
    Vector2 scale = Vector2::one();
    Rect localRect;

    /// The local rect in canvas units (width and height never negative).
    Rect CanvasRect() const;
    Vector2 ToCanvas(Vector2 local) const;
    Vector2 ToLocal(Vector2 canvasPoint) const;
};

enum class RectAxis { Horizontal, Vertical };

class RectTransform final : public Clonable<RectTransform> {
public:
    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 pivot() const { return pivot_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    /// Both anchors at once (a point when min == max).
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
    void SetPivot(Vector2 v) { pivot_ = v; }

    /// The rect in its own space, relative to the pivot (x, y = -pivot ⊙ size).
    Rect rect() const;
    Vector2 size() const;
    /// Sets the size along one axis by changing sizeDelta, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    /// Sets both sizes by changing sizeDelta.
    void SetSize(Vector2 size);

    /// The rect in canvas units, from the parent chain (computed on each call).
    Rect CanvasRect() const;
    /// The rect in screen pixels (bottom-left origin).
    Rect ScreenRect() const;
    /// The frame of this rect in canvas units (for traversal and conversions).
    RectFrame CanvasFrame() const;
    /// The frame of the parent rect in canvas units.
    RectFrame ParentFrame() const;

    /// Moves the rect so its centre is at `canvasPoint` (canvas units of its canvas).
    void SetCanvasPosition(Vector2 canvasPoint);
    /// Moves the rect so its centre is at `screenPoint` (pixels).
    void SetScreenPosition(Vector2 screenPoint);
    /// Centre of the rect in canvas units.
    Vector2 CanvasPosition() const { return CanvasRect().center(); }

    /// Moves the object under `newParent` (nullptr: the top of the scene). With
    /// `keepScreenPlace` the anchored position and size delta are adjusted so the rect
    /// stays where it was on the screen.
    void SetParent(GameObject* newParent, bool keepScreenPlace);

    /// The root canvas above (or on) this object, or nullptr.
    Canvas* canvas() const;
    /// Pixels per canvas unit of the root canvas (1 without a canvas).
    float scaleFactor() const;

    /// The frame of `child` placed in `parent` (what CanvasFrame computes link by link).
    static RectFrame ChildFrame(const RectFrame& parent, const RectTransform& child);

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};
};

/// The frame of an object's own rect: its RectTransform's, the canvas root's for a root
/// canvas, or the parent's for an object without a RectTransform.
RectFrame CanvasFrameOf(const GameObject& object);

}  // namespace engine
