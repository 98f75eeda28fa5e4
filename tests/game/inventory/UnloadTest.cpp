// Long-pressing a carriage of the train packs it into a backpack: the long press itself,
// what is refused, the train closing up, and a carriage that finds no room at the last
// moment rejoining the train instead of vanishing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerFixture.h"
#include "engine/fx/EffectPlayer.h"

namespace game::inventorytest {
namespace {

constexpr Vector2 kPlayerAt{25.0f, 16.0f};

class UnloadTest : public PointerScene {
protected:
    /// Presses on a carriage's view for `seconds` and lets go (through its handlers).
    void HoldOn(CarriageCardDisplay& carriage, float seconds) {
        Hold(CellPoint(carriage.card->pos), seconds);
    }

    bool InTrain(const CarriageCardDisplay& carriage) const {
        for (const auto& member : player().carriageCardDisplays()) {
            if (member.Get() == &carriage) {
                return true;
            }
        }
        return false;
    }

    /// Every member of the train stands in a cell of its own that holds its record, and
    /// no other cell holds a member's record.
    void ExpectEveryMemberInItsOwnCell() const {
        int held = 0;
        for (int y = 0; y < board().cardGrid().height(); ++y) {
            for (int x = 0; x < board().cardGrid().width(); ++x) {
                const CardPtr& card = board().cardGrid().At(x, y);
                for (const auto& member : player().carriageCardDisplays()) {
                    if (card != nullptr && card == member->card) {
                        ++held;
                        EXPECT_EQ(member->card->pos,
                                  Vector2(static_cast<float>(x), static_cast<float>(y)));
                    }
                }
            }
        }
        EXPECT_EQ(held, static_cast<int>(player().carriageCardDisplays().size()));
    }

