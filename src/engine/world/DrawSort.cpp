/*
 * Gives each drawable a path of integers, from the root of its hierarchy down to the component,
 * and compares the paths where sortingOrder is equal. The calls must run as Begin, one Add per
 * item, then Order, which leaves the sorted item indices in order_. All paths lie in one pool,
 * each found by its start and length, and the buffers are reused from one sort to the next.
 */
#include "engine/world/DrawSort.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// A cache this large has outlived most of the objects in it.
constexpr std::size_t kSiblingCacheLimit = 1u << 16;

}  // namespace

// The per-sort lists must all be emptied together, since an item's index is its position in each
// of them. The sibling cache is meant to survive, and goes only when it grows past the limit.
void DrawSort::Begin() {
    if (siblingCache_.size() > kSiblingCacheLimit) {
        siblingCache_.clear();
    }
    pathPool_.clear();
    pathSpans_.clear();
    sortingOrders_.clear();
    order_.clear();
}

int DrawSort::SiblingIndex(const GameObject& object) {
    const GameObject* parent = object.parent();
    const auto& list = parent != nullptr ? parent->children() : scene_.roots();
    const auto cached = siblingCache_.find(&object);
    if (cached != siblingCache_.end()) {
        const auto index = static_cast<std::size_t>(cached->second);
        // A cached index counts only if that place still holds this very object. After a reorder,
        // a change of parent or a reused address the check fails, and the search below replaces
        // the entry.
        if (index < list.size() && list[index].get() == &object) {
            return cached->second;
        }
    }
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&object](const auto& p) { return p.get() == &object; });
    const int index = static_cast<int>(it - list.begin());
    siblingCache_[&object] = index;
    return index;
}

void DrawSort::Add(const Component& item, int sortingOrder) {
    order_.push_back(sortingOrders_.size());
    sortingOrders_.push_back(sortingOrder);
    const std::size_t start = pathPool_.size();
    // Built from the end: the component's place on its object, then a -1 that puts the
    // object's own components before those of its children, then the sibling indices upwards.
    const auto& components = item.gameObject().components();
    const auto own = std::find_if(components.begin(), components.end(),
                                  [&item](const auto& c) { return c.get() == &item; });
    pathPool_.push_back(static_cast<int>(own - components.begin()));
    pathPool_.push_back(-1);
    for (const GameObject* o = &item.gameObject(); o != nullptr; o = o->parent()) {
        pathPool_.push_back(SiblingIndex(*o));
    }
    // For component 1 on the third child of the first root, the pushes are 1, -1, 2, 0, which
    // reverse to 0, 2, -1, 1. A component on that object's first child has 0, 2, 0, -1 and so on,
    // and sorts later because -1 is below any sibling index.
    std::reverse(pathPool_.begin() + static_cast<std::ptrdiff_t>(start), pathPool_.end());
    pathSpans_.emplace_back(start, pathPool_.size() - start);
}

void DrawSort::Order() {
    const auto pathBegin = [this](std::size_t i) {
        return pathPool_.begin() + static_cast<std::ptrdiff_t>(pathSpans_[i].first);
    };
    const auto pathEnd = [this, &pathBegin](std::size_t i) {
        return pathBegin(i) + static_cast<std::ptrdiff_t>(pathSpans_[i].second);
    };
    std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
        if (sortingOrders_[a] != sortingOrders_[b]) {
            return sortingOrders_[a] < sortingOrders_[b];
        }
        // Different components have different paths, so the result is fixed although std::sort is
        // not stable.
        return std::lexicographical_compare(pathBegin(a), pathEnd(a), pathBegin(b), pathEnd(b));
    });
}

}  // namespace engine
