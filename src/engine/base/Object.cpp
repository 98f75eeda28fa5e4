/*
 * Hands each registered object a slot index and a generation, and turns such an id back into a
 * pointer only while both still match. Unregister empties the slot, raises its generation and puts
 * the index on the free list, from which Register takes the latest one first.
 */
#include "engine/base/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Registry {
    // Slot 0 stands for "none" and is never handed out.
    std::vector<Slot> slots = std::vector<Slot>(1);
    std::vector<std::uint32_t> freeList;
    std::size_t live = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

InstanceId ObjectDB::Register(Object* object) {
    Registry& r = TheRegistry();
    std::uint32_t index;
    if (!r.freeList.empty()) {
        index = r.freeList.back();
        r.freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    r.slots[index].object = object;
    ++r.live;
    return {index, r.slots[index].generation};
}

void ObjectDB::Unregister(InstanceId id) {
    Registry& r = TheRegistry();
    if (id.index == 0 || id.index >= r.slots.size()) {
        return;
    }
    Slot& slot = r.slots[id.index];
    // A second Unregister with the same id stops here, so one index cannot enter the free list
    // twice.
    if (slot.generation != id.generation) {
        return;
    }
    slot.object = nullptr;
    // An object in slot 3 at generation 1 leaves it at 2, so the old id {3, 1} resolves to null
    // even after reuse.
    ++slot.generation;
    r.freeList.push_back(id.index);
    --r.live;
}

Object* ObjectDB::Resolve(InstanceId id) {
    const Registry& r = TheRegistry();
    if (id.index == 0 || id.index >= r.slots.size()) {
        return nullptr;
    }
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t ObjectDB::LiveCount() {
    return TheRegistry().live;
}

}  // namespace engine
