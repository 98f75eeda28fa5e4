/*
 * Passes a component's on/off switch to its scene, and its routines and delayed calls to the
 * scene's scheduler under the component's instance id. Without a scene, starting a routine returns
 * 0, queries answer false and the other scheduler calls do nothing.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    Scene* s = scene();
    // The flag is already stored, so a component that is not yet awoken or sits under an inactive
    // object just remembers the choice.
    if (s == nullptr || !awoken_ || !gameObject_->activeInHierarchy()) {
        return;
    }
    enabled ? s->EnableComponent(*this) : s->DisableComponent(*this);
}

RoutineId Component::StartCoroutine(Routine routine) {
    Scene* s = scene();
    if (s == nullptr) {
        return 0;
    }
    return s->scheduler().Start(instanceId(), std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    if (Scene* s = scene()) {
        // The routine's id alone selects it; the owner is not passed, unlike in StopAll.
        s->scheduler().Stop(id);
    }
}

void Component::StopAllCoroutines() {
    if (Scene* s = scene()) {
        s->scheduler().StopAll(instanceId());
    }
}

void Component::InvokeKeyed(const Notification::Key& key, float delay, std::function<void()> call) {
    if (Scene* s = scene()) {
        s->scheduler().Invoke(instanceId(), key, delay, std::move(call));
    }
}

bool Component::IsInvokingKeyed(const Notification::Key& key) const {
    const Scene* s = scene();
    return s != nullptr && const_cast<Scene*>(s)->scheduler().IsInvoking(instanceId(), key);
}

void Component::CancelInvokeKeyed(const Notification::Key& key) {
    if (Scene* s = scene()) {
        s->scheduler().CancelInvoke(instanceId(), key);
    }
}

}  // namespace engine
