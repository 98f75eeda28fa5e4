// Long trains falling in the gravity zone: whatever starts the fall (a dig's round, a step
// off a ledge), the train lands whole, every member next to the one before it, in the
// grid and drawn at its cell. And the player's card drawn at its cell when a dig's shake
// and a step's glide overlap.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "MoveFixture.h"

namespace game::movetest {
namespace {

using engine::Vector2;
using Cells = std::vector<Vector2>;

struct TrainFallCase {
    std::string name;
    Vector2 player;
    Cells carriages;
    /// Cards that hold nothing up until the train moves (walls, ledges).
    Cells ledges;
    /// The cell the test taps: a card to dig, or a free cell to step to.
    Vector2 tap;
    bool tapDigs;
    /// Where the train lands, player first.
    Cells landed;
};

void PrintTo(const TrainFallCase& c, std::ostream* os) {
    *os << c.name;
}

class TrainFallTest : public MoveFixture, public ::testing::WithParamInterface<TrainFallCase> {
protected:
    /// A card with a view at `cell`, face down (so without gravity), for the tap to dig.
    void DigTarget(Vector2 cell) {
        const CardPtr record = b().GetCardSO("SuiShi")->Clone();
        record->pos = cell;
        CardDisplay* view = b().CreateCard(record);
        ASSERT_NE(view, nullptr);
        view->Init();
    }

    static bool Neighbours(Vector2 a, Vector2 b) {
        return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) == 1.0f;
    }
};

TEST_P(TrainFallTest, TheTrainLandsWholeInTheGridAndDrawnAtItsCells) {
    const TrainFallCase& c = GetParam();
    PlacePlayer(c.player.x, c.player.y);
    for (const Vector2 cell : c.carriages) {
        Join(cell.x, cell.y);
    }
    for (const Vector2 cell : c.ledges) {
        Put("JinGangShi", cell.x, cell.y);
    }
    if (c.tapDigs) {
        DigTarget(c.tap);
    }
    scene.Step(kFrame);
    Tap(c.tap.x, c.tap.y);
    Idle();
    // Long enough for the last glide to end.
    for (int frame = 0; frame < 60; ++frame) {
        scene.Step(kFrame);
    }

    EXPECT_EQ(TrainCells(), c.landed);
    const auto& views = player().carriageCardDisplays();
    ASSERT_EQ(views.size(), c.landed.size());
    for (std::size_t k = 0; k < views.size(); ++k) {
        const CarriageCardDisplay* member = views[k].Get();
        ASSERT_NE(member, nullptr) << "member " << k;
        const Vector2 cell = member->card->pos;
        if (k > 0) {
            EXPECT_TRUE(Neighbours(cell, views[k - 1]->card->pos))
                << "member " << k << " at (" << cell.x << ", " << cell.y
                << ") is not next to the one before it";
        }
        EXPECT_EQ(b().GetCard(cell), member->card) << "member " << k << " is not in its cell";
        EXPECT_EQ(member->transform().localPosition().xy(), b().PosCconversion(cell))
            << "member " << k << " is not drawn at its cell";
        EXPECT_TRUE(member->gameObject().activeInHierarchy()) << "member " << k << " is unseen";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Falls, TrainFallTest,
    ::testing::Values(
        // Nothing above the train: the dig's round drops it out of the zone at once.
        TrainFallCase{"ADigBelowALevelTrain",
                      {20, 44},
                      {{21, 44}, {22, 44}, {23, 44}, {24, 44}},
                      {},
                      {20, 45},
                      true,
                      {{20, 43}, {21, 43}, {22, 43}, {23, 43}, {24, 43}}},
        // A bent train whose first rows hang from each other: it falls as one shape.
        TrainFallCase{"ADigBesideABentTrain",
                      {30, 50},
                      {{30, 51}, {30, 52}, {31, 52}, {32, 52}},
                      {},
                      {29, 50},
                      true,
                      {{30, 43}, {30, 44}, {30, 45}, {31, 45}, {32, 45}}},
        // The tail held the train; the step takes it off its ledge.
        TrainFallCase{"AStepOffTheLedgeThatHeldTheTail",
                      {25, 60},
                      {{24, 60}, {23, 60}, {22, 60}, {21, 60}},
                      {{21, 59}},
                      {26, 60},
                      false,
                      {{26, 43}, {25, 43}, {24, 43}, {23, 43}, {22, 43}}}),
    [](const ::testing::TestParamInfo<TrainFallCase>& row) { return row.param.name; });

struct OverlapCase {
    std::string name;
    /// The first tap (a step or a dig) and the tap right after it, before its effect ends.
    Vector2 first;
    Vector2 second;
};

void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.name;
}

class ShakeAndGlideTest : public MoveFixture, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(ShakeAndGlideTest, ThePlayerEndsDrawnAtItsCell) {
    const OverlapCase& c = GetParam();
    PlacePlayer(25.0f, 30.0f);
    // Too hard to break: every dig of it shakes the car and leaves it where it is.
    for (const Vector2 cell : {Vector2{24.0f, 30.0f}, Vector2{27.0f, 30.0f}}) {
        const CardPtr record = b().GetCardSO("JinGangShi")->Clone();
        record->pos = cell;
        CardDisplay* view = b().CreateCard(record);
        ASSERT_NE(view, nullptr);
        view->Init();
    }
    scene.Step(kFrame);
    Tap(c.first.x, c.first.y);
    Tap(c.second.x, c.second.y);
    Idle();
    for (int frame = 0; frame < 60; ++frame) {
        scene.Step(kFrame);
    }
    ASSERT_EQ(record().pos, (Vector2{26.0f, 30.0f}));
    EXPECT_EQ(player().transform().localPosition().xy(), b().PosCconversion(record().pos));
}

INSTANTIATE_TEST_SUITE_P(Overlaps, ShakeAndGlideTest,
                         ::testing::Values(OverlapCase{"ADigDuringAStep", {26, 30}, {27, 30}},
                                           OverlapCase{"AStepDuringADig", {24, 30}, {26, 30}}),
                         [](const ::testing::TestParamInfo<OverlapCase>& row) {
                             return row.param.name;
                         });

}  // namespace
}  // namespace game::movetest
