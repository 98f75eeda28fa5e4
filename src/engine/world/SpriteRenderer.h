#pragma once
// Draws a sprite in the world, centred on its object, in the object's xy plane. Drawn only
// while enabled and active, and only from the front: a turn of more than 90° about y shows
// the back face, which is hidden (a card flip turns a card with a "Front" and a "Back"
// child, the back child itself turned 180° about y, so exactly one of them shows).

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Sprite.h"
#include "engine/core/Transform.h"
#include "engine/world/Uncopied.h"

namespace engine {

class SpriteRenderer : public Clonable<SpriteRenderer> {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr sprite_) : sprite(std::move(sprite_)) {}

    SpritePtr sprite;
    Color color = Color::White();
    /// Drawn after (in front of) renderers of a lower order; ties in hierarchy order.
    int sortingOrder = 0;

    /// Size in world units before the object's scale: the one set, else the sprite's
    /// pixels ÷ its pixelsPerUnit, else 1×1.
    Vector2 size() const;
    void SetSize(Vector2 worldSize) {
        size_ = worldSize;
        hasSize_ = true;
    }
    /// Back to the sprite's own size.
    void ResetSize() { hasSize_ = false; }

    const Affine& localToWorld() const { return transform().localToWorld(); }
    /// Whether the front face looks towards the camera (which looks down +z).
    bool FacesCamera() const { return FacesCamera(localToWorld()); }
    /// The same test for a world matrix: its z axis still points into the screen (+z). A
    /// mirroring scale in x or y keeps the face; a zero z scale falls back on x × y.
    static bool FacesCamera(const Affine& world);
    /// The world-space axis-aligned box around the drawn quad (either face).
    Rect WorldBounds() const;

    /// In the main camera's view at the last visibility check.
    bool isVisible() const { return visibility_.value.visible; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class SpriteRegistry;
    struct Visibility {
        bool known = false;    ///< checked at least once since it was registered
        bool visible = false;  ///< in view at the last check
    };

    Vector2 size_ = Vector2::one();
    bool hasSize_ = false;
    Uncopied<RegistrySlot> slot_;
    Uncopied<Visibility> visibility_;
};

}  // namespace engine
