// Taps on the board: which cells a tap walks the player to, and the conversion of the
// tapped point to a cell.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MoveFixture.h"
#include "engine/ui/RectTransform.h"
#include "game/carriage/BackpackDisplay.h"

namespace game::movetest {
namespace {

using engine::Vector2;

// Each row puts its walls on an otherwise empty board, taps target from kStart, and gives the cell
// and round count the player should end with. A refused tap is written as kStart with 0 rounds.
struct ReachCase {
    std::string name;
    Vector2 target;
    std::vector<Vector2> walls;
    Vector2 expectedEnd;
    int expectedRounds;
};

// GoogleTest calls this to describe the parameter in its messages, so a failure shows the row's
// name.
void PrintTo(const ReachCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr Vector2 kStart{25.0f, 30.0f};

class TapReachTest : public MoveFixture, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(TapReachTest, ATapWalksOnlyAlongAClearStraightLine) {
    const ReachCase& c = GetParam();
    PlacePlayer(kStart.x, kStart.y);
    for (const Vector2 wall : c.walls) {
        Put("SuiShi", wall.x, wall.y);
    }
    Tap(c.target.x, c.target.y);
    Idle();
    EXPECT_EQ(record().pos, c.expectedEnd);
    // One round passes per cell walked, so this also catches a player who arrives by a jump or a
    // detour.
    EXPECT_EQ(rounds, c.expectedRounds);
    EXPECT_EQ(b().GetCard(c.expectedEnd), b().player()) << "the player stands in the grid";
    // Rows with a refused tap end on kStart, where the player still stands, so the cell cannot be
    // expected empty there.
    if (c.expectedEnd != kStart) {
        EXPECT_EQ(b().GetCard(kStart), nullptr) << "the start cell is left empty";
    }
}

// Walls beside the line, such as (24, 34) and (26, 33), or just past the target, such as (25, 27)
// behind (25, 28), do not stop a walk. One on the line or on the target refuses the whole tap,
// with no walk up to the wall.
INSTANTIATE_TEST_SUITE_P(
    Lines, TapReachTest,
    ::testing::Values(ReachCase{"RightTwoClear", {27, 30}, {}, {27, 30}, 2},
                      ReachCase{"LeftThreeClear", {22, 30}, {}, {22, 30}, 3},
                      ReachCase{"DeeperFourClear", {25, 34}, {{24, 34}, {26, 33}}, {25, 34}, 4},
                      ReachCase{"TowardsHomeTwoClear", {25, 28}, {{25, 27}}, {25, 28}, 2},
                      ReachCase{"RightCellBetweenTaken", {27, 30}, {{26, 30}}, kStart, 0},
                      ReachCase{"DeeperFarCellTaken", {25, 34}, {{25, 33}}, kStart, 0},
                      ReachCase{"TowardsHomeNextCellTaken", {25, 27}, {{25, 29}}, kStart, 0},
                      ReachCase{"TargetTaken", {28, 30}, {{28, 30}}, kStart, 0},
                      ReachCase{"Diagonal", {26, 31}, {}, kStart, 0},
                      ReachCase{"FarDiagonal", {27, 33}, {}, kStart, 0},
                      ReachCase{"OwnCell", {25, 30}, {}, kStart, 0}),
    [](const ::testing::TestParamInfo<ReachCase>& row) { return row.param.name; });

class TapTest : public MoveFixture {};

TEST_F(TapTest, ATapBesideTheBoardDoesNothing) {
    PlacePlayer(0.0f, 30.0f);
    Run(1.0f);  // the camera settles on the player at the edge
    // Column -1 is one step left of the player and in the same row, so only the board's edge can
    // rule it out.
    Tap(-1.0f, 30.0f);
    Idle();
    EXPECT_EQ(record().pos, (Vector2{0.0f, 30.0f}));
    EXPECT_EQ(rounds, 0);
}

TEST_F(TapTest, AnyPointOnACardNamesItsCellAndTheGapAfterItTheNextCell) {
    PlacePlayer(kStart.x, kStart.y);
    const Vector2 size = b().cardSize;
    const Vector2 gap = b().spacing;
    const Vector2 centre = b().PosCconversion({27.0f, 30.0f});
    // Corners of the card two columns right of the player, just inside its edges.
    for (const Vector2 corner : {Vector2{0.49f, 0.49f}, Vector2{-0.49f, 0.49f},
                                 Vector2{0.49f, -0.49f}, Vector2{-0.49f, -0.49f}}) {
        const Vector2 at = centre + Vector2{size.x * corner.x, size.y * corner.y};
        // The card's position is used as a world point without the layout's transform that
        // ScreenOf applies, so the test needs a layout that leaves positions unchanged.
        TapScreen(ScreenOfWorld({at.x, at.y, 0.0f}));
        Idle();
        EXPECT_EQ(record().pos, (Vector2{27.0f, 30.0f})) << corner.x << ", " << corner.y;
        // Back to the start without a tap, so that every corner is tried from two columns away and
        // not from the cell it names.
        Walk(kStart.x, kStart.y);
    }
    // A quarter of the way across the gap beyond the card's far edge, in either direction.
    const Vector2 pastColumn = centre + Vector2{size.x * 0.5f + gap.x * 0.25f, 0.0f};
    // The point lies between columns 27 and 28 and counts as 28, so the player walks three
    // columns.
    TapScreen(ScreenOfWorld({pastColumn.x, pastColumn.y, 0.0f}));
    Idle();
    EXPECT_EQ(record().pos, (Vector2{28.0f, 30.0f}));

    Walk(kStart.x, kStart.y);
    const Vector2 column = b().PosCconversion({25.0f, 32.0f});
    // Half a card plus a quarter of the gap above the centre of row 32 falls in the gap before row
    // 33.
    const Vector2 pastRow = column + Vector2{0.0f, size.y * 0.5f + gap.y * 0.25f};
    TapScreen(ScreenOfWorld({pastRow.x, pastRow.y, 0.0f}));
    Idle();
    EXPECT_EQ(record().pos, (Vector2{25.0f, 33.0f}));
}

TEST_F(TapTest, ATapOnAShownPanelDoesNotWalkButTheSameTapWithoutItDoes) {
    PlacePlayer(kStart.x, kStart.y);
    Run(1.0f);  // the camera settles on the player
    BackpackDisplay* panel = player().backpackDisplay.Get();
    ASSERT_NE(panel, nullptr);
    panel->SetCarriageActive(true);
    const engine::Rect rect =
        panel->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    // Down the player's column, at the panel's height.
    const engine::Vector2 point{ScreenOf(kStart.x, kStart.y).x, rect.center().y};
    // If the panel did not cover the point, the missing walk would prove nothing about panels.
    ASSERT_TRUE(rect.Contains(point));
    TapScreen(point);
    Idle();
    EXPECT_EQ(record().pos, kStart);
    EXPECT_EQ(rounds, 0);

    // The same point must now walk, which shows that the panel, and not an unreachable cell,
    // stopped the first tap.
    panel->SetCarriageActive(false);
    TapScreen(point);
    Idle();
    // The row depends on where the panel sits on the screen, so only the column is fixed and the
    // row need only change.
    EXPECT_EQ(record().pos.x, kStart.x);
    EXPECT_NE(record().pos.y, kStart.y) << "the control tap walks";
}

TEST_F(TapTest, TapsWhileTheTrainGlidesAreIgnored) {
    PlacePlayer(kStart.x, kStart.y);
    Tap(kStart.x, 34.0f);
    // The second tap must arrive during the walk, or it would be an ordinary tap from (25, 34).
    ASSERT_TRUE(player().isMoving());
    // From where the player now stands, a row to the left would be reachable.
    const float row = record().pos.y;
    Tap(20.0f, row);
    Idle();
    EXPECT_EQ(record().pos, (Vector2{kStart.x, 34.0f}));
    // Four rounds for rows 31 to 34; a second walk would add more.
    EXPECT_EQ(rounds, 4);
}

}  // namespace
}  // namespace game::movetest
