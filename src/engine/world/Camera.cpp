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

float Camera::aspect() const {
    const Vector2 screen = screenSize();
    return screen.x / screen.y;
}

Rect Camera::ViewRect() const {
    const Vector3 centre = transform().position();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    return {centre.x - halfWidth, centre.y - halfHeight, 2.0f * halfWidth, 2.0f * halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Rect view = ViewRect();
    const float z = transform().position().z;
    return {(world.x - view.x) / view.width, (world.y - view.y) / view.height, world.z - z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Rect view = ViewRect();
    const float z = transform().position().z;
    return {view.x + viewport.x * view.width, view.y + viewport.y * view.height, z + viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    const Vector2 screen = screenSize();
    return {v.x * screen.x, v.y * screen.y, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const Vector2 screen = screenSize();
    return ViewportToWorldPoint(
        {screenPoint.x / screen.x, screenPoint.y / screen.y, screenPoint.z});
}

Affine Camera::WorldToScreenMatrix() const {
    const Rect view = ViewRect();
    const Vector2 screen = screenSize();
    const float sx = screen.x / view.width;
    const float sy = screen.y / view.height;
    Affine m;
    m.m[0][0] = sx;
    m.m[0][3] = -view.x * sx;
    m.m[1][1] = sy;
    m.m[1][3] = -view.y * sy;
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
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) {
        cameras_.emplace_back(&camera);
    }
}

void Cameras::Remove(Camera& camera) {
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
