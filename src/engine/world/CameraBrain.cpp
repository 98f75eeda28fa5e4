/*
 * Makes the scene's main camera follow one of the enabled virtual cameras. LateUpdate hands the
 * frame time to Apply, which asks LiveCamera for the winner and then sets the main camera's
 * position and size. lastLive_ carries over between calls, so that Apply can tell a continued
 * follow, which may ease, from a change of camera, which jumps.
 */
#include "engine/world/CameraBrain.h"

#include <algorithm>
#include <cmath>

#include "engine/world/Camera.h"
#include "engine/world/VirtualCamera.h"

namespace engine {

void CameraBrain::LateUpdate() {
    Apply(scene_.deltaTime());
}

void CameraBrain::Add(VirtualCamera& camera) {
    // The serial orders ties of priority: the one enabled last wins.
    camera.enableSerial_.value = nextSerial_++;
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) {
        cameras_.emplace_back(&camera);
    }
}

void CameraBrain::Remove(VirtualCamera& camera) {
    std::erase_if(cameras_, [&camera](const Ref<VirtualCamera>& c) { return c == &camera || !c; });
}

VirtualCamera* CameraBrain::LiveCamera() const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : cameras_) {
        VirtualCamera* candidate = ref.Get();
        if (candidate == nullptr || !candidate->isActiveAndEnabled()) {
            continue;
        }
        if (best == nullptr || candidate->priority > best->priority ||
            (candidate->priority == best->priority &&
             candidate->enableSerial_.value > best->enableSerial_.value)) {
            best = candidate;
        }
    }
    return best;
}

void CameraBrain::Apply(float deltaTime) {
    VirtualCamera* live = LiveCamera();
    Camera* camera = Camera::main(scene_);
    if (live == nullptr || camera == nullptr) {
        // With the last camera forgotten, the next Apply that finds both cameras snaps instead of
        // easing from an outdated place.
        lastLive_.Reset();
        return;
    }
    Transform& t = camera->transform();
    const Vector3 current = t.position();
    const Vector3 target = live->TargetPosition();
    Vector3 next{target.x, target.y, current.z};
    // Damping eases towards a moving target; a switch of camera (or none before) snaps.
    if (live->damping > 0.0f && lastLive_ == live && deltaTime > 0.0f) {
        // damping is a time constant in the units of deltaTime: with damping 0.5 and a step of
        // 0.1, k is 1 - exp(-0.2), about 0.18, so 18% of the gap closes. The exponential makes two
        // half steps equal one whole step towards a fixed target.
        const float k = 1.0f - std::exp(-deltaTime / live->damping);
        next.x = Lerp(current.x, target.x, k);
        next.y = Lerp(current.y, target.y, k);
    }
    if (!(next == current)) {
        t.SetPosition(next);
    }
    camera->orthographicSize = live->orthographicSize;
    lastLive_ = live;
}

}  // namespace engine
