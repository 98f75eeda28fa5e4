/*
 * Checks how the brain service picks one virtual camera and carries its target position and
 * orthographic size over to the scene's real camera. The fixture builds two virtual cameras with
 * different priorities, each following its own object; the tests then change priorities, enabled
 * states or targets and read the real camera's transform. That transform is written during
 * scene.Step, so a position is checked only after a step, while LiveCamera() also answers without
 * one.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "engine/world/CameraBrain.h"
#include "engine/world/VirtualCamera.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::VirtualCamera;

class CameraBrainTest : public worldtest::WorldScene {
protected:
    // Positions and sizes of the two setups differ in every value that is checked, so an assertion
    // tells which camera is live: (2, 16) with size 4 or (-3, 99) with size 6.
    CameraBrainTest() {
        player = &Object("Player", {2.0f, 16.0f, 0.0f});
        end = &Object("End", {-3.0f, 99.0f, 0.0f});
        playerCamera = &MakeVirtual("PlayerCamera", *player, 10, 4.0f);
        endCamera = &MakeVirtual("EndCamera", *end, 5, 6.0f);
    }

    VirtualCamera& MakeVirtual(const char* name, GameObject& target, int priority, float size) {
        auto& v = scene.CreateObject(name).AddComponent<VirtualCamera>();
        v.follow = &target;
        v.priority = priority;
        v.orthographicSize = size;
        return v;
    }

    Vector3 CameraPosition() const { return cameraObject->transform().position(); }
    engine::CameraBrain& brain() { return scene.Service<engine::CameraBrain>(); }

    GameObject* player = nullptr;
    GameObject* end = nullptr;
    VirtualCamera* playerCamera = nullptr;
    VirtualCamera* endCamera = nullptr;
};

TEST_F(CameraBrainTest, HighestPriorityDrivesTheMainCamera) {
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(brain().LiveCamera(), playerCamera);
    EXPECT_EQ(CameraPosition(), (Vector3{2.0f, 16.0f, -10.0f}));  // keeps its own z
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.0f);

    player->transform().SetPosition({5.0f, 20.0f, 0.0f});
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(CameraPosition(), (Vector3{5.0f, 20.0f, -10.0f}));
}

TEST_F(CameraBrainTest, SwitchingPrioritiesSwitchesTheCamera) {
    scene.Step(1.0f / 60.0f);
    // Both cameras stand at 10 until the next line runs; the step sees only the finished swap, 10
    // against 5.
    endCamera->priority = 10;
    playerCamera->priority = 5;
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(brain().LiveCamera(), endCamera);
    EXPECT_EQ(CameraPosition(), (Vector3{-3.0f, 99.0f, -10.0f}));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.0f);

    endCamera->priority = 5;
    playerCamera->priority = 10;
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(CameraPosition(), (Vector3{2.0f, 16.0f, -10.0f}));
}

TEST_F(CameraBrainTest, EqualPrioritiesGoToTheOneEnabledLast) {
    // A tie at 10: endCamera was created second, so it counts as the later one until playerCamera
    // is enabled again.
    endCamera->priority = 10;
    EXPECT_EQ(brain().LiveCamera(), endCamera);
    playerCamera->SetEnabled(false);
    playerCamera->SetEnabled(true);
    EXPECT_EQ(brain().LiveCamera(), playerCamera);
}

TEST_F(CameraBrainTest, SwitchedOffVirtualCamerasDoNotCount) {
    playerCamera->gameObject().SetActive(false);
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(CameraPosition(), (Vector3{-3.0f, 99.0f, -10.0f}));
    endCamera->SetEnabled(false);
    // A place neither target would give, so an unwanted write in the next step would show.
    cameraObject->transform().SetPosition({1.0f, 1.0f, -10.0f});
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(brain().LiveCamera(), nullptr);
    EXPECT_EQ(CameraPosition(), (Vector3{1.0f, 1.0f, -10.0f}));  // left alone
}

TEST_F(CameraBrainTest, OffsetAndNoFollowTarget) {
    // Only x and y of the offset count: 2 + 0.5 = 2.5 and 16 - 1 = 15, while the 7 in z leaves the
    // camera at -10.
    playerCamera->followOffset = {0.5f, -1.0f, 7.0f};
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(CameraPosition(), (Vector3{2.5f, 15.0f, -10.0f}));

    // A destroyed target reads as none: the virtual camera's own position counts.
    playerCamera->transform().SetPosition({8.0f, 9.0f, 0.0f});
    // The offset is still set here, yet (8, 9) is expected exactly: without a target it is not
    // added.
    scene.DestroyImmediate(*player);
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(CameraPosition(), (Vector3{8.0f, 9.0f, -10.0f}));
}

TEST_F(CameraBrainTest, DampingEasesTowardsTheTargetAfterASnap) {
    playerCamera->damping = 0.5f;
    scene.Step(0.1f);
    EXPECT_EQ(CameraPosition(), (Vector3{2.0f, 16.0f, -10.0f}));  // first frame snaps
    player->transform().SetPosition({12.0f, 16.0f, 0.0f});
    scene.Step(0.1f);
    const float x = CameraPosition().x;
    EXPECT_GT(x, 2.0f);
    EXPECT_LT(x, 12.0f);
    // 120 more steps of 0.1 s are 12 s, 24 times the damping value, enough to close a gap of 10
    // units to within a thousandth.
    for (int i = 0; i < 120; ++i) {
        scene.Step(0.1f);
    }
    EXPECT_NEAR(CameraPosition().x, 12.0f, 1e-3f);
}

TEST_F(CameraBrainTest, ClonedVirtualCameraFollowsTheClonedTarget) {
    auto rig = GameObject::CreateDetached("Rig");
    GameObject& target = rig->AddChild("Target");
    target.transform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    auto& v = rig->AddChild("Virtual").AddComponent<VirtualCamera>();
    v.follow = &target;
    // Above the fixture's 10, so the copy wins once it is in the scene.
    v.priority = 50;
    GameObject& copy = scene.Instantiate(*rig);
    // The copy's follow must point at the copy's own child: 10 + 1 = 11. Had it kept the original
    // target, x would be 1.
    copy.transform().SetPosition({10.0f, 0.0f, 0.0f});
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(CameraPosition(), (Vector3{11.0f, 2.0f, -10.0f}));
}

}  // namespace
