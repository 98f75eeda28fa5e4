#pragma once
// A component adds behaviour to a scene object. Callbacks, in the order they come:
//
//   Awake        once, the first time the object is active in a scene
//   OnEnable     after Awake, and whenever the component or its object is switched on
//   Start        once, before the component's first Update (at the start of the next frame)
//   Update       every frame while the object is active and the component enabled
//   OnDisable    whenever it is switched off, and before OnDestroy
//   OnDestroy    once, when the object or the component is destroyed
//
// Within a frame: pointer input, then Start calls, then Update calls, then routines and
// delayed calls, then late services (cameras), then the end-of-frame destroy queue.

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/Notification.h"
#include "engine/base/Object.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class CloneMap;
class Scene;

class Component : public Object {
public:
    Component() = default;
    // A copy keeps configured fields (made by cloning a template) but no runtime state.
    Component(const Component& other)
        : Object(other), enabled_(other.enabled_), wantsUpdate_(other.wantsUpdate_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return gameObject_->transform(); }
    Scene* scene() const { return gameObject_ ? gameObject_->scene() : nullptr; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const {
        return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
    }

    // --- routines and delayed calls (owned by this component) -------------------------
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();
    template <class C>
    void Invoke(void (C::*method)(), float delaySeconds) {
        C* self = static_cast<C*>(this);
        InvokeKeyed(Notification::MakeKey(self, method), delaySeconds,
                    [self, method] { (self->*method)(); });
    }
    template <class C>
    bool IsInvoking(void (C::*method)()) const {
        return IsInvokingKeyed(Notification::MakeKey(static_cast<const C*>(this), method));
    }
    template <class C>
    void CancelInvoke(void (C::*method)()) {
        CancelInvokeKeyed(Notification::MakeKey(static_cast<const C*>(this), method));
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Points references into the template at the clone's own objects.
    virtual void RemapReferences(const CloneMap&) {}
    /// Components that override Update set this in their constructor, so that objects
    /// without per-frame work cost nothing per frame.
    void SetWantsUpdate(bool wants) { wantsUpdate_ = wants; }

private:
    friend class GameObject;
    friend class Scene;
    template <class, class>
    friend class Clonable;

    virtual std::unique_ptr<Component> CloneComponent() const = 0;

    void InvokeKeyed(const Notification::Key& key, float delay, std::function<void()> call);
    bool IsInvokingKeyed(const Notification::Key& key) const;
    void CancelInvokeKeyed(const Notification::Key& key);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool wantsUpdate_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool isEnabledLive_ = false;  // OnEnable ran and OnDisable has not since
    bool destroyQueued_ = false;
    int updateSlot_ = -1;
};

/// Gives a component class its clone: `class Sprite : public Clonable<Sprite> {...}`,
/// or `Clonable<Derived, Base>` below another component class.
template <class Derived, class Base = Component>
class Clonable : public Base {
public:
    using Base::Base;

private:
    std::unique_ptr<Component> CloneComponent() const override {
        static_assert(std::is_copy_constructible_v<Derived>, "components are cloned by copy");
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

/// Maps objects and components of a template to their counterparts in a clone.
class CloneMap {
public:
    template <class T>
    void Remap(Ref<T>& ref) const {
        if (Object* mapped = Find(ref.id())) {
            ref = Ref<T>(dynamic_cast<T*>(mapped));
        }
    }
    void Add(InstanceId from, Object* to) { pairs_.push_back({from, to}); }
    Object* Find(InstanceId from) const {
        if (!from) {
            return nullptr;
        }
        for (const auto& p : pairs_) {
            if (p.first == from) {
                return p.second;
            }
        }
        return nullptr;
    }
    void Clear() { pairs_.clear(); }

private:
    std::vector<std::pair<InstanceId, Object*>> pairs_;
};

}  // namespace engine
