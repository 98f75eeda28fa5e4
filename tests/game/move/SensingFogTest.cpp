// Sensing (its cost and reach, with and without the wide-area detector) and the fog
// clearing it and the moves use: a diamond around a card, clamped at the board's edges.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "MoveFixture.h"

namespace game::movetest {
namespace {

using engine::Vector2;

// Cover surrounds a cell with hidden records, the test clears fog, and Uncovered then reads back
// which records lost isHide. Diamond gives the expected offsets in the same form, relative to the
// centre, so the two can be compared directly.
class FogTest : public MoveFixture {
protected:
    /// Hidden records on every cell of the square of half-side `reach` around `centre`
    /// (the centre left out), each counting its redraws.
    void Cover(Vector2 centre, int reach) {
        // A reach of 4 gives a 9 by 9 square, so 80 records once the centre is left out.
        for (int i = -reach; i <= reach; ++i) {
            for (int j = -reach; j <= reach; ++j) {
                const Vector2 at = centre + Vector2{static_cast<float>(i), static_cast<float>(j)};
                // The centre is skipped so that the player's own cell is not overwritten. Negative
                // cells are skipped too, but the far edges are not checked, so the centre must lie
                // at least reach cells away from them.
                if ((i == 0 && j == 0) || at.x < 0.0f || at.y < 0.0f) {
                    continue;
                }
                CardPtr card = Put("SuiShi", at.x, at.y);
                card->isHide = true;
                // The pointer keys both the subscription and the count, which gives each card its
                // own counter.
                Card* raw = card.get();
                card->UpdateCard.Subscribe(engine::Notification::MakeKey(raw, 0),
                                           [this, raw] { ++redraws[raw]; });
                covered.push_back(card);
            }
        }
    }

    /// The uncovered records, as offsets from `centre`.
    std::vector<Vector2> Uncovered(Vector2 centre) const {
        std::vector<Vector2> cells;
        for (const CardPtr& card : covered) {
            if (!card->isHide) {
                cells.push_back(card->pos - centre);
            }
        }
        return cells;
    }

    // Offsets whose column and row distances add up to between 1 and num: 4 for num 1, 12 for 2,
    // 24 for 3 and 60 for 5. Zero or a negative num gives an empty list.
    static std::vector<Vector2> Diamond(int num) {
        std::vector<Vector2> cells;
        for (int i = -num; i <= num; ++i) {
            for (int j = -num; j <= num; ++j) {
                const int d = std::abs(i) + std::abs(j);
                if (d >= 1 && d <= num) {
                    cells.push_back({static_cast<float>(i), static_cast<float>(j)});
                }
            }
        }
        return cells;
    }

