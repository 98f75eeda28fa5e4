// Sprites that switch their drawing off while out of the camera's view and back on when
// they return, and the development aid that logs a sprite's size.

#include <gtest/gtest.h>

#include <memory>

#include "backend/headless/HeadlessPlatform.h"
#include "engine/core/Bitmap.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "game/screen/SpriteEnble.h"
#include "game/screen/SpriteSize.h"

namespace game {
namespace {

// Builds a small headless scene with one main camera, moves or scales sprites in it, and steps the
// scene so that the helper components act. Results are read after a step: from the renderer's
// enabled flag for SpriteEnble, and from the engine's log for SpriteSize. The log is shared by the
// tests in a process, so the fixture empties it before each one.
constexpr float kFrame = 1.0f / 60.0f;

class SpriteHelpersTest : public ::testing::Test {
protected:
    SpriteHelpersTest() {
        engine::Debug::Clear();
        scene.SetPlatform(&platform);
        engine::GameObject& eye = scene.CreateObject("Main Camera");
        eye.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.isMain = true;
        camera.orthographicSize = 4.0f;
    }

    // A sprite's size in world units is its pixels divided by pixelsPerUnit: 10 pixels at 10 make
    // 1 unit, 38 at 100 make 0.38.
    engine::SpritePtr Picture(int width, int height, float pixelsPerUnit) {
        auto sprite = std::make_shared<engine::Sprite>("picture", engine::Bitmap(width, height));
        sprite->SetPixelsPerUnit(pixelsPerUnit);
        return sprite;
    }

    // Declared before the scene, which is given its address, so that the scene is destroyed first
    // while the platform still exists.
    backend::HeadlessPlatform platform;
    engine::Scene scene{1};
};

TEST_F(SpriteHelpersTest, ASpriteOutOfViewStopsDrawingAndDrawsAgainWhenItComesBack) {
    engine::GameObject& object = scene.CreateObject("Sky");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(Picture(10, 10, 10.0f));
    object.AddComponent<SpriteEnble>();
    scene.Step(kFrame);
    EXPECT_TRUE(renderer.enabled()) << "in view";

    // An offset of 50 is far outside a view with an orthographic size of 4, so the one-unit sprite
    // cannot touch its edge.
    object.transform().SetLocalPosition({50.0f, 0.0f, 0.0f});
    scene.Step(kFrame);
    EXPECT_FALSE(renderer.enabled()) << "out of every view";

    object.transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
    scene.Step(kFrame);
    EXPECT_TRUE(renderer.enabled()) << "back in view";
}

TEST_F(SpriteHelpersTest, ASpriteThatStartsOutOfViewIsSwitchedOffAtTheFirstCheck) {
    engine::GameObject& object = scene.CreateObject("Deep");
    object.transform().SetLocalPosition({0.0f, -80.0f, 0.0f});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(Picture(10, 10, 10.0f));
    object.AddComponent<SpriteEnble>();
    scene.Step(kFrame);
    // Still out of view, but moved: the sprite has not once been in view, so switching off cannot
    // depend on seeing it leave.
    object.transform().SetLocalPosition({0.0f, -70.0f, 0.0f});
    scene.Step(kFrame);
    EXPECT_FALSE(renderer.enabled());
    object.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    scene.Step(kFrame);
    EXPECT_TRUE(renderer.enabled());
}

// The picture is 38 / 100 = 0.38 by 56 / 100 = 0.56 units. Had the object's scale of 3 been
// counted, the log would show 1.14 and 1.68.
TEST_F(SpriteHelpersTest, SpriteSizeLogsTheSpritesOwnSizeBeforeTheObjectsScale) {
    engine::GameObject& object = scene.CreateObject("Card");
    object.transform().SetLocalScale({3.0f, 3.0f, 1.0f});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(Picture(38, 56, 100.0f));
    object.AddComponent<SpriteSize>().spriteRenderer = &renderer;
    scene.Step(kFrame);
    EXPECT_TRUE(engine::Debug::Contains("Sprite Width: 0.38"));
    EXPECT_TRUE(engine::Debug::Contains("Sprite Height: 0.56"));
}

// The renderer is there and assigned; what is missing is its sprite. The check that no width was
// logged relies on the fixture having cleared the lines of earlier tests.
TEST_F(SpriteHelpersTest, SpriteSizeWithoutASpriteWarnsInsteadOfLoggingASize) {
    engine::GameObject& object = scene.CreateObject("Nothing");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    object.AddComponent<SpriteSize>().spriteRenderer = &renderer;
    scene.Step(kFrame);
    EXPECT_FALSE(engine::Debug::Contains("Sprite Width"));
    EXPECT_TRUE(engine::Debug::Contains("SpriteSize: no sprite"));
}

}  // namespace
}  // namespace game
