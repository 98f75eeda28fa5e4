/*
 * Converts points between world, viewport and screen for an orthographic camera, and keeps the
 * scene's list of enabled cameras. The conversions cache nothing: the world side comes from
 * ViewRect and the pixel side from pixelRect, and both rest on screenSize, so a change of screen,
 * viewport or position shows in the next call. Cameras join the list in OnEnable and leave it in
 * OnDisable, and the main one is looked up afresh on each request.
 */
#include "engine/world/Camera.h"

#include <algorithm>

#include "engine/platform/Platform.h"

namespace engine {
namespace {

constexpr Vector2 kDefaultScreen{1080.0f, 1920.0f};

}  // namespace

Camera* Camera::main(Scene& scene) {
    const Cameras* cameras = scene.FindService<Cameras>();
    return cameras != nullptr ? cameras->main() : nullptr;
}

Vector2 Camera::screenSize() const {
    const Scene* s = scene();
    const Platform* platform = s != nullptr ? s->platform() : nullptr;
    if (platform == nullptr) {
        return kDefaultScreen;
    }
    const Vector2 size = platform->ScreenSize();
    // A minimised window reports nothing; keep the conversions finite.
    return (size.x > 0.0f && size.y > 0.0f) ? size : kDefaultScreen;
}

Rect Camera::pixelRect() const {
    const Vector2 screen = screenSize();
    const Rect r{viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x,
                 viewport.height * screen.y};
    // An empty viewport would make every conversion divide by zero: fall back to the screen.
    return (r.width > 0.0f && r.height > 0.0f) ? r : Rect{0.0f, 0.0f, screen.x, screen.y};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.width / r.height;
}

Rect Camera::ViewRect() const {
    const Vector3 centre = transform().position();
    const float halfHeight = orthographicSize;
    // The width follows from the height: size 5 on a full 1080×1920 screen has aspect 0.5625, so
    // halfWidth is 2.8125 and the view is 5.625 by 10 units.
    const float halfWidth = orthographicSize * aspect();
    return {centre.x - halfWidth, centre.y - halfHeight, 2.0f * halfWidth, 2.0f * halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Rect view = ViewRect();
    const float z = transform().position().z;
    // z is a plain offset from the camera in world units, not a fraction; ViewportToWorldPoint
    // adds it back.
    return {(world.x - view.x) / view.width, (world.y - view.y) / view.height, world.z - z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Rect view = ViewRect();
    const float z = transform().position().z;
    return {view.x + point.x * view.width, view.y + point.y * view.height, z + point.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    const Rect pixels = pixelRect();
    return {pixels.x + v.x * pixels.width, pixels.y + v.y * pixels.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const Rect pixels = pixelRect();
    return ViewportToWorldPoint({(screenPoint.x - pixels.x) / pixels.width,
                                 (screenPoint.y - pixels.y) / pixels.height, screenPoint.z});
}

Affine Camera::WorldToScreenMatrix() const {
    const Rect view = ViewRect();
    const Rect pixels = pixelRect();
    const float sx = pixels.width / view.width;
    const float sy = pixels.height / view.height;
    Affine m;
    m.m[0][0] = sx;
    // The constant part of pixels.x + (world.x - view.x) * sx, so the matrix agrees with
    // WorldToScreenPoint. For a 5.625 unit wide view centred on 0 and 1080 pixels, sx is 192 and
    // this is 540: world x 0 lands mid-screen.
    m.m[0][3] = pixels.x - view.x * sx;
    m.m[1][1] = sy;
    m.m[1][3] = pixels.y - view.y * sy;
    m.m[2][3] = -transform().position().z;
    return m;
}

void Camera::OnEnable() {
    if (Scene* s = scene()) {
        s->Service<Cameras>().Add(*this);
    }
}

void Camera::OnDisable() {
    if (Scene* s = scene()) {
        if (Cameras* cameras = s->FindService<Cameras>()) {
            cameras->Remove(*this);
        }
    }
}

void Cameras::Add(Camera& camera) {
    // A camera already listed keeps its place, and with it its precedence in main().
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) {
        cameras_.emplace_back(&camera);
    }
}

void Cameras::Remove(Camera& camera) {
    // Also sweeps out handles whose camera is gone. The rest keep their order, which main()
    // depends on.
    std::erase_if(cameras_, [&camera](const Ref<Camera>& c) { return c == &camera || !c; });
}

Camera* Cameras::main() const {
    for (const Ref<Camera>& ref : cameras_) {
        Camera* camera = ref.Get();
        if (camera != nullptr && camera->isMain && camera->isActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

}  // namespace engine