    std::vector<CardPtr> covered;
    // An entry appears with a card's first redraw, so the map's size counts distinct cards, not
    // redraws.
    std::map<const Card*, int> redraws;
};

TEST_F(FogTest, ClearFogUncoversTheDiamondAndNothingElse) {
    const Vector2 centre{20.0f, 40.0f};
    PlacePlayer(centre.x, centre.y);
    // One cell wider than the largest num below, so clearing too far would show up as extra
    // uncovered cards.
    Cover(centre, 4);
    struct Case {
        int num;
        std::size_t cells;
    };
    for (const Case c : {Case{0, 0}, Case{-1, 0}, Case{1, 4}, Case{2, 12}, Case{3, 24}}) {
        // The same records serve every case, so they are hidden again and the counts dropped, or a
        // case would inherit the cells of the one before.
        for (const CardPtr& card : covered) {
            card->isHide = true;
        }
        redraws.clear();
        player().ClearFog(b().player(), c.num);
        const std::vector<Vector2> uncovered = Uncovered(centre);
        EXPECT_EQ(uncovered.size(), c.cells) << "num " << c.num;
        for (const Vector2 offset : Diamond(c.num)) {
            EXPECT_NE(std::find(uncovered.begin(), uncovered.end(), offset), uncovered.end())
                << "num " << c.num << " at " << offset.x << ", " << offset.y;
        }
        EXPECT_EQ(redraws.size(), c.cells) << "each uncovered card is told to redraw";
    }
}

TEST_F(FogTest, ClearFogAtTheEdgeUncoversTheEdgeCardForCellsBeyondIt) {
    PlacePlayer(10.0f, 40.0f);
    const CardPtr corner = Put("SuiShi", 0.0f, 5.0f);
    const CardPtr below = Put("SuiShi", 0.0f, 6.0f);
    corner->isHide = true;
    below->isHide = true;
    int cornerRedraws = 0;
    corner->UpdateCard.Subscribe(engine::Notification::MakeKey(this, 0),
                                 [&cornerRedraws] { ++cornerRedraws; });
    player().ClearFog(corner, 1);
    // The centre is skipped, but (-1, 5) is looked up clamped: the corner card itself.
    EXPECT_FALSE(corner->isHide);
    // Of the four cells around (0, 5), only (-1, 5) clamps back onto the corner, hence a single
    // redraw. The card at (0, 6) is reached directly.
    EXPECT_EQ(cornerRedraws, 1);
    EXPECT_FALSE(below->isHide);
}

TEST_F(FogTest, UncoveredAirNextToThePlayerLeavesAnEmptyCell) {
    PlacePlayer(20.0f, 40.0f);
    auto air = b().GetCardSO("Air")->Clone();
    air->pos = {21.0f, 40.0f};
    air->isHide = true;
    CardDisplay* view = b().CreateCard(air);
    ASSERT_NE(view, nullptr);
    view->Init();
    // The air card starts hidden, with an initialised view, in the cell right of the player, so a
    // num of 1 reaches it. Uncovering it must also take it out of the grid.
    player().ClearFog(b().player(), 1);
    EXPECT_EQ(b().GetCard(21.0f, 40.0f), nullptr);
}

// Each row starts with hp at 100 and the given fuel; reach is the num of the diamond that sensing
// should uncover.
struct SensingCase {
    const char* name;
    bool detector;
    int fuel;
    int expectedFuel;
    int expectedHp;
    int reach;
};

class SensingTest : public FogTest, public ::testing::WithParamInterface<SensingCase> {};

TEST_P(SensingTest, SensingPaysAndUncoversItsDiamondWithoutARound) {
    const SensingCase& c = GetParam();
    const Vector2 centre{20.0f, 40.0f};
    PlacePlayer(centre.x, centre.y);
    if (c.detector) {
        Fit("GuanYuTanCeQi");
    }
    // One cell beyond the detector's reach of 5, so a diamond that is too large is noticed.
    Cover(centre, 6);
    record().fuel = c.fuel;
    record().hp = 100;
    int statusUpdates = 0;
    record().StatusUpdate.Subscribe(engine::Notification::MakeKey(this, 0),
                                    [&statusUpdates] { ++statusUpdates; });
    // Checked first so that the true value expected after sensing can only come from the call
    // itself.
    ASSERT_FALSE(story().isScening());
    player().Sensing();
    EXPECT_EQ(record().fuel, c.expectedFuel);
    EXPECT_EQ(record().hp, c.expectedHp);
    EXPECT_EQ(statusUpdates, 1);
    // The size alone would accept the wrong cells. Together with the distance limit below it
    // leaves only the full diamond, as each cell holds one record.
    EXPECT_EQ(Uncovered(centre).size(), Diamond(c.reach).size());
    for (const Vector2 offset : Uncovered(centre)) {
        EXPECT_LE(std::abs(offset.x) + std::abs(offset.y), static_cast<float>(c.reach));
    }
    EXPECT_TRUE(story().isScening());
    EXPECT_EQ(rounds, 0);
}

// Plain sensing takes 5 fuel and may go below zero, as 3 becomes -2 with hp untouched. A tank
// already at 0 stays there and hp pays 10 instead. The detector doubles both prices, to 10 fuel or
// 20 hp.
INSTANTIATE_TEST_SUITE_P(Costs, SensingTest,
                         ::testing::Values(SensingCase{"Plain", false, 100, 95, 100, 3},
                                           SensingCase{"PlainOverdraws", false, 3, -2, 100, 3},
                                           SensingCase{"PlainOnAnEmptyTank", false, 0, 0, 90, 3},
                                           SensingCase{"Detector", true, 100, 90, 100, 5},
                                           SensingCase{"DetectorOnAnEmptyTank", true, 0, 0, 80, 5}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FogTest, SensingIsNotBlockedByAWalk) {
    PlacePlayer(20.0f, 30.0f);
    Tap(20.0f, 34.0f);
    // Without this the player might be standing still, and the test would say nothing about a
    // walk.
    ASSERT_TRUE(player().isMoving());
    player().Sensing();
    EXPECT_EQ(record().fuel, 95);
    Idle();
}

}  // namespace
}  // namespace game::movetest
