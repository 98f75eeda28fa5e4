#pragma once
// An orthographic camera. It sits at its object's world position and looks down +z (x to
// the right, y up, as 2D engines have it); its rotation is ignored. Screen points are
// pixels with the origin at the bottom-left, y up; viewport points run 0..1 across the
// screen. The screen is the platform's (1080×1920 without one). The camera draws into its
// viewport, a part of the screen in fractions (the whole screen unless set), and its
// conversions and aspect are the viewport's.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/world/Uncopied.h"

namespace engine {

class Camera : public Clonable<Camera> {
public:
    Camera() = default;

    /// Half the visible height in world units.
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::Black();
    /// Candidate for the scene's main camera (the first enabled one wins).
    bool isMain = true;
    /// Where on the screen the camera draws, in fractions of the screen (0..1, origin
    /// bottom-left).
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};

    /// The scene's main camera, or nullptr when no enabled camera has isMain.
    static Camera* main(Scene& scene);

    Vector2 screenSize() const;
    /// The viewport in screen pixels.
    Rect pixelRect() const;
    /// Visible width ÷ height (the viewport's).
    float aspect() const;
    /// The world rectangle the camera sees (in its xy plane).
    Rect ViewRect() const;

    /// x, y in screen pixels; z = the point's distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// x, y from screen pixels; z = the camera's z + `screen.z`.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    /// World to screen pixels as a matrix (x, y in pixels; z as in WorldToScreenPoint), for
    /// renderers that transform whole quads.
    Affine WorldToScreenMatrix() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The enabled cameras of a scene, in enabling order.
class Cameras final : public SceneService {
public:
    explicit Cameras(Scene&) {}
    void Add(Camera& camera);
    void Remove(Camera& camera);
    /// The first enabled camera with isMain, or nullptr.
    Camera* main() const;
    const std::vector<Ref<Camera>>& all() const { return cameras_; }

private:
    std::vector<Ref<Camera>> cameras_;
};

}  // namespace engine
