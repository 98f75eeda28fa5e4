#pragma once
// A weak reference to an object or component: reads as none once its target is gone.

#include <cstddef>

#include "engine/base/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), id_(target ? target->instanceId() : InstanceId{}) {}

    /// The target, or nullptr when it was destroyed or never set.
    T* Get() const { return (id_ && ObjectDB::IsAlive(id_)) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    InstanceId id() const { return id_; }
    void Reset() { *this = Ref(); }

    /// Same target (both none counts as equal).
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* ptr_ = nullptr;
    InstanceId id_;
};

}  // namespace engine
