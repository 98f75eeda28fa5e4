#pragma once
// Runtime state of a component that a copy does not inherit: a clone of a template starts
// with a fresh value (unregistered, not playing, visibility unknown).

namespace engine {

template <class T>
struct Uncopied {
    T value{};

    Uncopied() = default;
    explicit Uncopied(T initial) : value(initial) {}
    Uncopied(const Uncopied&) {}
    Uncopied& operator=(const Uncopied&) { return *this; }
};

/// A component's place in a scene service's list (-1: not registered).
struct RegistrySlot {
    int index = -1;
    bool registered() const { return index >= 0; }
};

}  // namespace engine
