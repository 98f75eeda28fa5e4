#pragma once
// Puts a list of world drawables in draw order: sortingOrder ascending, ties in hierarchy
// order (depth first, parents before children, then component order), the order a walk of
// the scene would meet them in. Sibling indices are cached across frames and checked
// before use, so an unchanged hierarchy costs no search.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

class DrawSort {
public:
    explicit DrawSort(Scene& scene) : scene_(scene) {}

    /// `T` is a component with a `sortingOrder`.
    template <class T>
    void Sort(std::vector<const T*>& list) {
        Begin();
        for (const T* item : list) {
            Add(*item, item->sortingOrder);
        }
        Order();
        sorted_.clear();
        for (std::size_t i : order_) {
            sorted_.push_back(list[i]);
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i] = static_cast<const T*>(sorted_[i]);
        }
    }

private:
    void Begin();
    void Add(const Component& item, int sortingOrder);
    void Order();
    /// Index of `object` among its siblings (or the scene's roots).
    int SiblingIndex(const GameObject& object);

    Scene& scene_;
    std::unordered_map<const GameObject*, int> siblingCache_;
    // Hierarchy paths (sibling indices from the top) of the list, one span each.
    std::vector<int> pathPool_;
    std::vector<std::pair<std::size_t, std::size_t>> pathSpans_;
    std::vector<int> sortingOrders_;
    std::vector<std::size_t> order_;
    std::vector<const Component*> sorted_;
};

}  // namespace engine
