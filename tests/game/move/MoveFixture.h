#pragma once
// The game scene built from the real data with an empty board of the real size: the
// player placed where a test wants it, records put in cells by hand, taps sent through
// the event system at a cell's centre, and the rounds that pass counted.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../scene/BuiltSceneFixture.h"
#include "engine/base/Notification.h"
#include "engine/input/EventSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/VirtualCamera.h"
#include "game/GameManager.h"
#include "game/StoryManager.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardLayout.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/record/ObjectCard.h"
#include "game/record/UpgradeCard.h"

namespace game::movetest {

using scenetest::kFrame;

class MoveFixture : public scenetest::BuiltScene {
protected:
    MoveFixture() {
        scene.Step(kFrame);
        // The consent and title screens would take every tap.
        PassFrontScreens();
        // Chats would cover the board and take the taps; tests of the story turn this off.
        refs().storyManager->skipStory = true;
        board().model().Reset(static_cast<int>(board().mapSize.x),
                              static_cast<int>(board().mapSize.y));
        // A record in a corner no test walks to: it hears every round.
        counter = Put("SuiShi", 0.0f, 0.0f);
        counter->RoundAction.Subscribe(engine::Notification::MakeKey(this, 0), [this] {
            ++rounds;
            trainAtRound.push_back(TrainCells());
        });
    }

    CardManager& b() const { return board(); }
    PlayerCard& record() const { return *b().player(); }
    PlayerCardDisplay& player() const { return *b().playerDisplay; }
    StoryManager& story() const { return *refs().storyManager; }

    /// The player's record copied and given its view, as the game start does.
    PlayerCardDisplay& PlacePlayer(float x, float y) {
        b().CreatePlayerCard({x, y});
        scene.Step(kFrame);
        return player();
    }

    /// The cells of the train's records, player first.
    std::vector<engine::Vector2> TrainCells() const {
        std::vector<engine::Vector2> cells;
        if (b().player() != nullptr) {
            for (const auto& member : record().carriages) {
                cells.push_back(member->pos);
            }
        }
        return cells;
    }

    /// A backpack carriage at (x, y) that joins the end of the train.
    BackpackCardDisplay& Join(float x, float y) {
        BackpackCardDisplay* carriage = b().CreateBackpackCard({x, y});
        EXPECT_NE(carriage, nullptr);
        player().AddCarriage(*carriage);
        return *carriage;
    }

    /// A copy of a catalogue record put into the grid at (x, y), without a view.
    CardPtr Put(const std::string& id, float x, float y) {
        const CardPtr authored = b().GetCardSO(id);
        EXPECT_NE(authored, nullptr) << id;
        CardPtr copy = authored->Clone();
        copy->pos = {x, y};
        b().AddCardGrid(copy);
        return copy;
    }

    /// Fits an upgrade of the catalogue on the player (only what HaveUpgrade reads).
    void Fit(const std::string& id) {
        auto upgrade = As<UpgradeCard>(b().GetCardSO(id));
        ASSERT_NE(upgrade, nullptr) << id;
        record().upgrades.push_back(CloneAs<UpgradeCard>(*upgrade));
    }

    /// Where the centre of cell (x, y) is on the screen.
    engine::Vector2 ScreenOf(float x, float y) {
        const engine::Vector2 local = b().PosCconversion({x, y});
        engine::Vector3 world{local.x, local.y, 0.0f};
        if (const CardLayout* layout = b().mainCardLayout.Get()) {
            world = layout->transform().TransformPoint(world);
        }
        return ScreenOfWorld(world);
    }
    engine::Vector2 ScreenOfWorld(engine::Vector3 world) {
        const engine::Camera* camera = engine::Camera::main(scene);
        EXPECT_NE(camera, nullptr);
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    /// A press and release at a screen point, one frame each.
    void TapScreen(engine::Vector2 screen) {
        auto& events = scene.Service<engine::EventSystem>();
        events.QueuePointerMove(screen);
        events.QueuePointerDown(screen);
        scene.Step(kFrame);
        events.QueuePointerUp(screen);
        scene.Step(kFrame);
    }
    /// A tap on the board at cell (x, y), which must be on the screen and clear of the
    /// interface (or the tap would prove nothing).
    void Tap(float x, float y) {
        const engine::Vector2 at = ScreenOf(x, y);
        const engine::Camera* camera = engine::Camera::main(scene);
        ASSERT_NE(camera, nullptr);
        const engine::Vector2 screen = camera->screenSize();
        ASSERT_TRUE(at.x > 0.0f && at.y > 0.0f && at.x < screen.x && at.y < screen.y)
            << x << ", " << y << " is off the screen";
        scene.Service<engine::EventSystem>().QueuePointerMove(at);
        scene.Step(kFrame);
        ASSERT_FALSE(b().CheckPointOnUI()) << x << ", " << y << " lies under the interface";
        TapScreen(at);
    }

    /// Frames until no walk or fall is under way (a few seconds at most).
    void Idle() {
        for (int frame = 0; frame < 600 && player().isMoving(); ++frame) {
            scene.Step(kFrame);
        }
        EXPECT_FALSE(player().isMoving());
    }

    /// Walks the way a tap would, without the tap: out of the grid, then the step routine.
    void Walk(float x, float y) {
        b().RemoveCardGrid(record().pos);
        player().StartCoroutine(player().ContinuousMove({x, y}));
        Idle();
    }

    CardPtr counter;
    int rounds = 0;
    /// The train's cells as each round began.
    std::vector<std::vector<engine::Vector2>> trainAtRound;
};

}  // namespace game::movetest
