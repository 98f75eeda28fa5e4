// An upgrade fitted in the panel of a carriage that is not the player changes the board's
// player; without a board it changes nobody.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "game/card/CardManager.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/UpgradeDisplay.h"
#include "game/record/CarriageCard.h"
#include "game/record/PlayerCard.h"
#include "game/record/UpgradeCard.h"

namespace {

TEST(UpgradeOnBoard, ChangesTheBoardsPlayerAndNothingWithoutABoard) {
    engine::Scene scene;
    scene.CreateObject("CarriageManager").AddComponent<game::CarriageManager>();
    auto& panel = scene.CreateObject("UpgradePanel").AddComponent<game::UpgradeDisplay>();
    panel.carriageCard = std::make_shared<game::CarriageCard>();
    auto drill = std::make_shared<game::UpgradeCard>();
    drill->id = "NieHeZuan";
    panel.AddUpgrade(drill);  // no board yet: nothing to change, nothing to fail
    panel.RemoveUpgrade(drill);

    auto& board = scene.CreateObject("CardManager").AddComponent<game::CardManager>();
    ASSERT_EQ(game::CardManager::instance, &board);
    board.authoredPlayer = std::make_shared<game::PlayerCard>();
    panel.AddUpgrade(drill);
    EXPECT_EQ(board.player()->excavationDepth, 3);
    panel.RemoveUpgrade(drill);
    EXPECT_EQ(board.player()->excavationDepth, 1);
}

}  // namespace
