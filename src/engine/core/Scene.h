#pragma once
// The scene: the top-level objects, the frame loop, the update list, the end-of-frame
// destroy queue, routines, the clock, the random generator and the scene services.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/routine/Scheduler.h"

namespace engine {

class Platform;

/// A per-scene subsystem (event system, cameras, audio, canvases) reached by type.
class SceneService {
public:
    virtual ~SceneService() = default;
    /// Before the Start and Update calls of a frame (input is routed here).
    virtual void PreUpdate() {}
    /// After routines, before the destroy queue (cameras follow here).
    virtual void LateUpdate() {}
};

class Scene {
public:
    explicit Scene(std::uint64_t seed = 0);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // --- objects ---------------------------------------------------------------------
    /// A new object at the top of the scene, or under `parent`.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    /// Moves a tree built outside the scene into it (at the top, or under `parent`) and
    /// wakes its components, in tree order.
    GameObject& Adopt(std::unique_ptr<GameObject> tree, GameObject* parent = nullptr);
    /// Deep copy of `original` (any tree, in or out of a scene) under `parent`, with
    /// references inside the original pointing into the copy.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr,
                            bool worldPositionStays = false);
    /// Destroyed at the end of the frame (the object stays usable until then).
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    /// Destroyed now: every reference to it reads as none on return.
    void DestroyImmediate(GameObject& object);
    /// Destroys every object now, with their callbacks, as the scene's end would; the
    /// services, the clock and the random generator stay.
    void DestroyAllObjects();
    /// Runs `call` once at the end of this frame (after the destroy queue), when nothing of
    /// the scene is on the stack: the place to tear the scene down and build it again.
    void AtEndOfFrame(std::function<void()> call);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    /// Finds an object by a path from the top of the scene ("Canvas/SensingButton").
    GameObject* Find(std::string_view path) const;

    // --- frame -----------------------------------------------------------------------
    /// Runs one frame of `deltaTime` seconds.
    void Step(float deltaTime);
    const Clock& clock() const { return clock_; }
    double time() const { return clock_.time; }
    float deltaTime() const { return clock_.deltaTime; }
    std::uint64_t frameCount() const { return clock_.frameCount; }

    Scheduler& scheduler() { return scheduler_; }
    Random& random() { return random_; }

    Platform* platform() const { return platform_; }
    void SetPlatform(Platform* platform) { platform_ = platform; }

    /// The service of type T, made on first use with `T(Scene&)`.
    template <class T>
    T& Service() {
        const void* key = TypeKey<T>();
        for (auto& [k, service] : services_) {
            if (k == key) {
                return static_cast<T&>(*service);
            }
        }
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        services_.emplace_back(key, std::move(made));
        return ref;
    }
    template <class T>
    T* FindService() const {
        const void* key = TypeKey<T>();
        for (const auto& [k, service] : services_) {
            if (k == key) {
                return static_cast<T*>(service.get());
            }
        }
        return nullptr;
    }

    /// True while the scene is being destroyed: callbacks should not start new work.
    bool tearingDown() const { return tearingDown_; }

    /// Components registered for Update right now (for tests and benchmarks).
    std::size_t updatingCount() const;

private:
    friend class GameObject;
    friend class Component;

    template <class T>
    static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }

    // Lifecycle plumbing, called by GameObject and Component.
    void ActivateTree(GameObject& object);
    void MarkInactive(GameObject& object);
    void DeactivateTree(GameObject& object);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void OnComponentAdded(Component& c);
    void RegisterUpdate(Component& c);
    void UnregisterUpdate(Component& c);
    void DestroyTreeCallbacks(GameObject& object);
    void DestroyComponentNow(Component& c);
    void FlushDestroyQueue();
    void RunStarts();
    void RunUpdates();
    void CloneInto(const GameObject& from, GameObject& to, CloneMap& map,
                   std::vector<Component*>& made);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> updates_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<std::pair<const void*, std::unique_ptr<SceneService>>> services_;
    Clock clock_;
    Scheduler scheduler_;
    Random random_;
    Platform* platform_ = nullptr;
    bool updating_ = false;
    bool tearingDown_ = false;
    bool updatesHaveHoles_ = false;
    std::vector<std::function<void()>> endOfFrame_;
    CloneMap cloneScratch_;
    std::vector<Component*> clonedScratch_;
};

}  // namespace engine
