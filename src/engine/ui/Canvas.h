#pragma once
// A screen-space canvas on the root object of an interface tree. It covers the screen;
// its scale factor maps canvas units to pixels, chosen from the reference resolution
// the way "scale with screen size" canvas scalers do: 2^lerp(log2(w/refW), log2(h/refH),
// matchWidthOrHeight). A canvas inside another canvas counts as an ordinary object.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas final : public Clonable<Canvas> {
public:
    Canvas() = default;

    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 v) { referenceResolution_ = v; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float v) { matchWidthOrHeight_ = Clamp01(v); }
    /// Canvases draw in ascending order (higher in front); ties by enabling order.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    /// Screen size in pixels (1080×1920 without a platform).
    Vector2 screenSize() const;
    /// Pixels per canvas unit.
    float scaleFactor() const;
    /// The canvas root rect in canvas units: (0, 0) to screenSize / scaleFactor.
    Rect rect() const;
    RectFrame RootFrame() const;

    Vector2 CanvasToScreenPoint(Vector2 canvasPoint) const { return canvasPoint * scaleFactor(); }
    Vector2 ScreenToCanvasPoint(Vector2 screenPoint) const { return screenPoint / scaleFactor(); }
    Rect CanvasToScreenRect(Rect r) const;
    Rect ScreenToCanvasRect(Rect r) const;

    /// The outermost canvas on `object` or above it, or nullptr.
    static Canvas* RootOf(const GameObject& object);
    /// True when no ancestor carries a canvas.
    bool isRootCanvas() const;

    /// The scale factor for a screen size (exposed for tests and tools).
    static float ScaleFactorFor(Vector2 screenSize, Vector2 referenceResolution, float match);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 referenceResolution_{1080.0f, 1920.0f};
    float matchWidthOrHeight_ = 0.5f;
    int sortingOrder_ = 0;
};

/// The enabled canvases of a scene, in enabling order. Made with the first canvas, it
/// installs the interface ray caster in the scene's event system.
class CanvasRegistry final : public SceneService {
public:
    explicit CanvasRegistry(Scene& scene);
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    /// Enabled root canvases in draw order (sortingOrder ascending, stable), back to front.
    /// The list is the registry's own, made anew by each call: walk it before calling again.
    const std::vector<Canvas*>& RootCanvasesInDrawOrder() const;

private:
    std::vector<Ref<Canvas>> canvases_;
    // Reused by every call, so that the walks of every frame allocate nothing.
    mutable std::vector<Canvas*> drawOrder_;
    GraphicRaycaster raycaster_;
};

}  // namespace engine
