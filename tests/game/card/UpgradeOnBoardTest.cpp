// Fitting without naming a player changes the board's player.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "game/card/CardManager.h"
#include "game/record/PlayerCard.h"
#include "game/record/UpgradeCard.h"

namespace {

TEST(UpgradeOnBoard, ChangesTheBoardsPlayerAndNothingWithoutABoard) {
    game::UpgradeCard drill;
    drill.id = "NieHeZuan";
    drill.OnAdd();  // no board yet: nothing to change, nothing to fail

    engine::Scene scene;
    auto& board = scene.CreateObject("CardManager").AddComponent<game::CardManager>();
    ASSERT_EQ(game::CardManager::instance, &board);
    board.player = std::make_shared<game::PlayerCard>();
    drill.OnAdd();
    EXPECT_EQ(board.player->excavationDepth, 3);
    drill.OnRemove();
    EXPECT_EQ(board.player->excavationDepth, 1);
}

}  // namespace
