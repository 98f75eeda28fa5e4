#pragma once
// Every scene object and component is an Object with an instance id: a slot in one
// registry plus a generation, so a stale id can be recognised once its object is gone.

#include <cstddef>
#include <cstdint>

namespace engine {

struct InstanceId {
    std::uint32_t index = 0;  // 0 is "none"
    std::uint32_t generation = 0;
    constexpr bool operator==(const InstanceId&) const = default;
    constexpr explicit operator bool() const { return index != 0; }
};

class Object;

/// The registry of live objects. One per process, like an engine's object database;
/// only the main thread touches it.
class ObjectDB {
public:
    static InstanceId Register(Object* object);
    static void Unregister(InstanceId id);
    static Object* Resolve(InstanceId id);
    static bool IsAlive(InstanceId id) { return Resolve(id) != nullptr; }
    static std::size_t LiveCount();
};

class Object {
public:
    Object() : id_(ObjectDB::Register(this)) {}
    // A copy is a new object with an id of its own.
    Object(const Object&) : id_(ObjectDB::Register(this)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { ObjectDB::Unregister(id_); }

    InstanceId instanceId() const { return id_; }

private:
    InstanceId id_;
};

}  // namespace engine
