/*
 * Maps between canvas units and screen pixels, and keeps the scene's list of enabled canvases. The
 * scale factor is worked out anew from the current screen size on each call, so nothing has to be
 * refreshed after a resize. Canvases enter and leave the registry as they are enabled and
 * disabled, while root status and sorting order are looked up only when the draw order is asked
 * for.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/EventSystem.h"
#include "engine/platform/Platform.h"

namespace engine {

Vector2 Canvas::screenSize() const {
    const Scene* s = scene();
    const Platform* platform = s ? s->platform() : nullptr;
    return platform ? platform->ScreenSize() : Vector2{1080.0f, 1920.0f};
}

float Canvas::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
    // A logarithm needs a positive ratio, so an empty screen or reference falls back to one pixel
    // per unit.
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) {
        return 1.0f;
    }
    // Averaging in log space keeps the factor symmetric: a screen twice as wide and half
    // as tall as the reference scales by 1 at match 0.5.
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // With a 2160x1920 screen, a 1080x1920 reference and match 0.5, the logs are 1 and 0, their
    // mix is 0.5 and the factor about 1.41.
    return std::exp2(Lerp(logWidth, logHeight, Clamp01(match)));
}

float Canvas::scaleFactor() const {
    return ScaleFactorFor(screenSize(), referenceResolution_, matchWidthOrHeight_);
}

Rect Canvas::rect() const {
    const Vector2 size = screenSize() / scaleFactor();
    return {0.0f, 0.0f, size.x, size.y};
}

RectFrame Canvas::RootFrame() const {
    RectFrame frame;
    frame.localRect = rect();
    return frame;
}

Rect Canvas::CanvasToScreenRect(Rect r) const {
    const float s = scaleFactor();
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

Rect Canvas::ScreenToCanvasRect(Rect r) const {
    const float s = scaleFactor();
    return {r.x / s, r.y / s, r.width / s, r.height / s};
}

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* found = nullptr;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (Canvas* c = o->GetComponent<Canvas>()) {
            // The walk goes on after a hit, so the last one found is the outermost.
            found = c;
        }
    }
    return found;
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* o = gameObject().parent(); o != nullptr; o = o->parent()) {
        if (o->GetComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

void Canvas::OnEnable() {
    if (Scene* s = scene()) {
        s->Service<CanvasRegistry>().Add(*this);
    }
}

void Canvas::OnDisable() {
    if (Scene* s = scene()) {
        // Only looks the registry up, as leaving is no reason to create one.
        if (auto* registry = s->FindService<CanvasRegistry>()) {
            registry->Remove(*this);
        }
    }
}

CanvasRegistry::CanvasRegistry(Scene& scene) : raycaster_(scene) {
    // The event system receives a pointer into this object, valid only while the registry lives.
    scene.Service<EventSystem>().SetUiRaycaster(&raycaster_);
}

void CanvasRegistry::Add(Canvas& canvas) {
    // Removing first prevents duplicates and moves a canvas enabled again to the end, behind its
    // equals in enabling order.
    Remove(canvas);
    canvases_.emplace_back(&canvas);
}

void CanvasRegistry::Remove(Canvas& canvas) {
    // Also drops canvases destroyed without a disable call reaching us.
    std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return !r || r.Get() == &canvas; });
}

const std::vector<Canvas*>& CanvasRegistry::RootCanvasesInDrawOrder() const {
    drawOrder_.clear();
    for (const Ref<Canvas>& r : canvases_) {
        Canvas* c = r.Get();
        if (c == nullptr || !c->isActiveAndEnabled() || !c->isRootCanvas()) {
            continue;
        }
        // An insertion sort, stable and in place (std::stable_sort takes a buffer from the
        // heap), over the few canvases a scene has.
        auto at = drawOrder_.end();
        // The strict comparison keeps equal orders in enabling order: 2, 0, 2, 1 becomes 0, 1, 2,
        // 2 with the first 2 still ahead.
        while (at != drawOrder_.begin() && (*(at - 1))->sortingOrder() > c->sortingOrder()) {
            --at;
        }
        drawOrder_.insert(at, c);
    }
    return drawOrder_;
}

}  // namespace engine
