/*
 * Resolves anchored rects into canvas units and pixels. CanvasFrameOf and ParentFrame call each
 * other up the parent chain until a root canvas or the bare screen supplies the first frame, and
 * ChildFrame then places each rect inside its parent's frame on the way back down. Nothing is
 * cached, so a change to an ancestor shows in the next query. The setters work the same arithmetic
 * backwards, solving for the size delta or anchored position that gives the wanted result.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

// A zero scale would make the inverse undefined; treat it as a tiny one instead.
float SafeDiv(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

// An axis with divisor 0 gives 0, so conversions through a zero scale yield no infinities.
Vector2 Div(Vector2 a, Vector2 b) {
    return {SafeDiv(a.x, b.x), SafeDiv(a.y, b.y)};
}

Vector2 LocalScaleOf(const GameObject& object) {
    const Vector3 s = object.transform().localScale();
    return {s.x, s.y};
}

// The frame of a rect placed without any canvas: the screen at one pixel per unit.
RectFrame ScreenFrame(const GameObject& object) {
    const Scene* scene = object.scene();
    const Platform* platform = scene ? scene->platform() : nullptr;
    RectFrame frame;
    // An object without a scene, or a scene without a platform, is laid out against 1080 by 1920.
    const Vector2 size = platform ? platform->ScreenSize() : Vector2{1080.0f, 1920.0f};
    frame.localRect = {0.0f, 0.0f, size.x, size.y};
    return frame;
}

}  // namespace

Rect RectFrame::CanvasRect() const {
    // Opposite corners are mapped and then sorted, because a negative scale swaps them: local x
    // -20 to 80 at scale -1 and origin 0 becomes 20 to -80, giving x -80 and width 100.
    const Vector2 a = ToCanvas({localRect.x, localRect.y});
    const Vector2 b = ToCanvas({localRect.xMax(), localRect.yMax()});
    const float x0 = std::fmin(a.x, b.x);
    const float y0 = std::fmin(a.y, b.y);
    return {x0, y0, std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Vector2 RectFrame::ToCanvas(Vector2 local) const {
    return origin + Mul(scale, local);
}

Vector2 RectFrame::ToLocal(Vector2 canvasPoint) const {
    return Div(canvasPoint - origin, scale);
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    // The pivot is the zero point of local space: pivot (0.5, 1) with size 100x40 gives x -50 and
    // y -40.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vector2 RectTransform::size() const {
    const Rect parent = ParentFrame().localRect;
    // Equal anchors make the span 0, so the size is then the size delta alone; spread anchors make
    // it follow the parent's size.
    const Vector2 span = Mul(anchorMax_ - anchorMin_, {parent.width, parent.height});
    return span + sizeDelta_;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float newSize) {
    const Rect parent = ParentFrame().localRect;
    if (axis == RectAxis::Horizontal) {
        // Solves size() for the delta: with anchors 0 and 1 in a parent 400 wide, a width of 300
        // needs a delta of -100.
        sizeDelta_.x = newSize - (anchorMax_.x - anchorMin_.x) * parent.width;
    } else {
        sizeDelta_.y = newSize - (anchorMax_.y - anchorMin_.y) * parent.height;
    }
}

void RectTransform::SetSize(Vector2 newSize) {
    const Rect parent = ParentFrame().localRect;
    sizeDelta_ = newSize - Mul(anchorMax_ - anchorMin_, {parent.width, parent.height});
}

RectFrame RectTransform::ChildFrame(const RectFrame& parent, const RectTransform& child) {
    const Rect p = parent.localRect;
    const Vector2 parentMin{p.x, p.y};
    const Vector2 parentSize{p.width, p.height};
    const Vector2 anchorLow = parentMin + Mul(child.anchorMin_, parentSize);
    const Vector2 anchorHigh = parentMin + Mul(child.anchorMax_, parentSize);
    const Vector2 span = anchorHigh - anchorLow;
    const Vector2 size = span + child.sizeDelta_;
    // The anchored position is the pivot's offset from the anchors' reference point,
    // which sits inside the anchor span where the pivot sits inside the rect.
    const Vector2 pivotLocal = anchorLow + Mul(span, child.pivot_) + child.anchoredPosition_;

    RectFrame frame;
    frame.origin = parent.ToCanvas(pivotLocal);
    // The child's scale goes into the frame and not into localRect, so sizes stay unscaled while
    // the rect and its descendants are scaled about the pivot.
    frame.scale = Mul(parent.scale, LocalScaleOf(child.gameObject()));
    frame.localRect = {-child.pivot_.x * size.x, -child.pivot_.y * size.y, size.x, size.y};
    return frame;
}

RectFrame CanvasFrameOf(const GameObject& object) {
    // Tested before the RectTransform: a root canvas takes its frame from the canvas, even if it
    // also has a RectTransform.
    if (const Canvas* c = object.GetComponent<Canvas>(); c != nullptr && c->isRootCanvas()) {
        return c->RootFrame();
    }
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
        return RectTransform::ChildFrame(rt->ParentFrame(), *rt);
    }
    // An object without a RectTransform passes its parent's frame through unchanged, so its own
    // local scale has no effect on rects below it.
    if (const GameObject* parent = object.parent()) {
        return CanvasFrameOf(*parent);
    }
    return ScreenFrame(object);
}

RectFrame RectTransform::ParentFrame() const {
    if (const GameObject* parent = gameObject().parent()) {
        return CanvasFrameOf(*parent);
    }
    return ScreenFrame(gameObject());
}

RectFrame RectTransform::CanvasFrame() const {
    return CanvasFrameOf(gameObject());
}

Rect RectTransform::CanvasRect() const {
    return CanvasFrame().CanvasRect();
}

Rect RectTransform::ScreenRect() const {
    const Rect r = CanvasRect();
    const float s = scaleFactor();
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

void RectTransform::SetCanvasPosition(Vector2 canvasPoint) {
    const RectFrame parent = ParentFrame();
    const Vector2 centre = CanvasRect().center();
    // The anchored position is in the parent's local units: under a parent scale of 2, moving the
    // centre by 10 canvas units changes it by 5.
    anchoredPosition_ += Div(canvasPoint - centre, parent.scale);
}

void RectTransform::SetScreenPosition(Vector2 screenPoint) {
    SetCanvasPosition(screenPoint / scaleFactor());
}

void RectTransform::SetParent(GameObject* newParent, bool keepScreenPlace) {
    // Measured in pixels, so that a move between canvases of different scale keeps it too.
    const RectFrame before = CanvasFrame();
    const float scaleBefore = scaleFactor();
    const Vector2 pivotScreen = before.origin * scaleBefore;
    const Vector2 sizeScreen =
        Mul(before.scale, {before.localRect.width, before.localRect.height}) * scaleBefore;

    // The pivot and size must be measured before this call, because afterwards the frame and scale
    // factor come from the new parent chain.
    gameObject().SetParent(newParent, false);
    if (!keepScreenPlace) {
        return;
    }

    const RectFrame parent = ParentFrame();
    const float scaleAfter = scaleFactor();
    const Vector2 ownScale = LocalScaleOf(gameObject());
    // Pixels per unit of this rect's own space. With parent scale 1, own scale 2 and scale factor
    // 2, a rect 200 pixels wide needs a width of 50; if the anchors span 400, the size delta
    // becomes -350.
    const Vector2 frameScale = Mul(parent.scale, ownScale) * scaleAfter;
    const Vector2 wantedSize = Div(sizeScreen, frameScale);
    const Rect p = parent.localRect;
    const Vector2 parentSize{p.width, p.height};
    const Vector2 span = Mul(anchorMax_ - anchorMin_, parentSize);
    sizeDelta_ = wantedSize - span;

    const Vector2 pivotLocal = parent.ToLocal(pivotScreen / scaleAfter);
    const Vector2 anchorLow = Vector2{p.x, p.y} + Mul(anchorMin_, parentSize);
    // The inverse of the pivot placement in ChildFrame, using the span under the new parent. The
    // anchors and pivot themselves are left as they were.
    anchoredPosition_ = pivotLocal - anchorLow - Mul(span, pivot_);
}

Canvas* RectTransform::canvas() const {
    return Canvas::RootOf(gameObject());
}

float RectTransform::scaleFactor() const {
    const Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

}  // namespace engine
