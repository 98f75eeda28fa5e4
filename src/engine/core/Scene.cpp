/*
 * Drives object lifecycles and the frame loop. Objects enter through Adopt, which wakes the active
 * part of a tree; enabling a component puts it on the update list if it wants updates and queues
 * its Start for a later RunStarts. Step is the only driver of starts, updates and queued
 * destruction. Callbacks may create, destroy or toggle objects in the middle of a pass, so loops
 * go by index, queues are swapped out before they are walked, and queued targets are held as Refs
 * that read as none once gone.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

// clock_ is declared before scheduler_ and so is already built when it is passed here; keep that
// order.
Scene::Scene(std::uint64_t seed) : scheduler_(clock_), random_(seed) {}

Scene::~Scene() {
    // Calls still waiting are dropped, not run.
    endOfFrame_.clear();
    // Objects go first, with their callbacks, while the services they talk to still exist.
    DestroyAllObjects();
    // DestroyAllObjects puts back the value it found, so the flag is set again for the services'
    // destructors.
    tearingDown_ = true;
    services_.clear();
}

void Scene::DestroyAllObjects() {
    const bool wasTearingDown = tearingDown_;
    tearingDown_ = true;
    // An index loop: a callback may still create objects, which go the same way.
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        // The reference holds even if a callback grows roots_, since the vector stores pointers
        // and the object itself does not move.
        GameObject& root = *roots_[i];
        if (root.activeInHierarchy_) {
            DeactivateTree(root);
        }
        DestroyTreeCallbacks(root);
    }
    // This pass frees no root until the callbacks of all of them have run.
    roots_.clear();
    pendingStarts_.clear();
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    tearingDown_ = wasTearingDown;
}

void Scene::AtEndOfFrame(std::function<void()> call) {
    endOfFrame_.push_back(std::move(call));
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    return Adopt(GameObject::CreateDetached(std::move(name)), parent);
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> tree, GameObject* parent) {
    GameObject& ref = *tree;
    if (parent != nullptr) {
        parent->AdoptChild(std::move(tree), parent->children_.size());
    } else {
        ref.parent_ = nullptr;
        roots_.push_back(std::move(tree));
    }
    // Must come before activation, because Awake and OnEnable run inside ActivateTree.
    ref.SetSceneRecursive(this);
    ref.InvalidateTransformTree();
    // Start from "all inactive"; activation then walks the active part and wakes it.
    MarkInactive(ref);
    if (ref.activeSelf_ && (parent == nullptr || parent->activeInHierarchy_)) {
        ActivateTree(ref);
    }
    return ref;
}

void Scene::MarkInactive(GameObject& object) {
    object.activeInHierarchy_ = false;
    for (auto& child : object.children_) {
        MarkInactive(*child);
    }
}

// Copies an object, then its children depth first, noting in the map which copy stands for which
// original. References are not fixed here, since a component may point at something not copied
// yet; Instantiate remaps them once the whole tree exists.
void Scene::CloneInto(const GameObject& from, GameObject& to, CloneMap& map,
                      std::vector<Component*>& made) {
    map.Add(from.instanceId(), &to);
    to.activeSelf_ = from.activeSelf_;
    to.transform_.localPosition_ = from.transform_.localPosition_;
    to.transform_.euler_ = from.transform_.euler_;
    to.transform_.localScale_ = from.transform_.localScale_;
    to.components_.reserve(from.components_.size());
    for (const auto& c : from.components_) {
        std::unique_ptr<Component> copy = c->CloneComponent();
        copy->gameObject_ = &to;
        map.Add(c->instanceId(), copy.get());
        made.push_back(copy.get());
        to.components_.push_back(std::move(copy));
    }
    to.children_.reserve(from.children_.size());
    for (const auto& child : from.children_) {
        auto copy = std::make_unique<GameObject>(child->name_);
        copy->parent_ = &to;
        GameObject& ref = *copy;
        to.children_.push_back(std::move(copy));
        CloneInto(*child, ref, map, made);
    }
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent,
                               bool worldPositionStays) {
    // Read before Adopt, whose callbacks could move the original.
    const Vector3 world = original.transform().position();
    // Scratch lists are reused so a clone allocates only what it keeps.
    CloneMap& map = cloneScratch_;
    std::vector<Component*>& made = clonedScratch_;
    map.Clear();
    made.clear();
    auto copy = std::make_unique<GameObject>(original.name_);
    CloneInto(original, *copy, map, made);
    for (Component* c : made) {
        c->RemapReferences(map);
    }
    // The scratch lists are finished with before Adopt, as an Awake in the copy may call
    // Instantiate again and refill them.
    map.Clear();
    made.clear();
    GameObject& ref = Adopt(std::move(copy), parent);
    if (worldPositionStays) {
        // Applied after waking, so Awake and OnEnable still see the copied local position.
        ref.transform().SetPosition(world);
    }
    return ref;
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyQueued_) {
        return;
    }
    // The flag keeps an object destroyed twice in a frame from being queued twice.
    object.destroyQueued_ = true;
    destroyQueue_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component.destroyQueued_) {
        return;
    }
    component.destroyQueued_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

void Scene::DestroyImmediate(GameObject& object) {
    if (object.activeInHierarchy_ && object.scene_ == this) {
        DeactivateTree(object);
    }
    DestroyTreeCallbacks(object);
    // Detaching hands over ownership, and the reset frees the object with its subtree; the
    // caller's reference is dead from then on.
    std::unique_ptr<GameObject> owned = object.DetachFromParent();
    owned.reset();
}

GameObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // For "Canvas/Panel/Button" the root is looked up as "Canvas" and searches for "Panel/Button"
    // itself. Without a slash, substr(0, npos) is the whole path.
    GameObject* root = FindAmong(roots_, path.substr(0, slash));
    if (root == nullptr || slash == std::string_view::npos) {
        return root;
    }
    return root->Find(path.substr(slash + 1));
}

void Scene::Step(float deltaTime) {
    clock_.Advance(deltaTime);
    // Going by index allows a PreUpdate to create a service, which grows the list; the new one is
    // reached in the same pass.
    for (std::size_t i = 0; i < services_.size(); ++i) {
        services_[i].second->PreUpdate();
    }
    RunStarts();
    RunUpdates();
    scheduler_.Tick();
    for (std::size_t i = 0; i < services_.size(); ++i) {
        services_[i].second->LateUpdate();
    }
    FlushDestroyQueue();
    // Calls queued by these calls wait for the next frame.
    std::vector<std::function<void()>> calls;
    calls.swap(endOfFrame_);
    for (auto& call : calls) {
        call();
    }
}

std::size_t Scene::updatingCount() const {
    // Slots emptied during an update pass stay null until it ends, so they are left out.
    return static_cast<std::size_t>(std::count_if(updates_.begin(), updates_.end(),
                                                  [](const Component* c) { return c != nullptr; }));
}

void Scene::ActivateTree(GameObject& object) {
    // Set before any callback runs, so that finding it false later means a callback switched the
    // object off.
    object.activeInHierarchy_ = true;
    // Index loops: callbacks may add components or children as they run.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!object.activeInHierarchy_) {
            return;  // a callback switched the object off again
        }
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        // Read after Awake, which may have disabled the component or already enabled it. A
        // disabled component is woken but gets no OnEnable.
        if (c.enabled_ && !c.isEnabledLive_ && object.activeInHierarchy_) {
            EnableComponent(c);
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        if (!object.activeInHierarchy_) {
            return;  // a child's callback switched this object off
        }
        GameObject& child = *object.children_[i];
        if (child.activeSelf_ && !child.activeInHierarchy_) {
            ActivateTree(child);
        } else if (!child.activeSelf_) {
            child.RefreshActiveInHierarchy();
        }
    }
}

void Scene::DeactivateTree(GameObject& object) {
    object.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (object.activeInHierarchy_) {
            return;  // a callback switched the object back on, which woke the rest
        }
        Component& c = *object.components_[i];
        if (c.isEnabledLive_) {
            DisableComponent(c);
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        if (object.activeInHierarchy_) {
            return;
        }
        GameObject& child = *object.children_[i];
        if (child.activeInHierarchy_) {
            DeactivateTree(child);
        }
    }
}

void Scene::OnComponentAdded(Component& c) {
    // Awake runs at once even on an inactive object; only OnEnable depends on the object being
    // active.
    c.awoken_ = true;
    c.Awake();
    if (c.enabled_ && !c.isEnabledLive_ && c.gameObject_->activeInHierarchy_) {
        EnableComponent(c);
    }
}

void Scene::EnableComponent(Component& c) {
    // All bookkeeping comes before OnEnable, so a callback that disables the component again
    // leaves DisableComponent a complete state to undo.
    c.isEnabledLive_ = true;
    if (c.wantsUpdate_) {
        RegisterUpdate(c);
    }
    // Start runs once in a component's life, and startQueued_ stops one that is toggled off and on
    // from being queued twice.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStarts_.emplace_back(&c);
    }
    c.OnEnable();
}

void Scene::DisableComponent(Component& c) {
    c.isEnabledLive_ = false;
    UnregisterUpdate(c);
    c.OnDisable();
}

void Scene::RegisterUpdate(Component& c) {
    if (c.updateSlot_ >= 0) {
        return;
    }
    // updateSlot_ is the component's index in updates_, and negative while it is not listed.
    c.updateSlot_ = static_cast<int>(updates_.size());
    updates_.push_back(&c);
}

void Scene::UnregisterUpdate(Component& c) {
    if (c.updateSlot_ < 0) {
        return;
    }
    const auto slot = static_cast<std::size_t>(c.updateSlot_);
    c.updateSlot_ = -1;
    // RunUpdates is walking the list by index, so entries must not move now.
    if (updating_) {
        updates_[slot] = nullptr;  // compacted after the update pass
        updatesHaveHoles_ = true;
        return;
    }
    // The last entry fills the gap: taking B out of [A, B, C, D] leaves [A, D, C], with D's slot
    // now 1. Update order can therefore change. When c is itself the last, its slot must stay -1.
    Component* last = updates_.back();
    updates_[slot] = last;
    if (last != nullptr && last != &c) {
        last->updateSlot_ = static_cast<int>(slot);
    }
    updates_.pop_back();
}

void Scene::DestroyTreeCallbacks(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // Only woken components get OnDestroy, and clearing the flag first means a second walk
        // over the tree does not repeat it.
        if (c.awoken_) {
            c.awoken_ = false;
            c.OnDestroy();
        }
        scheduler_.StopAll(c.instanceId());
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        DestroyTreeCallbacks(*object.children_[i]);
    }
}

void Scene::DestroyComponentNow(Component& c) {
    if (c.isEnabledLive_) {
        DisableComponent(c);
    }
    if (c.awoken_) {
        c.awoken_ = false;
        c.OnDestroy();
    }
    scheduler_.StopAll(c.instanceId());
    auto& list = c.gameObject_->components_;
    // This frees the component, so it comes last.
    std::erase_if(list, [&c](const auto& p) { return p.get() == &c; });
}

void Scene::FlushDestroyQueue() {
    // Destroy callbacks may queue more: keep going until the queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(componentDestroyQueue_);
        for (auto& ref : components) {
            if (Component* c = ref.Get()) {
                DestroyComponentNow(*c);
            }
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyQueue_);
        for (auto& ref : objects) {
            // None if an earlier entry took it along: with a parent and then its child queued,
            // destroying the parent frees both.
            if (GameObject* o = ref.Get()) {
                DestroyImmediate(*o);
            }
        }
    }
}

void Scene::RunStarts() {
    if (pendingStarts_.empty()) {
        return;
    }
    std::vector<Ref<Component>> starting;
    // Components enabled by a Start call land in the emptied queue and wait for the next frame.
    starting.swap(pendingStarts_);
    for (auto& ref : starting) {
        Component* c = ref.Get();
        if (c == nullptr) {
            continue;
        }
        // Cleared even when Start is skipped, so that enabling the component later queues it
        // again.
        c->startQueued_ = false;
        if (!c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
}

void Scene::RunUpdates() {
    updating_ = true;
    // The size is read afresh each turn: a started component that is re-enabled during the pass
    // joins the end and is still reached.
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        Component* c = updates_[i];
        if (c != nullptr && c->started_) {
            c->Update();
        }
    }
    updating_ = false;
    if (updatesHaveHoles_) {
        updatesHaveHoles_ = false;
        // Unlike the swap in UnregisterUpdate this keeps the order, so later slots shift: [A,
        // null, C] becomes [A, C], and C goes from slot 2 to 1.
        std::erase(updates_, nullptr);
        for (std::size_t i = 0; i < updates_.size(); ++i) {
            updates_[i]->updateSlot_ = static_cast<int>(i);
        }
    }
}

}  // namespace engine
