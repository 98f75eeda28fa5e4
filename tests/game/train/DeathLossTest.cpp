// Dying carries the train home, and each occupied backpack slot is lost with a chance of one
// in three: a whole stack or nothing.

#include <gtest/gtest.h>

#include "TrainFixture.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardManager.h"
#include "game/ui/UICardDisplay.h"

namespace game::traintest {
namespace {

class DeathLossTest : public TrainScene {
protected:
    /// Kills the player and runs until the sequence has ended.
    void Die() {
        playerRecord().ChangeHP(-1000);
        ASSERT_TRUE(board().isDying());
        for (int i = 0; i < 600 && board().isDying(); ++i) {
            Step();
        }
        ASSERT_FALSE(board().isDying());
    }
};

TEST_F(DeathLossTest, StacksAreLostWholeOrKeptAndTheRecordsFollow) {
    auto& cargo = Join<BackpackCardDisplay>("HuCang", {25.0f, 15.0f});
    int kept = 0;
    int lost = 0;
    for (int death = 0; death < 4; ++death) {
        for (BackpackDisplay* panel : {&playerPanel(), cargo.backpackDisplay.Get()}) {
            while (panel->GetLastSlot() != nullptr) {
                Carry(*panel, "SuiShi", 5);  // a stack of five in every free slot
            }
        }
        Die();
        for (BackpackDisplay* panel : {&playerPanel(), cargo.backpackDisplay.Get()}) {
            int occupied = 0;
            for (const auto& slot : panel->uiCardSlots) {
                if (const UICardDisplay* card = slot->cardDisplay.Get()) {
                    ++occupied;
                    EXPECT_EQ(card->card->stackCount, 5) << "a stack goes whole or stays";
                    ++kept;
                } else {
                    ++lost;
                }
            }
            EXPECT_EQ(panel->backpackCard->SlotNum(), occupied) << "the records follow the slots";
        }
    }
    // Forty slots went through a death: both outcomes must have come up.
    EXPECT_GT(kept, 0);
    EXPECT_GT(lost, 0);
    EXPECT_EQ(TrainCells(), (std::vector<Vector2>{{25.0f, 8.0f}, {25.0f, 7.0f}}));
    EXPECT_EQ(playerRecord().hp, playerRecord().hpLimit);
}

}  // namespace
}  // namespace game::traintest
