// The train as two lists kept in step: joining at the tail, leaving with the members
// behind closing the gap, and the fuel tank's limit while it rides along.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "TrainFixture.h"
#include "game/card/TrainPanelTitles.h"
#include "game/view/ChildComponent.h"

namespace game::traintest {
namespace {

// Train [player, A, B, C] at p0, a, b, c, bent round a corner.
constexpr Vector2 kC{23.0f, 17.0f};

class TrainTest : public TrainScene {
protected:
    /// Entry k of the views belongs to entry k of the records.
    void ExpectListsInStep() const {
        const auto& views = player().carriageCardDisplays();
        const auto& records = playerRecord().carriages;
        ASSERT_EQ(views.size(), records.size());
        for (std::size_t k = 0; k < views.size(); ++k) {
            ASSERT_TRUE(views[k]) << k;
            EXPECT_EQ(views[k]->card, records[k]) << k;
        }
    }

    /// The grid holds each member's record in the member's cell.
    void ExpectGridHoldsTheTrain() const {
        for (const auto& member : player().carriageCardDisplays()) {
            EXPECT_EQ(board().GetCard(member->card->pos), member->card) << member->card->id;
        }
    }
};

TEST_F(TrainTest, AfterTheStartTheTrainIsThePlayerAlone) {
    ASSERT_EQ(player().carriageCardDisplays().size(), 1u);
    EXPECT_EQ(player().carriageCardDisplays()[0].Get(), &player());
    ASSERT_EQ(playerRecord().carriages.size(), 1u);
    EXPECT_EQ(playerRecord().carriages[0], board().player());
}

TEST_F(TrainTest, CarriagesJoinAtTheTailOfBothLists) {
    auto& hold = Join<BackpackCardDisplay>("HuCang", kA);
    auto& tank = Join("RanLiaoShi", kB);
    ExpectListsInStep();
    ASSERT_EQ(player().carriageCardDisplays().size(), 3u);
    EXPECT_EQ(player().carriageCardDisplays()[1].Get(), &hold);
    EXPECT_EQ(player().carriageCardDisplays()[2].Get(), &tank);
}

TEST_F(TrainTest, TheViewsAndThePanelsFollowTheTrainTheModelKeeps) {
    auto& first = Place<BackpackCardDisplay>("HuCang", kA);
    auto& second = Place<BackpackCardDisplay>("HuCang", kB);
    const auto title = [](const BackpackCardDisplay& member) {
        const auto* text =
            ChildComponent<engine::Text>(member.backpackDisplay->gameObject(), "Title");
        return text != nullptr ? text->text() : std::string("(no title)");
    };
    // Coupled through the board's own verb, with no view asking: the views find them.
    ASSERT_TRUE(board().CoupleCarriage(first.carriageCard));
    ASSERT_TRUE(board().CoupleCarriage(second.carriageCard));
    EXPECT_FALSE(board().CoupleCarriage(second.carriageCard)) << "a member joins once";
    ExpectListsInStep();
    ASSERT_EQ(player().carriageCardDisplays().size(), 3u);
    EXPECT_EQ(player().carriageCardDisplays()[2].Get(), &second);
    EXPECT_EQ(title(first), TrainMemberTitle(1));
    EXPECT_EQ(title(second), TrainMemberTitle(2));

    ASSERT_TRUE(board().UncoupleCarriage(*first.carriageCard));
    ExpectListsInStep();
    EXPECT_EQ(title(second), TrainMemberTitle(1)) << "the panels are titled again";
    EXPECT_EQ(second.card->pos, kA) << "the member behind closed up";
    EXPECT_EQ(board().model().player()->carriages, playerRecord().carriages);
}

struct GapCase {
    const char* name;
    std::size_t removed;  ///< train position of the leaving carriage (1..3)
    std::vector<Vector2> after;
};

class ClosingTheGapTest : public TrainTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(ClosingTheGapTest, EachMemberBehindMovesIntoTheCellOfTheOneAheadOfIt) {
    const GapCase& c = GetParam();
    std::vector<CarriageCardDisplay*> members{&player()};
    members.push_back(&Join<BackpackCardDisplay>("HuCang", kA));
    members.push_back(&Join("RanLiaoShi", kB));
    members.push_back(&Join<BackpackCardDisplay>("HuCang", kC));
    CarriageCardDisplay& leaving = *members[c.removed];
    const Vector2 leftAt = leaving.card->pos;

    player().RemoveCarriage(leaving);
    ExpectListsInStep();
    EXPECT_EQ(TrainCells(), c.after);
    members.erase(members.begin() + static_cast<std::ptrdiff_t>(c.removed));
    ASSERT_EQ(player().carriageCardDisplays().size(), members.size());
    for (std::size_t k = 0; k < members.size(); ++k) {
        EXPECT_EQ(player().carriageCardDisplays()[k].Get(), members[k]) << "order kept at " << k;
    }
    // The leaving carriage keeps its record's cell; its view is not moved.
    EXPECT_EQ(leaving.card->pos, leftAt);

