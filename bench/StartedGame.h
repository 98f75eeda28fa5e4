#pragma once
// The set-up the game's benchmarks share: the full board built from the shipped content,
// the story written to the log so that no chat takes the screen, the consent confirmed and
// the game started as a player starts it, stepped until the player's card is on the board.

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/Scene.h"
#include "game/GameManager.h"
#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/content/Content.h"
#include "game/scene/GameScene.h"

namespace bench {

inline constexpr float kFrame = 1.0f / 60.0f;

struct StartedGame {
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<game::GameScene> built;

    /// Stops on the title, with the consent confirmed: nothing started yet.
    struct OnTitle {};

    StartedGame() : StartedGame(OnTitle{}) {
        built->refs().gameManager->StartButtonDown();
        while (!board().playerDisplay) {
            scene->Step(kFrame);
        }
    }

    explicit StartedGame(OnTitle) {
        auto loaded = game::LoadContent(DRILLTRAIN_DATA_DIR);
        if (!loaded) {
            std::fprintf(stderr, "%s\n", loaded.error().c_str());
            std::abort();
        }
        scene = std::make_unique<engine::Scene>(42);
        game::GameScene::Switches switches;
        switches.skipStory = true;
        built = game::GameScene::Build(*scene, loaded.value(), switches);
        scene->Step(kFrame);
        if (engine::GameObject* consent = scene->Find("Canvas/PrivacyAgreement")) {
            consent->SetActive(false);
        }
    }
    // The scene goes first: its objects still point into the built game.
    ~StartedGame() {
        scene.reset();
        built.reset();
    }
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    game::CardManager& board() const { return *built->refs().cardManager.Get(); }
    game::PlayerCardDisplay& player() const { return *board().playerDisplay.Get(); }

    void Steps(int frames) const {
        for (int i = 0; i < frames; ++i) {
            scene->Step(kFrame);
        }
    }

    /// Takes the card off `cell`; an uncovered card with no cell has its view go.
    void Clear(engine::Vector2 cell) const {
        if (const game::CardPtr held = board().GetCard(cell)) {
            board().RemoveCardGrid(cell);
            held->isHide = false;
            held->UpdateCard.Raise();
        }
    }
};

}  // namespace bench