    /// Runs until the unload has taken `carriage` out of the train (after its shake).
    void UntilOutOfTheTrain(const CarriageCardDisplay& carriage) {
        for (int i = 0; i < 120 && InTrain(carriage); ++i) {
            Step();
        }
        ASSERT_FALSE(InTrain(carriage)) << "the unload never took the carriage out";
    }
};

struct PressCase {
    const char* name;
    float downFor;   ///< seconds, in one frame, before anything else
    bool dragFirst;  ///< a drag arrives before the long press could fire
    bool fires;
};

class LongPressTest : public UnloadTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(LongPressTest, FiresOnceThePressHasLastedTheLongPressDuration) {
    const PressCase& c = GetParam();
    auto& tank = Join("RanLiaoShi", {25.0f, 17.0f});
    engine::PointerEventData data;
    tank.OnPointerDown(data);
    if (c.dragFirst) {
        tank.OnDrag(data);
    }
    // One frame of exactly that length: the test is "at least".
    scene.Step(c.downFor);
    EXPECT_EQ(tank.isLongPressTriggered, c.fires);
    EXPECT_EQ(tank.shakeEffect->enabled(), c.fires);
}

INSTANTIATE_TEST_SUITE_P(Presses, LongPressTest,
                         ::testing::Values(PressCase{"ExactlyTheDuration", 0.3f, false, true},
                                           PressCase{"JustShort", 0.29f, false, false},
                                           PressCase{"Longer", 0.5f, false, true},
                                           PressCase{"DragBeforeItFires", 0.5f, true, false}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(UnloadTest, ADragAfterTheLongPressFiredDoesNotUndoTheUnload) {
    auto& tank = Join("RanLiaoShi", {25.0f, 17.0f});
    engine::PointerEventData data;
    tank.OnPointerDown(data);
    scene.Step(0.3f);
    tank.OnDrag(data);
    tank.OnPointerUp(data);
    Run(1.5f);
    EXPECT_FALSE(InTrain(tank));
    EXPECT_EQ(Contents(playerPanel())[0], "RanLiaoShi");
}

TEST_F(UnloadTest, APackedCarriageLeavesTheBoardAndTheTrainForTheFirstBackpackWithRoom) {
    auto& hold = Join<BackpackCardDisplay>("HuCang", {25.0f, 17.0f});
    const CardPtr record = hold.card;
    BackpackDisplay& itsPanel = *hold.backpackDisplay;
    HoldOn(hold, 0.5f);
    Run(1.5f);
    EXPECT_EQ(player().carriageCardDisplays().size(), 1u);
    EXPECT_EQ(board().GetCard({25.0f, 17.0f}), nullptr);
    ASSERT_NE(Held(playerPanel(), 0), nullptr);
    EXPECT_EQ(Held(playerPanel(), 0)->card, record);  // the record lives on in the panel
    // The release of the long press did not click the carriage open as well.
    EXPECT_FALSE(itsPanel.IsShown());
}

TEST_F(UnloadTest, ABackpackHoldingACardOnlyShakes) {
    auto& hold = Join<BackpackCardDisplay>("HuCang", {25.0f, 17.0f});
    Carry(*hold.backpackDisplay, "SuiShi");
    HoldOn(hold, 0.5f);
    EXPECT_TRUE(hold.shakeEffect->enabled());
    Run(2.0f);
    EXPECT_TRUE(InTrain(hold));
    EXPECT_EQ(board().GetCard({25.0f, 17.0f}), hold.card);
    EXPECT_EQ(Contents(playerPanel())[0], "");
}

TEST_F(UnloadTest, ACarriageOutsideTheTrainDoesNothingAtAll) {
    auto& loose = Place<CarriageCardDisplay>("RanLiaoShi", {26.0f, 16.0f});
    HoldOn(loose, 0.5f);
    EXPECT_FALSE(loose.shakeEffect->enabled());
    Run(2.0f);
    EXPECT_EQ(board().GetCard({26.0f, 16.0f}), loose.card);
    EXPECT_EQ(Contents(playerPanel())[0], "");
}

TEST_F(UnloadTest, HoldingThePlayerNeverUnloadsIt) {
    Hold(CellPoint(kPlayerAt), 1.0f);
    Run(1.0f);
    ASSERT_EQ(player().carriageCardDisplays().size(), 1u);
    EXPECT_EQ(board().GetCard(kPlayerAt), board().player());
}

TEST_F(UnloadTest, AnEmptyBackpackIsNoRoomForItself) {
    Fill(playerPanel());
    auto& hold = Join<BackpackCardDisplay>("HuCang", {25.0f, 17.0f});
    HoldOn(hold, 0.5f);
    Run(2.0f);
    EXPECT_TRUE(InTrain(hold));
    EXPECT_EQ(board().GetCard({25.0f, 17.0f}), hold.card);
    EXPECT_EQ(Contents(*hold.backpackDisplay)[0], "");
}

TEST_F(UnloadTest, FromTheMiddleTheCarriagesBehindCloseUpBeforeItIsPacked) {
    auto& first = Join("RanLiaoShi", {25.0f, 17.0f});
    auto& middle = Join("RanLiaoShi", {25.0f, 18.0f});
    auto& last = Join("RanLiaoShi", {25.0f, 19.0f});
    HoldOn(middle, 0.4f);
    UntilOutOfTheTrain(middle);
    // Closed up, and the carriage not yet packed.
    EXPECT_EQ(last.card->pos, Vector2(25.0f, 18.0f));
    EXPECT_EQ(Contents(playerPanel())[0], "");
    Run(1.0f);
    EXPECT_EQ(TrainCells(), (std::vector<Vector2>{kPlayerAt, {25.0f, 17.0f}, {25.0f, 18.0f}}));
    EXPECT_EQ(player().carriageCardDisplays()[1].Get(), &first);
    EXPECT_EQ(Contents(playerPanel())[0], "RanLiaoShi");
    // The member that closed up keeps the cell the packed carriage left.
    EXPECT_EQ(board().GetCard({25.0f, 18.0f}), last.card);
    EXPECT_EQ(board().GetCard({25.0f, 19.0f}), nullptr);
    ExpectEveryMemberInItsOwnCell();
}

struct LateCase {
    const char* name;
    std::size_t unloaded;  ///< train position of the carriage unloaded (1..3)
    Vector2 endsAt;        ///< where it stands once it has rejoined at the tail
};

class NoRoomAtTheLastMoment : public UnloadTest, public ::testing::WithParamInterface<LateCase> {};

TEST_P(NoRoomAtTheLastMoment, TheCarriageRejoinsAtTheTailAndNoCellIsShared) {
    const LateCase& c = GetParam();
    std::vector<CarriageCardDisplay*> carriages = {&Join("RanLiaoShi", {25.0f, 17.0f}),
                                                   &Join("RanLiaoShi", {25.0f, 18.0f}),
                                                   &Join("RanLiaoShi", {25.0f, 19.0f})};
    CarriageCardDisplay& leaving = *carriages[c.unloaded - 1];
    const CardPtr record = leaving.card;
    HoldOn(leaving, 0.4f);
    UntilOutOfTheTrain(leaving);
    // A dig's pick-up lands meanwhile and fills the only backpack.
    Fill(playerPanel());
    Run(1.5f);

    ASSERT_TRUE(InTrain(leaving));
    EXPECT_EQ(player().carriageCardDisplays().back().Get(), &leaving);
    EXPECT_EQ(leaving.card, record);
    EXPECT_EQ(record->pos, c.endsAt);
    EXPECT_EQ(player().carriageCardDisplays().size(), 4u);
    ExpectEveryMemberInItsOwnCell();
}

INSTANTIATE_TEST_SUITE_P(
    Positions, NoRoomAtTheLastMoment,
    ::testing::Values(LateCase{"TheTailStaysWhereItWas", 3, {25.0f, 19.0f}},
                      // The others closed up: it takes the cell the last one left.
                      LateCase{"FromTheMiddle", 2, {25.0f, 19.0f}},
                      LateCase{"RightBehindThePlayer", 1, {25.0f, 19.0f}}),
    [](const auto& each) { return std::string(each.param.name); });

TEST_F(UnloadTest, WithNoFreeCellBehindTheTailItTakesTheNearestFreeOne) {
    auto& first = Join("RanLiaoShi", {25.0f, 17.0f});
    Join("RanLiaoShi", {25.0f, 18.0f});
    HoldOn(first, 0.4f);
    UntilOutOfTheTrain(first);
    Fill(playerPanel());
    // Every cell next to the new tail, the one it left included, is taken meanwhile.
    for (const Vector2 cell :
         {Vector2{24.0f, 17.0f}, Vector2{26.0f, 17.0f}, Vector2{25.0f, 18.0f}}) {
        Place("JinGangShi", cell);
    }
    Run(1.5f);
    ASSERT_TRUE(InTrain(first));
    EXPECT_EQ(player().carriageCardDisplays().back().Get(), &first);
    EXPECT_NE(first.card->pos, Vector2(25.0f, 17.0f));
    ExpectEveryMemberInItsOwnCell();
}

}  // namespace
}  // namespace game::inventorytest
