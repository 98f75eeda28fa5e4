// The timed devices: counting down while face up, the cells each blast reaches, and what it
// does to the cards, the player and the carriages there.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "DigFixture.h"
#include "game/record/ApparatusCard.h"

namespace game::digtest {
namespace {

using Cell = std::pair<int, int>;
// Puts a device on the board with a countdown and reach chosen by the test, lets rounds pass, and
// reads the blast from what happened to the records around it. Shapes are measured with rocks that
// all start at this wear: a blast takes 3 each time it reaches a card, so the loss tells how often
// a cell was reached. The device has to be placed before the rocks, because the filling skips
// occupied cells. The later tests use single cards instead, to check turning up, vanishing, harm
// to the player, chained devices and digging after a blast.
constexpr int kWear = 10;

// Keeps shared pointers to the surrounding rocks, so their wear can be read after a round whatever
// the board has done with them.
class DeviceScene : public DigScene {
protected:
    /// A device of the catalogue with its view, its countdown and reach set by hand.
    ApparatusCard& Device(const std::string& id, Vector2 cell, int countdown, int range,
                          CardStatus status = CardStatus::Front) {
        // A face-down device is also hidden, as undug cards are. The record is a clone, so
        // changing its countdown and range leaves the catalogue as it was.
        CardPtr record = Record(id, cell, status, status == CardStatus::Back);
        auto device = As<ApparatusCard>(record);
        EXPECT_NE(device, nullptr) << id;
        device->countdown = countdown;
        device->range = range;
        // Showing the record also puts it in the grid, so no separate Put is needed. Each call
        // replaces deviceView; with two devices it points to the later one.
        deviceView = &Show(record);
        return *device;
    }

    /// Hidden, face-down rock without views on every free cell of a rectangle.
    void Surround(Vector2 centre, int reach) {
        // Covers a square of side 2 * reach + 1, corners included, so a blast that wrongly spreads
        // diagonally is noticed as well.
        for (int x = static_cast<int>(centre.x) - reach; x <= static_cast<int>(centre.x) + reach;
             ++x) {
            for (int y = static_cast<int>(centre.y) - reach;
                 y <= static_cast<int>(centre.y) + reach; ++y) {
                const Vector2 cell{static_cast<float>(x), static_cast<float>(y)};
                // Skips cells left of or below the board and those already taken, the device's own
                // among them.
                if (x < 0 || y < 0 || board().GetCard(cell) != nullptr) {
                    continue;
                }
                CardPtr rock = Put("SuiShi", cell);
                rock->excavationCount = kWear;
                rocks[{x, y}] = rock;
            }
        }
    }

    /// How many times the blast reached each rock it reached.
    std::map<Cell, int> Reached() const {
        std::map<Cell, int> hits;
        for (const auto& [cell, rock] : rocks) {
            // Rocks that were not reached stay out of the map, so comparing it with the expected
            // one catches missing and extra cells alike. A rock at 7 gives (10 - 7) / 3 = 1 hit,
            // and one at 4 gives 2.
            if (rock->excavationCount != kWear) {
                hits[cell] = (kWear - rock->excavationCount) / 3;
            }
        }
        return hits;
    }

