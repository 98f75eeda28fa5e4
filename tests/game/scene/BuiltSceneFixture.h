#pragma once
// The game scene built from the real data files into a headless scene, as the game runs it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "backend/headless/HeadlessPlatform.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/GameManager.h"
#include "game/card/CardManager.h"
#include "game/carriage/CarriageManager.h"
#include "game/content/Content.h"
#include "game/scene/GameScene.h"
#include "game/screen/PrivacyAgreement.h"

namespace game::scenetest {

constexpr float kFrame = 1.0f / 60.0f;

/// The data files, loaded once for the whole test program.
inline const Content& RealContent() {
    static const std::optional<Content> content = [] {
        auto loaded = LoadContent(DRILLTRAIN_DATA_DIR, SoundData::LengthsOnly);
        EXPECT_TRUE(loaded.ok()) << loaded.error();
        return loaded.ok() ? std::optional<Content>(std::move(loaded).value()) : std::nullopt;
    }();
    return *content;
}

class BuiltScene : public ::testing::Test {
protected:
    explicit BuiltScene(GameScene::Switches switches = {}, GameScene::Kept kept = {}) {
        engine::Debug::Clear();
        scene.SetPlatform(&platform);
        gameScene = GameScene::Build(scene, RealContent(), switches, std::move(kept));
    }

    const GameSceneRefs& refs() const { return gameScene->refs(); }
    CardManager& board() const { return *refs().cardManager; }
    CarriageManager& carriages() const { return *refs().carriageManager; }

    /// Takes the consent screen away and hides the title, as confirming and starting do.
    void PassFrontScreens() {
        if (PrivacyAgreement* consent = refs().privacyAgreement.Get()) {
            scene.DestroyImmediate(consent->gameObject());
        }
        refs().gameManager->TitleView->SetActive(false);
    }

    /// Runs frames of 1/60 s until `seconds` of game time have passed.
    void Run(float seconds) {
        const double until = scene.time() + static_cast<double>(seconds) - 1e-6;
        while (scene.time() < until) {
            scene.Step(kFrame);
        }
    }

    backend::HeadlessPlatform platform;
    // The templates outlive the scene that was cloned from them.
    std::unique_ptr<GameScene> gameScene;
    engine::Scene scene{7};
};

}  // namespace game::scenetest
