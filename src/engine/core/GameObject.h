#pragma once
// A scene object: a name, a transform, ordered children it owns and components it owns.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    /// A tree outside every scene: a template to clone, or a scene being built.
    static std::unique_ptr<GameObject> CreateDetached(std::string name) {
        return std::make_unique<GameObject>(std::move(name));
    }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene* scene() const { return scene_; }

    // --- hierarchy -------------------------------------------------------------------
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t i) const {
        return i < children_.size() ? children_[i].get() : nullptr;
    }
    /// Makes a new, active child at the end of the children.
    GameObject& AddChild(std::string name);
    /// Moves this object under `newParent` (nullptr: the top of its scene). With
    /// `worldPositionStays` the world position is kept, else the local one.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int siblingIndex() const;
    void SetAsLastSibling();
    void SetSiblingIndex(std::size_t index);
    /// Finds a descendant by a path of names ("Effect/Move"); "Name[k]" picks the k-th
    /// child of that name. Inactive children count. nullptr when nothing matches.
    GameObject* Find(std::string_view path) const;
    /// The path of names from the top of the tree, "Canvas/Panel[1]/Slot" style.
    std::string Path() const;
    bool IsDescendantOf(const GameObject& ancestor) const;

    // --- activity --------------------------------------------------------------------
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- transform -------------------------------------------------------------------
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // --- components ------------------------------------------------------------------
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    /// This object or the first descendant (depth first, in child order) with a T.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && scene_ != nullptr) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& c : children_) {
            if (!includeInactive && !c->activeSelf_) {
                continue;
            }
            if (T* found = c->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        if (!includeInactive && !activeSelf_) {
            return;
        }
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) {
                out.push_back(typed);
            }
        }
        for (const auto& c : children_) {
            c->GetComponentsInChildren(out, includeInactive);
        }
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Component;

    void AttachComponent(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> DetachFromParent();
    void AdoptChild(std::unique_ptr<GameObject> child, std::size_t index);
    void SetSceneRecursive(Scene* scene);
    void RefreshActiveInHierarchy();
    void InvalidateTransformTree();

    std::string name_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
};

/// The object of `list` named by one path segment ("Name" or "Name[k]"), or nullptr.
GameObject* FindAmong(const std::vector<std::unique_ptr<GameObject>>& list,
                      std::string_view segment);

}  // namespace engine
