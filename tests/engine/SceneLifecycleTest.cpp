/*
 * Checks when a scene calls its components and what its object tree looks like afterwards.
 * Recorder writes its callbacks into a log, and the tests compare this log after switching,
 * destroying, cloning, adopting or moving objects. Awake, OnEnable and OnDisable run inside the
 * call that causes them, while Start, Update and a delayed destruction wait for Scene::Step, so
 * the place of the steps matters in each test. Hook components change the tree from within
 * callbacks, to test the scene's walks while they are under way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::Scene;

/// Records every callback it receives, tagged with its name.
class Recorder : public engine::Clonable<Recorder> {
public:
    Recorder(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {
        // Asks for a call of Update in each step. Without it `updates` would stay 0 and
        // updatingCount would not count the component.
        SetWantsUpdate(true);
    }
    Ref<GameObject> buddy;  // a reference that clones must remap
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // Called for a clone, with the map from originals to copies. Without it a cloned `buddy` would
    // still point into the template.
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(buddy); }

private:
    void Note(const char* what) { log_->push_back(tag_ + "." + what); }
    // Borrowed from the test. A clone writes to the same log under the same tag as its original.
    std::vector<std::string>* log_;
    std::string tag_;
};

constexpr float kLifecycleStep = 1.0f / 60.0f;

TEST(SceneLifecycle, CallbacksComeInTheDocumentedOrder) {
    std::vector<std::string> log;  // outlives the scene, whose objects write to it
    Scene scene;
    GameObject& go = scene.CreateObject("A");
    go.AddComponent<Recorder>(&log, "a");
    // Both calls come from within AddComponent, since the object is already active. Start waits
    // for the first step.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    scene.Step(kLifecycleStep);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));

    log.clear();
    go.SetActive(false);
    scene.Step(kLifecycleStep);  // inactive: no update
    go.SetActive(true);
    scene.Step(kLifecycleStep);
    // One Update only, from the step after the object came back. Awake and Start belong to a
    // component's first activation and must not be repeated.
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Update"}));

    log.clear();
    scene.Destroy(go);
    EXPECT_TRUE(log.empty()) << "destroy waits for the end of the frame";
    scene.Step(kLifecycleStep);
    // The object still gets its Update in this step, because the removal comes at the step's end.
    // OnDisable precedes OnDestroy.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST(SceneLifecycle, AwakeWaitsUntilTheObjectIsActive) {
    std::vector<std::string> log;  // outlives the scene, whose objects write to it
    Scene scene;
    auto tree = GameObject::CreateDetached("Root");
    GameObject& child = tree->AddChild("Child");
    // The child is switched off before it enters the scene, so adopting the tree must wake the
    // root's component and leave this one asleep.
    child.SetActive(false);
    child.AddComponent<Recorder>(&log, "c");
    tree->AddComponent<Recorder>(&log, "r");
    EXPECT_TRUE(log.empty()) << "a detached tree runs nothing";

    scene.Adopt(std::move(tree));
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    log.clear();
    // Awake was put off, not lost: the first activation brings it together with OnEnable.
    child.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST(SceneLifecycle, DisabledComponentGetsNoUpdateButKeepsItsObjectAlive) {
    std::vector<std::string> log;  // outlives the scene, whose objects write to it
    Scene scene;
    GameObject& go = scene.CreateObject("A");
    auto& rec = go.AddComponent<Recorder>(&log, "a");
    rec.SetEnabled(false);
    scene.Step(kLifecycleStep);
    EXPECT_EQ(rec.updates, 0);
    // A disabled component leaves the update list altogether; it is not merely skipped in the
    // step.
    EXPECT_EQ(scene.updatingCount(), 0u);
    rec.SetEnabled(true);
    scene.Step(kLifecycleStep);
    EXPECT_EQ(rec.updates, 1);
}

TEST(SceneLifecycle, DestroyedObjectReadsAsNone) {
    struct Case {
        const char* name;
        bool immediate;
    };
    for (const Case& c : {Case{"end of frame", false}, Case{"at once", true}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        Scene scene;
        GameObject& parent = scene.CreateObject("P");
        GameObject& child = parent.AddChild("C");
        // References are taken to the object, its child and a component of the child, although
        // only the parent is destroyed: all three have to read as none afterwards.
        Ref<GameObject> parentRef(&parent);
        Ref<GameObject> childRef(&child);
        Ref<Recorder> compRef(&child.AddComponent<Recorder>(&log, "c"));
        if (c.immediate) {
            scene.DestroyImmediate(parent);
        } else {
            scene.Destroy(parent);
            // Up to the next step a reference still counts as valid, so code holding one may use
            // the object for the rest of the frame.
            EXPECT_TRUE(parentRef) << "still there until the frame ends";
            EXPECT_TRUE(compRef);
            scene.Step(kLifecycleStep);
        }
        EXPECT_FALSE(parentRef);
        EXPECT_FALSE(childRef);
        EXPECT_FALSE(compRef);
        EXPECT_EQ(compRef.Get(), nullptr);
        EXPECT_TRUE(scene.roots().empty());
    }
}

TEST(SceneLifecycle, CloneRemapsInternalReferencesAndKeepsOuterOnes) {
    std::vector<std::string> log;  // outlives the scene, whose objects write to it
    Scene scene;
    GameObject& outside = scene.CreateObject("Outside");
    auto tmpl = GameObject::CreateDetached("Card");
    GameObject& effect = tmpl->AddChild("Effect");
    GameObject& move = effect.AddChild("Move");
    move.transform().SetLocalPosition({1, 2, 3});
    auto& inner = tmpl->AddComponent<Recorder>(&log, "inner");
    // Points inside the tree that is cloned, so the copy has to point to its own Move. The `outer`
    // reference below leads out of the tree and has to stay as it is.
    inner.buddy = &move;
    auto& outer = effect.AddComponent<Recorder>(&log, "outer");
    outer.buddy = &outside;

    GameObject& clone = scene.Instantiate(*tmpl, &outside);
    GameObject* cloneMove = clone.Find("Effect/Move");
    // A null here would crash the lines below, hence ASSERT and not EXPECT.
    ASSERT_NE(cloneMove, nullptr);
    EXPECT_NE(cloneMove, &move);
    EXPECT_EQ(cloneMove->transform().localPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(clone.GetComponent<Recorder>()->buddy.Get(), cloneMove);
    EXPECT_EQ(clone.Find("Effect")->GetComponent<Recorder>()->buddy.Get(), &outside);
    EXPECT_EQ(clone.parent(), &outside);
    // The template stays untouched and asleep.
    EXPECT_EQ(inner.buddy.Get(), &move);
    // One pair per clone and none from the template: template and clone share log and tags, so a
    // woken template would show up as extra entries. The root's component wakes before the
    // child's.
    EXPECT_EQ(log, (std::vector<std::string>{"inner.Awake", "inner.OnEnable", "outer.Awake",
                                             "outer.OnEnable"}));
}

TEST(SceneLifecycle, FindByPathWithIndexesAndMisses) {
    Scene scene;
    GameObject& canvas = scene.CreateObject("Canvas");
    // Two siblings share a name, so only an index can tell them apart. Without an index a path
    // means the first one.
    GameObject& a = canvas.AddChild("Slot");
    GameObject& b = canvas.AddChild("Slot");
    GameObject& deep = b.AddChild("Front");
    // Find has to reach inactive objects too.
    deep.SetActive(false);
    struct Case {
        const char* path;
        GameObject* expected;
    };
    const Case cases[] = {
        {"Canvas", &canvas},
        {"Canvas/Slot", &a},
        {"Canvas/Slot[0]", &a},
        {"Canvas/Slot[1]", &b},
        {"Canvas/Slot[1]/Front", &deep},
        {"Canvas/Slot[2]", nullptr},
        {"Canvas/Nope", nullptr},
        {"Canvas/Slot[x]", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scene.Find(c.path), c.expected) << c.path;
    }
    // The index is written only where the name alone would lead to another sibling. "Canvas" and
    // "Front" get none, and the path leads back to the same object.
    EXPECT_EQ(deep.Path(), "Canvas/Slot[1]/Front");
    EXPECT_EQ(scene.Find(deep.Path()), &deep);
}

TEST(SceneLifecycle, SiblingOrderAndReparenting) {
    Scene scene;
    GameObject& root = scene.CreateObject("Root");
    root.transform().SetLocalPosition({10, 0, 0});
    GameObject& a = root.AddChild("A");
    GameObject& b = root.AddChild("B");
    GameObject& other = scene.CreateObject("Other");
    other.transform().SetLocalPosition({0, 5, 0});
    a.transform().SetLocalPosition({1, 1, 0});

    // The order of children is now B, A, and the indexes of both have changed.
    a.SetAsLastSibling();
    EXPECT_EQ(root.child(0), &b);
    EXPECT_EQ(root.child(1), &a);

    a.SetParent(&other, true);  // keeps its world place
    EXPECT_EQ(a.transform().position(), (engine::Vector3{11, 1, 0}));
    // World place minus the new parent's place: (11, 1, 0) - (0, 5, 0) = (11, -4, 0).
    EXPECT_EQ(a.transform().localPosition(), (engine::Vector3{11, -4, 0}));
    b.SetParent(&other, false);  // keeps its local place
    // B's local place is still zero, so it jumps to where Other stands.
    EXPECT_EQ(b.transform().position(), (engine::Vector3{0, 5, 0}));
    EXPECT_EQ(root.childCount(), 0u);
    EXPECT_EQ(other.childCount(), 2u);
}

TEST(SceneLifecycle, InactiveObjectsCostNothingPerFrame) {
    std::vector<std::string> log;  // outlives the scene, whose objects write to it
    Scene scene;
    GameObject& holder = scene.CreateObject("Holder");
    for (int i = 0; i < 100; ++i) {
        GameObject& go = holder.AddChild("Card");
        go.AddComponent<Recorder>(&log, "x");
        // Of the 100 cards only the first three stay on, so a count of 3 means that the other 97
        // are not even in the list.
        go.SetActive(i < 3);
    }
    EXPECT_EQ(scene.updatingCount(), 3u);
    holder.SetActive(false);
    EXPECT_EQ(scene.updatingCount(), 0u);
    // Switching the holder on again must bring back the same three. The cards switched off by
    // themselves stay off.
    holder.SetActive(true);
    EXPECT_EQ(scene.updatingCount(), 3u);
}

}  // namespace

namespace {

TEST(SceneLifecycle, ClonesKeepTheirPerFrameUpdate) {
    std::vector<std::string> log;
    engine::Scene scene;
    auto tmpl = engine::GameObject::CreateDetached("T");
    // The wish for updates is set on the original, so the copy has to carry it over to be updated.
    tmpl->AddComponent<Recorder>(&log, "t");
    engine::GameObject& clone = scene.Instantiate(*tmpl);
    scene.Step(kLifecycleStep);
    EXPECT_EQ(clone.GetComponent<Recorder>()->updates, 1);
    // One, not two: the detached template is not in the scene's list.
    EXPECT_EQ(scene.updatingCount(), 1u);
}

}  // namespace

namespace {

/// Runs a hook from OnEnable, to switch things while the scene walks its lists.
class OnEnableHook : public engine::Clonable<OnEnableHook> {
public:
    explicit OnEnableHook(std::function<void()> hook) : hook_(std::move(hook)) {}

protected:
    void OnEnable() override { hook_(); }

private:
    std::function<void()> hook_;
};

TEST(SceneLifecycle, ChildSwitchingItsParentOffStopsTheActivationOfLaterSiblings) {
    std::vector<std::string> log;  // outlives the scene, whose objects write to it
    Scene scene;
    GameObject& parent = scene.CreateObject("Parent");
    // Switched off before the children get their components. Otherwise the hook would fire as soon
    // as it was added and not during the activation under test.
    parent.SetActive(false);
    GameObject& first = parent.AddChild("First");
    GameObject& later = parent.AddChild("Later");
    later.AddComponent<Recorder>(&log, "later");
    // Runs while the scene is still activating the parent's children, before the walk gets to
    // `later`.
    first.AddComponent<OnEnableHook>([&parent] { parent.SetActive(false); });

    parent.SetActive(true);
    EXPECT_FALSE(parent.activeInHierarchy());
    EXPECT_FALSE(later.activeInHierarchy());
    EXPECT_TRUE(log.empty()) << "a sibling woke under an inactive parent";
    // A further step makes sure that no late Awake, Start or Update was queued for the sibling.
    scene.Step(kLifecycleStep);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scene.updatingCount(), 0u);
}

/// Runs a hook from OnDisable.
class OnDisableHook : public engine::Clonable<OnDisableHook> {
public:
    explicit OnDisableHook(std::function<void()> hook) : hook_(std::move(hook)) {}

protected:
    void OnDisable() override { hook_(); }

private:
    std::function<void()> hook_;
};

TEST(SceneLifecycle, ObjectSwitchedBackOnWhileGoingOffStaysWhollyOn) {
    std::vector<std::string> log;  // outlives the scene, whose objects write to it
    Scene scene;
    GameObject& object = scene.CreateObject("Object");
    // Switches the object on again in the middle of its own deactivation, before `later` and the
    // child have had their turn.
    object.AddComponent<OnDisableHook>([&object] { object.SetActive(true); });
    auto& later = object.AddComponent<Recorder>(&log, "later");
    GameObject& child = object.AddChild("Child");
    child.AddComponent<Recorder>(&log, "child");
    // Gives each recorder its first update, so the counts below start from 1.
    scene.Step(kLifecycleStep);

    object.SetActive(false);
    // The hook's SetActive(true) is the newer wish and wins over the call that is still running.
    // No part of the object may be left half switched off.
    EXPECT_TRUE(object.activeInHierarchy());
    EXPECT_TRUE(child.activeInHierarchy());
    EXPECT_TRUE(later.isActiveAndEnabled());
    const int laterUpdates = later.updates;
    scene.Step(kLifecycleStep);
    EXPECT_EQ(later.updates, laterUpdates + 1) << "still on, so still updated";
    // One update from the step before the switch and one from the step after it. A child dropped
    // from the list would stop at 1.
    EXPECT_EQ(child.GetComponent<Recorder>()->updates, 2);
}

TEST(SceneLifecycle, ObjectMovedFromADetachedTreeIntoTheSceneWakesUp) {
    std::vector<std::string> log;  // outlives the scene, whose objects write to it
    Scene scene;
    GameObject& holder = scene.CreateObject("Holder");
    holder.transform().SetLocalPosition({5, 0, 0});
    auto built = GameObject::CreateDetached("Built");
    GameObject& panel = built->AddChild("Panel");
    panel.transform().SetLocalPosition({1, 2, 0});
    auto& rec = panel.AddComponent<Recorder>(&log, "p");

    // The panel leaves `built`, which must no longer own it, and joins the live scene. This counts
    // as its first activation, so Awake and OnEnable come at once.
    panel.SetParent(&holder, true);
    EXPECT_EQ(panel.parent(), &holder);
    EXPECT_EQ(panel.scene(), &scene);
    // Keeps its world place although the holder stands at x = 5, which makes its local x 1 - 5 =
    // -4.
    EXPECT_EQ(panel.transform().position(), (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    scene.Step(kLifecycleStep);
    EXPECT_EQ(rec.updates, 1);
}

}  // namespace

namespace {

/// Leaves a marker object behind when it goes, as a "spawn on destroy" effect would.
class SpawnsOnDestroy : public engine::Clonable<SpawnsOnDestroy> {
protected:
    void OnDestroy() override {
        // Creates several objects in one go while the scene is being torn down, so the scene's own
        // list of objects changes under the walk that empties it.
        for (int i = 0; i < 8; ++i) {
            scene()->CreateObject("Marker");
        }
    }
};

TEST(SceneLifecycle, TeardownSurvivesCallbacksThatCreateObjects) {
    // Compared as a difference, since objects made elsewhere in the same process may be counted as
    // well.
    const std::size_t liveBefore = engine::ObjectDB::LiveCount();
    auto scene = std::make_unique<Scene>();
    for (int i = 0; i < 4; ++i) {
        scene->CreateObject("Spawner").AddComponent<SpawnsOnDestroy>();
    }
    // Four spawners leave 4 × 8 = 32 markers during this call, all made after the teardown began.
    // They have to be destroyed with the scene as well, or the live count would stay above its
    // start.
    scene.reset();
    EXPECT_EQ(engine::ObjectDB::LiveCount(), liveBefore) << "objects outlived their scene";
}

}  // namespace
