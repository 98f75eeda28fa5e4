/*
 * Checks the camera's conversions between world, viewport and screen coordinates, and how the main
 * camera of a scene is chosen. Most tests share a fixture with a 1080 by 1920 screen and a camera
 * away from the origin, so a forgotten camera offset shows up in the numbers. They compare known
 * points first, then check that the inverse conversions and the matrix agree with them, also after
 * the screen, the camera or the viewport has changed.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "engine/world/Camera.h"

namespace {

using engine::Camera;
using engine::Vector2;
using engine::Vector3;
using worldtest::WorldScene;

// One tolerance serves both pixels and world units.
constexpr float kEps = 1e-3f;

void ExpectNear(Vector3 expected, Vector3 actual) {
    EXPECT_NEAR(expected.x, actual.x, kEps);
    EXPECT_NEAR(expected.y, actual.y, kEps);
    EXPECT_NEAR(expected.z, actual.z, kEps);
}

class CameraConversion : public WorldScene {
protected:
    // With the camera at z -10, a world point at z 0 comes out with screen z 10: the third
    // component is the depth in front of the camera, not a pixel value.
    CameraConversion() : WorldScene({1080.0f, 1920.0f}, {3.0f, -2.0f, -10.0f}) {}
};

TEST_F(CameraConversion, CentreOfTheViewIsTheCentreOfTheScreen) {
    ExpectNear({540.0f, 960.0f, 10.0f}, camera->WorldToScreenPoint({3.0f, -2.0f, 0.0f}));
    // Depth 0 lies in the camera's own plane, so the world z that comes back is -10.
    ExpectNear({3.0f, -2.0f, -10.0f}, camera->ScreenToWorldPoint({540.0f, 960.0f, 0.0f}));
}

TEST_F(CameraConversion, OrthographicSizeIsHalfTheVisibleHeight) {
    // 5 units up from the centre is the top edge; the width follows the aspect (9:16).
    ExpectNear({540.0f, 1920.0f, 10.0f}, camera->WorldToScreenPoint({3.0f, 3.0f, 0.0f}));
    // 5 * 0.5625 = 2.8125, so the left edge of the view is at x 3 - 2.8125 = 0.1875 and the bottom
    // edge at y -2 - 5 = -7.
    const float halfWidth = 5.0f * 1080.0f / 1920.0f;
    ExpectNear({0.0f, 0.0f, 10.0f}, camera->WorldToScreenPoint({3.0f - halfWidth, -7.0f, 0.0f}));
    const engine::Rect view = camera->ViewRect();
    EXPECT_NEAR(view.width, 2.0f * halfWidth, kEps);
    EXPECT_NEAR(view.height, 10.0f, kEps);
}

TEST_F(CameraConversion, WorldAndScreenRoundTrip) {
    // The last two points lie outside the view and the depths vary: a conversion that clamped to
    // the screen or dropped z would not come back to the same point.
    const Vector3 points[] = {
        {0.0f, 0.0f, 0.0f}, {3.0f, -2.0f, 5.0f}, {-7.5f, 12.25f, 1.0f}, {100.0f, -40.0f, 0.0f}};
    for (const Vector3 p : points) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y << ", " << p.z);
        const Vector3 screen = camera->WorldToScreenPoint(p);
        ExpectNear(p, camera->ScreenToWorldPoint(screen));
        const Vector3 viewport = camera->WorldToViewportPoint(p);
        ExpectNear(p, camera->ViewportToWorldPoint(viewport));
        // Viewport coordinates are fractions of the screen, so scaling by its size must give the
        // pixels; depth passes through unscaled.
        ExpectNear({viewport.x * 1080.0f, viewport.y * 1920.0f, viewport.z}, screen);
    }
}

TEST_F(CameraConversion, MatrixAgreesWithThePointConversion) {
    const engine::Affine m = camera->WorldToScreenMatrix();
    for (const Vector3 p : {Vector3{1.0f, 2.0f, 0.0f}, Vector3{-4.0f, 9.0f, 2.0f}}) {
        ExpectNear(camera->WorldToScreenPoint(p), m.TransformPoint(p));
    }
}

TEST_F(CameraConversion, FollowsTheScreenSizeAndMoves) {
    // The size changes after the camera was built, so a value kept from construction would fail.
    // On a square screen the view is 5 units wide on each side: x 3 + 5 = 8 is the right edge.
    platform.SetScreenSize({1000.0f, 1000.0f});
    EXPECT_NEAR(camera->aspect(), 1.0f, kEps);
    ExpectNear({1000.0f, 500.0f, 10.0f}, camera->WorldToScreenPoint({8.0f, -2.0f, 0.0f}));
    cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    ExpectNear({500.0f, 500.0f, 10.0f}, camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f}));
}

TEST_F(CameraConversion, AViewportDrawsTheViewIntoItsPartOfTheScreen) {
    // The top 1720 pixels of the screen, full width: the view keeps its size but takes the
    // viewport's shape.
    camera->viewport = {0.0f, 200.0f / 1920.0f, 1.0f, 1720.0f / 1920.0f};
    // The rectangle runs from y 200 to 1920, so its middle is 200 + 860 = 1060, the pixel where
    // the view's centre has to land below.
    const engine::Rect pixels = camera->pixelRect();
    EXPECT_NEAR(pixels.y, 200.0f, kEps);
    EXPECT_NEAR(pixels.height, 1720.0f, kEps);
    EXPECT_NEAR(camera->aspect(), 1080.0f / 1720.0f, kEps);
    // About 6.28 units instead of the 5.625 of the full screen: the height stays 10 and the width
    // takes up the change of shape.
    EXPECT_NEAR(camera->ViewRect().width, 10.0f * 1080.0f / 1720.0f, kEps);
    // The view's centre is the viewport's; its corners are the viewport's corners.
    ExpectNear({540.0f, 1060.0f, 10.0f}, camera->WorldToScreenPoint({3.0f, -2.0f, 0.0f}));
    const engine::Rect view = camera->ViewRect();
    ExpectNear({0.0f, 200.0f, 10.0f}, camera->WorldToScreenPoint({view.x, view.y, 0.0f}));
    ExpectNear({1080.0f, 1920.0f, 10.0f},
               camera->WorldToScreenPoint({view.xMax(), view.yMax(), 0.0f}));
    const engine::Affine m = camera->WorldToScreenMatrix();
    for (const Vector3 p : {Vector3{1.0f, 2.0f, 0.0f}, Vector3{-4.0f, 9.0f, 2.0f}}) {
        ExpectNear(camera->WorldToScreenPoint(p), m.TransformPoint(p));
        // The way back has to take the viewport's 200 pixel offset off again, not just undo the
        // scale.
        ExpectNear(p, camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)));
    }
    // An empty viewport falls back to the whole screen rather than dividing by zero.
    camera->viewport = {0.5f, 0.5f, 0.0f, 0.0f};
    EXPECT_NEAR(camera->pixelRect().width, 1080.0f, kEps);
    EXPECT_NEAR(camera->aspect(), 1080.0f / 1920.0f, kEps);
}

TEST(CameraWithoutPlatform, AssumesAPortraitPhoneScreen) {
    engine::Scene scene;
    auto& camera = scene.CreateObject("Camera").AddComponent<Camera>();
    EXPECT_EQ(camera.screenSize(), (Vector2{1080.0f, 1920.0f}));
    // The camera was never moved, so it coincides with the point: middle pixel, depth 0.
    ExpectNear({540.0f, 960.0f, 0.0f}, camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f}));
}

TEST(CameraMain, IsTheFirstEnabledCameraMarkedMain) {
    engine::Scene scene;
    EXPECT_EQ(Camera::main(scene), nullptr);
    auto& side = scene.CreateObject("Side").AddComponent<Camera>();
    // Has to be switched off by hand, since a new camera is marked main by default; the two below
    // rely on that.
    side.isMain = false;
    auto& first = scene.CreateObject("First").AddComponent<Camera>();
    auto& second = scene.CreateObject("Second").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(scene), &first);

    // Two ways out of the running are covered: here the whole object is inactive, further down
    // only the component is disabled.
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(scene), &second);
    second.SetEnabled(false);
    // The side camera is still enabled at this point, yet an unmarked camera is no fallback.
    EXPECT_EQ(Camera::main(scene), nullptr);

    // Coming back puts a camera after those already enabled.
    first.gameObject().SetActive(true);
    second.SetEnabled(true);
    EXPECT_EQ(Camera::main(scene), &first);
    // Takes effect at once, so the next query needs no step to find the second camera.
    scene.DestroyImmediate(first.gameObject());
    EXPECT_EQ(Camera::main(scene), &second);
}

}  // namespace
