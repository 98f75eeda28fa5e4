// Dying carries the whole train home: every member ends in a free cell of its own on the
// board, at its home cell when that is free, and nothing lying at home is overwritten.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TrainFixture.h"
#include "game/card/CardManager.h"

namespace game::traintest {
namespace {

class DeathHomeTest : public TrainScene {
protected:
    void Die() {
        playerRecord().ChangeHP(-1000);
        ASSERT_TRUE(board().isDying());
        for (int i = 0; i < 600 && board().isDying(); ++i) {
            Step();
        }
        ASSERT_FALSE(board().isDying());
    }

    /// A train of the player and `carriages` fuel tanks, in a line down from (x, 20).
    void Train(float x, int carriages) {
        for (int k = 1; k <= carriages; ++k) {
            Join("RanLiaoShi", {x, 20.0f + static_cast<float>(k)});
        }
    }

    /// The grid holds every member once, in the member's own cell, and every member's cell
    /// lies on the board.
    void ExpectTheGridHoldsEveryMemberOnce() const {
        std::vector<CardPtr> seen;
        for (int y = 0; y < board().cardGrid().height(); ++y) {
            for (int x = 0; x < board().cardGrid().width(); ++x) {
                if (const CardPtr& card = board().cardGrid().At(x, y)) {
                    seen.push_back(card);
                }
            }
        }
        for (const auto& member : player().carriageCardDisplays()) {
            EXPECT_TRUE(board().IsOnBoard(member->card->pos)) << member->card->pos.y;
            EXPECT_EQ(std::count(seen.begin(), seen.end(), member->card), 1)
                << member->card->id << " at " << member->card->pos.y;
            EXPECT_EQ(board().GetCard(member->card->pos), member->card);
        }
    }
};

TEST_F(DeathHomeTest, AShortTrainGoesToItsHomeCellsInTrainOrder) {
    Train(30.0f, 2);
    Die();
    EXPECT_EQ(TrainCells(), (std::vector<Vector2>{{25.0f, 8.0f}, {25.0f, 7.0f}, {25.0f, 6.0f}}));
    EXPECT_EQ(board().GetCard({30.0f, 21.0f}), nullptr);
    EXPECT_EQ(board().GetCard({30.0f, 22.0f}), nullptr);
    ExpectTheGridHoldsEveryMemberOnce();
}

TEST_F(DeathHomeTest, AMemberStandingOnTheHomeCellOfOneAheadOfItIsNotErased) {
    // The second carriage stands on the player's home cell: carried home after the
    // player, it must not clear the cell the player has just taken.
    auto& first = Join("RanLiaoShi", {25.0f, 17.0f});
    auto& second = Join("RanLiaoShi", {25.0f, 8.0f});
    Die();
    EXPECT_EQ(board().GetCard({25.0f, 8.0f}), board().player());
    EXPECT_EQ(first.card->pos, Vector2(25.0f, 7.0f));
    EXPECT_EQ(second.card->pos, Vector2(25.0f, 6.0f));
    ExpectTheGridHoldsEveryMemberOnce();
}

TEST_F(DeathHomeTest, ATenthMemberStaysOnTheBoard) {
    Train(30.0f, 10);
    Die();
    ExpectTheGridHoldsEveryMemberOnce();
    // Nine fit above the player's home row; the rest find the nearest free surface cells.
    for (const auto& member : player().carriageCardDisplays()) {
        EXPECT_LT(member->card->pos.y, 10.0f);
    }
}

TEST_F(DeathHomeTest, ACardLyingOnAHomeCellIsNotOverwritten) {
    CardDisplay& station = Place("Crafting", {25.0f, 7.0f});
    Train(30.0f, 2);
    Die();
    EXPECT_EQ(board().GetCard({25.0f, 7.0f}), station.card);
    EXPECT_EQ(TrainCells()[0], Vector2(25.0f, 8.0f));
    EXPECT_NE(TrainCells()[1], Vector2(25.0f, 7.0f));
    EXPECT_EQ(TrainCells()[2], Vector2(25.0f, 6.0f));
    ExpectTheGridHoldsEveryMemberOnce();
}

}  // namespace
}  // namespace game::traintest
