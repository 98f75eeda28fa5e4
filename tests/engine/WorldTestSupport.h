#pragma once
// A headless scene with a main camera, and short ways to put sprites and colliders in it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/headless/HeadlessPlatform.h"
#include "engine/core/Bitmap.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace worldtest {

/// A blank sprite of `w`×`h` pixels at 100 pixels per unit.
inline engine::SpritePtr BlankSprite(int w = 100, int h = 100) {
    return std::make_shared<engine::Sprite>("blank", engine::Bitmap(w, h));
}

class WorldScene : public ::testing::Test {
protected:
    /// The camera sees x in [-5·aspect, 5·aspect] and y in [-5, 5] around `cameraAt`.
    explicit WorldScene(engine::Vector2 screen = {1080.0f, 1920.0f},
                        engine::Vector3 cameraAt = {0.0f, 0.0f, -10.0f})
        : platform(screen) {
        scene.SetPlatform(&platform);
        cameraObject = &scene.CreateObject("Main Camera");
        cameraObject->transform().SetPosition(cameraAt);
        camera = &cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;
    }

    engine::GameObject& Object(const std::string& name, engine::Vector3 at,
                               engine::GameObject* parent = nullptr) {
        engine::GameObject& o = scene.CreateObject(name, parent);
        o.transform().SetLocalPosition(at);
        return o;
    }

    /// An object with a 1×1 sprite renderer.
    engine::SpriteRenderer& SpriteAt(const std::string& name, engine::Vector3 at,
                                     engine::GameObject* parent = nullptr, int order = 0) {
        auto& r = Object(name, at, parent).AddComponent<engine::SpriteRenderer>(BlankSprite());
        r.sortingOrder = order;
        return r;
    }

    /// An object with a 1×1 box collider.
    engine::BoxCollider2D& BoxAt(const std::string& name, engine::Vector3 at,
                                 engine::GameObject* parent = nullptr) {
        return Object(name, at, parent).AddComponent<engine::BoxCollider2D>();
    }

    backend::HeadlessPlatform platform;
    engine::Scene scene;
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace worldtest
