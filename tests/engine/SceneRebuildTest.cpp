// Tearing a scene's objects down while the scene lives on, and the calls that wait for the
// end of the frame: how a game is built again in the same scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Scene;

constexpr float kRebuildStep = 1.0f / 60.0f;

// Writes its lifecycle calls, prefixed with its tag, into a log owned by the test. It holds a bare
// pointer, so each test declares the log before the scene, which makes the log outlive it.
class Noter : public engine::Clonable<Noter> {
public:
    Noter(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {
        SetWantsUpdate(true);
    }

protected:
    void Update() override { log_->push_back(tag_ + ".Update"); }
    void OnDisable() override { log_->push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { log_->push_back(tag_ + ".OnDestroy"); }

private:
    std::vector<std::string>* log_;
    std::string tag_;
};

TEST(SceneRebuild, DestroyAllObjectsEndsEveryObjectAndKeepsTheSceneGoing) {
    std::vector<std::string> log;
    Scene scene(7);
    GameObject& a = scene.CreateObject("A");
    a.AddComponent<Noter>(&log, "a");
    GameObject& child = a.AddChild("B");
    child.AddComponent<Noter>(&log, "b");
    // Taken while the object is alive, to see it read as none later. The plain references a and
    // child dangle after the teardown and must not be used there.
    Ref<GameObject> kept(&a);
    scene.Step(kRebuildStep);
    const double time = scene.time();
    log.clear();

    scene.DestroyAllObjects();
    // OnDisable reaches the whole tree before the first OnDestroy, and within each pass the parent
    // comes before its child.
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "b.OnDisable", "a.OnDestroy",
                                             "b.OnDestroy"}));
    EXPECT_TRUE(scene.roots().empty());
    EXPECT_FALSE(kept) << "references read as none";
    EXPECT_FALSE(scene.tearingDown()) << "the scene itself goes on";
    EXPECT_EQ(scene.updatingCount(), 0u);

    // A new object after the teardown lives as any other; the clock was not reset.
    log.clear();
    scene.CreateObject("C").AddComponent<Noter>(&log, "c");
    scene.Step(kRebuildStep);
    // A single entry also shows that nothing of a or b is still being updated.
    EXPECT_EQ(log, (std::vector<std::string>{"c.Update"}));
    EXPECT_GT(scene.time(), time);
}

TEST(SceneRebuild, EndOfFrameCallsRunOnceAfterTheDestroyQueueAndQueueLaterOnesForTheNext) {
    std::vector<std::string> log;
    Scene scene;
    GameObject& doomed = scene.CreateObject("Doomed");
    doomed.AddComponent<Noter>(&log, "d");
    scene.Step(kRebuildStep);
    log.clear();

    scene.Destroy(doomed);
    // The outer call adds another while it runs itself, and that one has to wait for the next
    // step. The inner captures stay valid because log and scene are locals of the test, not of the
    // outer call.
    scene.AtEndOfFrame([&] {
        log.push_back("first");
        scene.AtEndOfFrame([&] { log.push_back("next frame"); });
    });
    scene.Step(kRebuildStep);
    // Destroy only queues the object: it still gets this step's Update, is then torn down, and the
    // end-of-frame call follows.
    EXPECT_EQ(log, (std::vector<std::string>{"d.Update", "d.OnDisable", "d.OnDestroy", "first"}));
    log.clear();
    scene.Step(kRebuildStep);
    EXPECT_EQ(log, (std::vector<std::string>{"next frame"}));
    log.clear();
    scene.Step(kRebuildStep);
    EXPECT_TRUE(log.empty()) << "each call runs once";
}

TEST(SceneRebuild, AnEndOfFrameCallMayTearTheSceneDownAndBuildItAgain) {
    std::vector<std::string> log;
    Scene scene;
    scene.CreateObject("Old").AddComponent<Noter>(&log, "old");
    scene.AtEndOfFrame([&] {
        scene.DestroyAllObjects();
        scene.CreateObject("New").AddComponent<Noter>(&log, "new");
    });
    scene.Step(kRebuildStep);
    log.clear();
    scene.Step(kRebuildStep);
    EXPECT_EQ(log, (std::vector<std::string>{"new.Update"}));
    // Ends the test if the count is wrong, since front() on an empty vector is undefined.
    ASSERT_EQ(scene.roots().size(), 1u);
    EXPECT_EQ(scene.roots().front()->name(), "New");
}

}  // namespace