    Step(kEffectFrames);
    for (const auto& member : player().carriageCardDisplays()) {
        EXPECT_EQ(ViewPlace(*member), board().PosCconversion(member->card->pos))
            << member->card->id << ": the view glided to its record's cell";
    }
    ExpectGridHoldsTheTrain();
}

INSTANTIATE_TEST_SUITE_P(Removals, ClosingTheGapTest,
                         ::testing::Values(GapCase{"First", 1, {kP0, kA, kB}},
                                           GapCase{"Middle", 2, {kP0, kA, kB}},
                                           GapCase{"Last", 3, {kP0, kA, kB}}),
                         [](const ::testing::TestParamInfo<GapCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(TrainTest, TheCellLeftBehindByTheTailIsFreed) {
    Join<BackpackCardDisplay>("HuCang", kA);
    auto& b = Join("RanLiaoShi", kB);
    Join<BackpackCardDisplay>("HuCang", kC);
    player().RemoveCarriage(b);
    EXPECT_EQ(board().GetCard(kC), nullptr);
    // The cell of the leaving carriage is now the next one's.
    EXPECT_EQ(board().GetCard(kB), player().carriageCardDisplays()[2]->card);
}

TEST_F(TrainTest, TheTrainChangesBetweenTwoRemovals) {
    auto& a = Join<BackpackCardDisplay>("HuCang", kA);
    auto& b = Join("RanLiaoShi", kB);
    Join<BackpackCardDisplay>("HuCang", kC);
    player().RemoveCarriage(a);
    player().RemoveCarriage(b);  // now at a, with the last member behind it at b
    EXPECT_EQ(TrainCells(), (std::vector<Vector2>{kP0, kA}));
    ExpectListsInStep();
}

TEST_F(TrainTest, EveryStepOfThePlayerPullsTheTrainAlongItsPathCellByCell) {
    Join<BackpackCardDisplay>("HuCang", kA);
    Join("RanLiaoShi", kB);
    const Vector2 p1{26.0f, 16.0f};
    const Vector2 p2{26.0f, 17.0f};
    player().MoveTo(p1);
    EXPECT_EQ(TrainCells(), (std::vector<Vector2>{p1, kP0, kA}));
    EXPECT_EQ(board().GetCard(kB), nullptr);
    ExpectGridHoldsTheTrain();

    // Round the corner: each member takes the cell the one ahead has just left.
    player().MoveTo(p2);
    EXPECT_EQ(TrainCells(), (std::vector<Vector2>{p2, p1, kP0}));
    EXPECT_EQ(board().GetCard(kA), nullptr);
    ExpectGridHoldsTheTrain();
    Step(kEffectFrames);
    for (const auto& member : player().carriageCardDisplays()) {
        EXPECT_EQ(ViewPlace(*member), board().PosCconversion(member->card->pos));
    }
}

TEST_F(TrainTest, AFuelTankRaisesTheLimitBy50WhileItRides) {
    const int limit = playerRecord().fuelLimit;
    const int fuel = playerRecord().fuel;
    struct Counter {
        int raised = 0;
        void Hit() { ++raised; }
    } counter;
    playerRecord().StatusUpdate.Subscribe(&counter, &Counter::Hit);

    auto& first = Join("RanLiaoShi", kA);
    EXPECT_EQ(playerRecord().fuelLimit, limit + 50);
    EXPECT_EQ(playerRecord().fuel, fuel);
    EXPECT_EQ(counter.raised, 1) << "the bars hear of the new limit";
    auto& second = Join("RanLiaoShi", kB);
    Join<BackpackCardDisplay>("HuCang", kC);
    EXPECT_EQ(playerRecord().fuelLimit, limit + 100);

    // A full tank stays full above the lowered limit until the fuel next changes.
    playerRecord().ChangeFuel(10000);
    ASSERT_EQ(playerRecord().fuel, limit + 100);
    counter.raised = 0;
    player().RemoveCarriage(first);
    EXPECT_EQ(playerRecord().fuelLimit, limit + 50);
    EXPECT_EQ(playerRecord().fuel, limit + 100);
    player().RemoveCarriage(second);
    EXPECT_EQ(playerRecord().fuelLimit, limit);
    EXPECT_EQ(playerRecord().fuel, limit + 100);
    EXPECT_EQ(counter.raised, 2);
    playerRecord().StatusUpdate.Unsubscribe(&counter, &Counter::Hit);
}

TEST_F(TrainTest, OnlyMembersLeaveAndThePlayerNever) {
    auto& tank = Place<CarriageCardDisplay>("RanLiaoShi", kA);  // on the board, not joined
    Join<BackpackCardDisplay>("HuCang", kB);
    const int limit = playerRecord().fuelLimit;
    player().RemoveCarriage(tank);
    player().RemoveCarriage(player());
    EXPECT_EQ(playerRecord().fuelLimit, limit);
    EXPECT_EQ(TrainCells(), (std::vector<Vector2>{kP0, kB}));
    ExpectListsInStep();
}

}  // namespace
}  // namespace game::traintest
