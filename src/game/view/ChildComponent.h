#pragma once
// Finding the components a view binds by the fixed child paths of its template.

#include <string_view>

#include "engine/core/GameObject.h"

namespace game {

/// The T on the descendant of `root` at `path` ("Effect/Move"), or null when the path or
/// the component is missing.
template <class T>
T* ChildComponent(const engine::GameObject& root, std::string_view path) {
    const engine::GameObject* child = root.Find(path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

}  // namespace game