    CardDisplay* deviceView = nullptr;
    std::map<Cell, CardPtr> rocks;
};

struct CountdownCase {
    const char* name;
    int countdown;
    CardStatus status;
    int goesOffInRound;  ///< 0: not within the rounds tried
};

// GoogleTest calls this to print the parameter, so a failure shows the case's name instead of its
// raw bytes.
void PrintTo(const CountdownCase& c, std::ostream* os) {
    *os << c.name;
}

class DeviceCountdownTest : public DeviceScene,
                            public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(DeviceCountdownTest, AFaceUpDeviceGoesOffWhenItsCountdownRunsOut) {
    const CountdownCase& c = GetParam();
    constexpr Vector2 kCentre{10.0f, 30.0f};
    ApparatusCard& device = Device("BaoZhaZhuangZhi", kCentre, c.countdown, 1, c.status);
    Surround(kCentre, 1);
    int wentOff = 0;
    // Six rounds is one more than the longest countdown in the table, and the loop stops at the
    // first round that finds the device's cell empty.
    for (int round = 1; round <= 6 && wentOff == 0; ++round) {
        board().NextRound();
        if (board().GetCard(kCentre) == nullptr) {
            wentOff = round;
        }
    }
    EXPECT_EQ(wentOff, c.goesOffInRound);
    // A device that vanishes without a blast fails here, and so does a blast whose device stays on
    // the board.
    EXPECT_EQ(Reached().empty(), wentOff == 0);
    // The reference is read only for the face-down case, where the device is still on the board.
    // Once a device has gone off, nothing here keeps its record alive.
    if (c.status == CardStatus::Back) {
        EXPECT_EQ(device.countdown, c.countdown) << "a face-down device does not count";
    }
}

// A countdown of N runs out in the Nth round. The face-down case uses 1, which would go off at
// once if the device were face up, so its 0 comes from the face alone.
INSTANTIATE_TEST_SUITE_P(Countdowns, DeviceCountdownTest,
                         ::testing::Values(CountdownCase{"OneRound", 1, CardStatus::Front, 1},
                                           CountdownCase{"ThreeRounds", 3, CardStatus::Front, 3},
                                           CountdownCase{"FiveRounds", 5, CardStatus::Front, 5},
                                           CountdownCase{"FaceDownNever", 1, CardStatus::Back, 0},
                                           // Counting below the smallest int stays there.
                                           CountdownCase{"LongOverdue",
                                                         std::numeric_limits<int>::min(),
                                                         CardStatus::Front, 1}),
                         CaseName{});

struct ShapeCase {
    const char* name;
    const char* id;
    Vector2 centre;
    int range;
    // Cells left out are expected to be untouched, so every reached cell must be listed.
    std::map<Cell, int> reached;  ///< cell → times reached
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

std::map<Cell, int> Once(std::vector<Cell> cells) {
    std::map<Cell, int> hits;
    for (const Cell& cell : cells) {
        hits[cell] = 1;
    }
    return hits;
}

class BlastShapeTest : public DeviceScene, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(BlastShapeTest, TheBlastReachesExactlyItsCells) {
    const ShapeCase& c = GetParam();
    Device(c.id, c.centre, 1, c.range);
    // One ring more than the range, so that a blast going too far hits a rock and shows up as an
    // extra cell.
    Surround(c.centre, c.range + 1);
    board().NextRound();
    EXPECT_EQ(Reached(), c.reached);
    EXPECT_EQ(board().GetCard(c.centre), nullptr) << "the device is gone";
}

// BaoZhaZhuangZhi2 reaches the cells whose horizontal and vertical distances add up to at most its
// range: 4 cells for range 1 and 12 for range 2. ZhongLiZhaDan reaches only straight down, toward
// smaller y. In the edge case the centre is at x = 1 with range 2, so the cell at x = -1 falls
// back on x = 0; {0, 30} is hit twice and its rock goes from 10 to 4.
INSTANTIATE_TEST_SUITE_P(
    Devices, BlastShapeTest,
    ::testing::Values(ShapeCase{"ChargeRangeOne",
                                "BaoZhaZhuangZhi",
                                {10.0f, 30.0f},
                                1,
                                Once({{9, 30}, {11, 30}, {10, 29}, {10, 31}})},
                      ShapeCase{"ChargeTwoRangeTwo",
                                "BaoZhaZhuangZhi2",
                                {10.0f, 30.0f},
                                2,
                                Once({{8, 30},
                                      {9, 29},
                                      {9, 30},
                                      {9, 31},
                                      {10, 28},
                                      {10, 29},
                                      {10, 31},
                                      {10, 32},
                                      {11, 29},
                                      {11, 30},
                                      {11, 31},
                                      {12, 30}})},
                      ShapeCase{"ChargeTwoRangeOne",
                                "BaoZhaZhuangZhi2",
                                {10.0f, 30.0f},
                                1,
                                Once({{9, 30}, {11, 30}, {10, 29}, {10, 31}})},
                      ShapeCase{"GravityBombRangeThree",
                                "ZhongLiZhaDan",
                                {5.0f, 50.0f},
                                3,
                                Once({{5, 49}, {5, 48}, {5, 47}})},
                      ShapeCase{"GravityBombRangeFive",
                                "ZhongLiZhaDan",
                                {10.0f, 30.0f},
                                5,
                                Once({{10, 29}, {10, 28}, {10, 27}, {10, 26}, {10, 25}})},
                      // Beyond the edge the edge cell is reached again.
                      ShapeCase{"ChargeAtTheEdge",
                                "BaoZhaZhuangZhi2",
                                {1.0f, 30.0f},
                                2,
                                {{{0, 29}, 1},
                                 {{0, 30}, 2},
                                 {{0, 31}, 1},
                                 {{1, 28}, 1},
                                 {{1, 29}, 1},
                                 {{1, 31}, 1},
                                 {{1, 32}, 1},
                                 {{2, 29}, 1},
                                 {{2, 30}, 1},
                                 {{2, 31}, 1},
                                 {{3, 30}, 1}}}),
    CaseName{});

using DeviceTest = DeviceScene;

TEST_F(DeviceTest, AReachedCardIsUncoveredTurnedUpAndWornDown) {
    constexpr Vector2 kCentre{10.0f, 30.0f};
    Device("BaoZhaZhuangZhi", kCentre, 1, 1);
    // Put makes the card face down and hidden by default, so both the uncovering and the turning
    // up are real changes.
    const CardPtr rock = Put("YuanTie", {11.0f, 30.0f});
    int redraws = 0;
    rock->UpdateCard.Subscribe(engine::Notification::MakeKey(this, 2), [&redraws] { ++redraws; });
    const engine::Ref<CardDisplay> device(deviceView);
    const int before = rock->excavationCount;
    board().NextRound();
    EXPECT_FALSE(rock->isHide);
    EXPECT_EQ(rock->status, CardStatus::Front);
    EXPECT_EQ(rock->excavationCount, before - 3);
    // Three fields of the record change, but its listeners are told only once.
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(board().GetCard(kCentre), nullptr);
    // The record is off the board as soon as the round ends; a frame is run before checking the
    // view, whose destruction may wait for one.
    scene.Step(kFrame);
    EXPECT_FALSE(device) << "the device's view is destroyed";
}

// The blast uncovers air like any other card, but unlike rock it does not stay on the board
// afterwards.
TEST_F(DeviceTest, AnUncoveredAirCardInReachVanishes) {
    constexpr Vector2 kCentre{10.0f, 30.0f};
    Device("BaoZhaZhuangZhi", kCentre, 1, 1);
    const CardPtr air = Record("Air", {10.0f, 31.0f}, CardStatus::Back, true);
    const engine::Ref<CardDisplay> airView(&Show(air));
    board().NextRound();
    EXPECT_EQ(board().GetCard({10.0f, 31.0f}), nullptr);
    scene.Step(kFrame);
    EXPECT_FALSE(airView);
}

TEST_F(DeviceTest, ABlastHurtsThePlayerAndLeavesCarriagesAlone) {
    BackpackCardDisplay& carriage = Join({24.0f, 16.0f});
    const CardStatus carriageStatus = carriage.card->status;
    const bool carriageHidden = carriage.card->isHide;
    const int carriageWear = carriage.card->excavationCount;
    // Two from the carriage, one from the player.
    Device("BaoZhaZhuangZhi2", {25.0f, 17.0f}, 1, 2);
    // The carriage is diagonal to the device, at distance 1 + 1 = 2. With range 1 the blast would
    // miss it, and the checks below would pass without testing anything.
    board().NextRound();
    EXPECT_EQ(playerRecord().hp, 90);
    EXPECT_EQ(carriage.card->status, carriageStatus);
    EXPECT_EQ(carriage.card->isHide, carriageHidden);
    EXPECT_EQ(carriage.card->excavationCount, carriageWear);
    // The same record must still be in the cell, not merely some card that looks like it.
    EXPECT_EQ(board().GetCard({24.0f, 16.0f}), carriage.card);
}

TEST_F(DeviceTest, AFaceDownDeviceInReachTurnsUpAndStartsItsOwnCountdown) {
    constexpr Vector2 kFirst{10.0f, 30.0f};
    // Below the first: the round's sweep has passed it when the first goes off.
    constexpr Vector2 kSecond{10.0f, 29.0f};
    Device("BaoZhaZhuangZhi", kFirst, 1, 1);
    ApparatusCard& second = Device("BaoZhaZhuangZhi", kSecond, 3, 1, CardStatus::Back);
    // Two cells below the first device, so out of its range of 1; whatever wear this rock loses
    // comes from the second device.
    const CardPtr underSecond = Put("SuiShi", {10.0f, 28.0f});
    board().NextRound();
    EXPECT_EQ(second.status, CardStatus::Front);
    EXPECT_FALSE(second.isHide);
    // Being turned up costs no count in that round. The next two rounds take it from 3 to 2 to 1,
    // and the fourth round sets it off.
    EXPECT_EQ(second.countdown, 3);
    board().NextRound();
    board().NextRound();
    EXPECT_EQ(second.countdown, 1);
    // Comparing addresses shows that this very record is still waiting. The reference is not read
    // again once the device has gone off.
    EXPECT_EQ(board().GetCard(kSecond).get(), &second);
    const int before = underSecond->excavationCount;
    board().NextRound();
    EXPECT_EQ(board().GetCard(kSecond), nullptr);
    EXPECT_EQ(underSecond->excavationCount, before - 3);
}

TEST_F(DeviceTest, ABlastWeakensACardSoThatTheNextDigIsFreeAndBreaksIt) {
    // Wear 3 is exactly what one blast takes, leaving 0. The device stands on the far side of the
    // rock, two cells from the player, so its range of 1 does not reach the player.
    ObjectCardDisplay& rock = Diggable("YuanTie", 3, 1);
    Device("BaoZhaZhuangZhi", {27.0f, 16.0f}, 1, 1);
    board().NextRound();
    ASSERT_EQ(As<ObjectCard>(rock.card)->excavationCount, 0);
    // The record is kept by pointer because the dig removes the card from the board, and the panel
    // is then searched for this same record.
    const CardPtr record = rock.card;
    rock.OnClick();
    // Fuel is read straight after the click, before the dig has had time to run.
    EXPECT_EQ(playerRecord().fuel, 100);
    // Gives the dig time to finish and its effects time to settle before the cell and the panel
    // are checked.
    Run(1.0f + kSettle);
    EXPECT_EQ(board().GetCard(kBeside), nullptr);
    EXPECT_NE(Holding(playerPanel(), record), nullptr);
}

}  // namespace
}  // namespace game::digtest
