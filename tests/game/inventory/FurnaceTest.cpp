// The light furnace and the offer protocol: a stone dragged over the furnace opens it, and
// released there burns into fuel, one card or the whole stack, capped at the limit.

#include <gtest/gtest.h>

#include <string>

#include "PointerFixture.h"
#include "engine/fx/EffectPlayer.h"
#include "game/card/LightFurnaceCardDisplay.h"

namespace game::inventorytest {
namespace {

constexpr Vector2 kFurnace{26.0f, 16.0f};
constexpr Vector2 kWall{25.0f, 15.0f};

class FurnaceTest : public PointerScene {
protected:
    FurnaceTest() : furnace(Place<LightFurnaceCardDisplay>("LightFurnaceCard_1", kFurnace)) {
        Place("JinGangShi", kWall);
        OpenPlayerPanel();
    }

    /// A free card under the canvas for a copy of `id`, as a drag holds it.
    UICardDisplay& Loose(const std::string& id) {
        UICardDisplay* card = carriages().CreateUICard(
            Record(id), {}, carriages().canvas->gameObject(), &playerPanel());
        EXPECT_NE(card, nullptr);
        return *card;
    }

    LightFurnaceCardDisplay& furnace;
};

TEST_F(FurnaceTest, AnOfferIsKeptOnlyWhenTheCarriageCanUseTheCardAndIsNeverReplaced) {
    UICardDisplay& stone = Loose("LittleLightStone");
    UICardDisplay& other = Loose("WhiteLightStone");
    UICardDisplay& rock = Loose("SuiShi");

    furnace.SetUseCard(&rock);
    EXPECT_EQ(furnace.useCard.Get(), nullptr);
    EXPECT_FALSE(furnace.openEffect->enabled());

    furnace.SetUseCard(&stone);
    EXPECT_EQ(furnace.useCard.Get(), &stone);
    EXPECT_TRUE(furnace.openEffect->enabled());

    furnace.SetUseCard(&other);  // an offered card is not replaced by another
    EXPECT_EQ(furnace.useCard.Get(), &stone);

    Step(kEffectFrames);
    furnace.SetUseCard(nullptr);
    EXPECT_EQ(furnace.useCard.Get(), nullptr);
    EXPECT_TRUE(furnace.closeEffect->enabled());

    // A plain carriage never keeps an offer, whatever the card.
    auto& tank = Place<CarriageCardDisplay>("RanLiaoShi", {24.0f, 16.0f});
    tank.SetUseCard(&stone);
    EXPECT_EQ(tank.useCard.Get(), nullptr);
    EXPECT_FALSE(tank.openEffect && tank.openEffect->enabled());
}

TEST_F(FurnaceTest, AFurnaceThatIsStillWorkingAcceptsNothing) {
    furnace.furnaceCard->processTime = 1.0f;
    UICardDisplay& stone = Loose("LittleLightStone");
    furnace.SetUseCard(&stone);
    EXPECT_EQ(furnace.useCard.Get(), nullptr);
}

struct BurnCase {
    const char* name;
    int fuel;
    int stack;
    bool wholeStack;  ///< a long press before the drag
    int fuelAfter;
    int stackAfter;  ///< 0: the slot is free
};

class BurnTest : public FurnaceTest, public ::testing::WithParamInterface<BurnCase> {};

TEST_P(BurnTest, ReleasedOverTheFurnaceTheStoneBurnsIntoFuel) {
    const BurnCase& c = GetParam();
    playerRecord().fuel = c.fuel;
    UICardDisplay& stones = Carry(playerPanel(), "LittleLightStone", c.stack);
    ASSERT_EQ(stones.card->producedFuelQuantity, 20);
    const Vector2 from = UiPoint(stones);
    if (c.wholeStack) {
        Hold(from, 0.4f);
    }
    Drag(from, CellPoint(kFurnace));
    Step(kEffectFrames);

    EXPECT_EQ(playerRecord().fuel, c.fuelAfter);
    UICardDisplay* left = Held(playerPanel(), 0);
    if (c.stackAfter == 0) {
        EXPECT_EQ(left, nullptr);
        EXPECT_TRUE(playerRecord().cards.empty());
    } else {
        ASSERT_NE(left, nullptr);
        EXPECT_EQ(left->card->stackCount, c.stackAfter);
        EXPECT_EQ(playerRecord().cards.size(), 1u);
    }
    EXPECT_TRUE(board().slotList.empty());
}

INSTANTIATE_TEST_SUITE_P(Burns, BurnTest,
                         ::testing::Values(BurnCase{"OneOffTheStack", 10, 3, false, 30, 2},
                                           BurnCase{"TheWholeStack", 10, 3, true, 70, 0},
                                           BurnCase{"CappedAtTheLimit", 90, 3, false, 100, 2},
                                           BurnCase{"ASingleCard", 10, 1, false, 30, 0}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(FurnaceTest, TheOfferLastsOverEmptySpaceAndEndsOverAnotherCard) {
    playerRecord().fuel = 10;
    UICardDisplay& stones = Carry(playerPanel(), "LittleLightStone", 3);
    const Vector2 empty = CellPoint({27.0f, 17.0f});

    // Over the furnace, then on over empty board: still offered, and burnt on release.
    Drag(UiPoint(stones), {CellPoint(kFurnace), empty});
    EXPECT_EQ(playerRecord().fuel, 30);

    // Over the furnace, then over the wall: the furnace closes and nothing burns.
    Step(kEffectFrames);
    DragAndHold(UiPoint(*Held(playerPanel(), 0)), CellPoint(kFurnace));
    EXPECT_NE(furnace.useCard.Get(), nullptr);
    Step(kEffectFrames);
    MoveFinger(CellPoint(kFurnace), CellPoint(kWall));
    Release(CellPoint(kWall));
    EXPECT_TRUE(furnace.closeEffect->enabled());
    EXPECT_EQ(furnace.useCard.Get(), nullptr);
    EXPECT_EQ(playerRecord().fuel, 30);
    ASSERT_NE(Held(playerPanel(), 0), nullptr);
    EXPECT_EQ(Held(playerPanel(), 0)->card->stackCount, 2);
}

}  // namespace
}  // namespace game::inventorytest
