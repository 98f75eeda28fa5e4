/*
 * Keeps a tree of named objects in which the parent, or the scene for a top-level object, owns
 * each child through an ordered list. Moving an object takes its owning pointer out of one list
 * and puts it into another, then brings scene, cached transforms and activity up to date in that
 * order. Activity changes go through the scene when there is one; a tree outside every scene just
 * recomputes its flags. Path lookups and Path share one way of counting siblings of equal name.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

struct PathSegment {
    std::string_view name;
    std::size_t index = 0;
    bool valid = true;
};

// "Slot[2]" gives name "Slot" and index 2, and plain "Slot" means index 0. Empty text, "Slot[]"
// and "Slot[x]" are invalid, while "Slot[2" has no closing bracket and is taken whole as a name.
PathSegment ParseSegment(std::string_view segment) {
    PathSegment out{segment, 0, !segment.empty()};
    const std::size_t open = segment.find('[');
    if (open == std::string_view::npos || segment.back() != ']') {
        return out;
    }
    out.name = segment.substr(0, open);
    const std::string_view digits = segment.substr(open + 1, segment.size() - open - 2);
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), out.index);
    out.valid =
        !digits.empty() && result.ec == std::errc() && result.ptr == digits.data() + digits.size();
    return out;
}

}  // namespace

GameObject* FindAmong(const std::vector<std::unique_ptr<GameObject>>& list,
                      std::string_view segment) {
    const PathSegment seg = ParseSegment(segment);
    if (!seg.valid) {
        return nullptr;
    }
    // Counts only siblings with the wanted name, so among Slot, Panel, Slot the segment "Slot[1]"
    // finds the third object.
    std::size_t seen = 0;
    for (const auto& candidate : list) {
        if (candidate->name() == seg.name) {
            if (seen == seg.index) {
                return candidate.get();
            }
            ++seen;
        }
    }
    return nullptr;
}

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Components go before children so that nothing is left pointing at a dead child.
    components_.clear();
    children_.clear();
}

GameObject& GameObject::AddChild(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name));
    GameObject& ref = *child;
    AdoptChild(std::move(child), children_.size());
    ref.scene_ = scene_;
    // A new child is itself active, so its state in the hierarchy equals the parent's. It has no
    // components yet, so the scene needs no activation call.
    ref.activeInHierarchy_ = activeInHierarchy_;
    return ref;
}

// Links the child to its parent and clamps the index to the end of the list. Scene, activity and
// cached transforms are left to the caller.
void GameObject::AdoptChild(std::unique_ptr<GameObject> child, std::size_t index) {
    child->parent_ = this;
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

// Hands ownership of this object to the caller, or returns null when no parent or scene list holds
// it. The scene pointer stays set, because SetParent still needs it to reach the roots.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent_ != nullptr) {
        list = &parent_->children_;
    } else if (scene_ != nullptr) {
        list = &scene_->roots_;
    }
    if (list == nullptr) {
        return nullptr;
    }
    auto it =
        std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
    if (it == list->end()) {
        return nullptr;
    }
    // The pointer is moved out before the erase, which would otherwise destroy this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    list->erase(it);
    parent_ = nullptr;
    return self;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // Moving an object below itself or its own descendant would make a loop of owners cut off from
    // the tree.
    if (newParent == parent_ || newParent == this ||
        (newParent && newParent->IsDescendantOf(*this))) {
        return;
    }
    // Read while the old parent is still linked, since the world position depends on it.
    const Vector3 world = transform_.position();
    bool wasActive = activeInHierarchy_;
    std::unique_ptr<GameObject> self = DetachFromParent();
    if (!self) {
        return;  // a detached root is owned by its creator and cannot move
    }
    if (newParent != nullptr) {
        newParent->AdoptChild(std::move(self), newParent->children_.size());
    } else if (scene_ != nullptr) {
        scene_->roots_.push_back(std::move(self));
    }
    if (newParent != nullptr && newParent->scene_ != scene_) {
        const bool entersScene = scene_ == nullptr;
        SetSceneRecursive(newParent->scene_);
        if (entersScene) {
            // Asleep until now: wake it as an adopted tree is, from "all inactive".
            scene_->MarkInactive(*this);
            wasActive = false;
        }
    }
    // World values cached under the old parent are stale for the whole subtree, so they are marked
    // before the position is set again.
    InvalidateTransformTree();
    if (worldPositionStays) {
        transform_.SetPosition(world);
    }
    // Activity is compared with its state before the move, so going from one active parent to
    // another in the same scene activates and deactivates nothing.
    const bool nowActive = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    if (nowActive != wasActive) {
        if (scene_ != nullptr) {
            nowActive ? scene_->ActivateTree(*this) : scene_->DeactivateTree(*this);
        } else {
            RefreshActiveInHierarchy();
        }
    }
}

int GameObject::siblingIndex() const {
    // With neither parent nor scene the search runs over the object's own children, which cannot
    // contain it, so the result is -1.
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (list == nullptr) {
        return;
    }
    auto it =
        std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
    if (it == list->end()) {
        return;
    }
    std::unique_ptr<GameObject> self = std::move(*it);
    list->erase(it);
    // Clamped after the removal, so the index is the final position: moving A to 2 in A, B, C
    // gives B, C, A.
    index = std::min(index, list->size());
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() {
    // The cast yields the largest size_t, which SetSiblingIndex clamps to the end.
    SetSiblingIndex(static_cast<std::size_t>(-1));
}

// Walks one level per segment, starting among the children, so this object's own name is not part
// of the path. An empty path gives null, as does a leading slash, whose first segment is empty; a
// trailing slash is ignored.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        current = FindAmong(current->children_, segment);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

std::string GameObject::Path() const {
    std::string segment = name_;
    const auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (list != nullptr) {
        std::size_t sameName = 0;
        std::size_t index = 0;
        for (const auto& sibling : *list) {
            if (sibling.get() == this) {
                index = sameName;
            }
            if (sibling->name_ == name_) {
                ++sameName;
            }
        }
        // An index is added only when siblings share the name, and it counts from 0 the way
        // FindAmong does.
        if (sameName > 1) {
            segment += "[" + std::to_string(index) + "]";
        }
    }
    return parent_ ? parent_->Path() + "/" + segment : segment;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    // Starts at the parent, so an object is not its own descendant.
    for (const GameObject* p = parent_; p != nullptr; p = p->parent_) {
        if (p == &ancestor) {
            return true;
        }
    }
    return false;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    const bool nowActive = active && (parent_ == nullptr || parent_->activeInHierarchy_);
    // Under an inactive parent only the object's own flag changes; it takes effect once the parent
    // becomes active.
    if (nowActive == activeInHierarchy_) {
        return;
    }
    if (scene_ != nullptr) {
        nowActive ? scene_->ActivateTree(*this) : scene_->DeactivateTree(*this);
    } else {
        RefreshActiveInHierarchy();
    }
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner is set before the scene hears of the component, whose scene() and transform() go
    // through it.
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    if (scene_ != nullptr && activeInHierarchy_) {
        scene_->OnComponentAdded(c);
    }
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) {
        c->SetSceneRecursive(scene);
    }
}

void GameObject::RefreshActiveInHierarchy() {
    // Set before the children are visited, because each child reads its parent's result.
    activeInHierarchy_ = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    for (auto& c : children_) {
        c->RefreshActiveInHierarchy();
    }
}

void GameObject::InvalidateTransformTree() {
    transform_.worldDirty_ = true;
    for (auto& c : children_) {
        c->InvalidateTransformTree();
    }
}

}  // namespace engine
