// A broken card's way into the train: into the first backpack with room, staying on the
// board when there is none (also when the room is gone by the time of the hand-over), and
// a later dig trying again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DigFixture.h"
#include "engine/world/SpriteRenderer.h"

namespace game::digtest {
namespace {

// Breaks a card beside the player with one click, then steps time with Run to follow it from the
// board into a backpack. The break is settled in the click, while the hand-over comes about 0.75 s
// later, so the tests look at the board on both sides of that moment. A successful hand-over
// destroys the board view, so records and engine::Ref handles are taken before the click and read
// afterwards. Where there is no room, the view and the record stay on the board, and a later click
// starts the pick-up again.
constexpr Vector2 kBehind{24.0f, 16.0f};

using DigPickUpTest = DigScene;

TEST_F(DigPickUpTest, ABrokenCardGoesIntoThePlayersFirstFreeSlotAndLeavesTheBoard) {
    // The count is 1 and the required strength 0. The drill's strength of 1 cuts 1 - 0 + 1 = 2, so
    // the count goes to -1 and the first dig breaks the card.
    ObjectCardDisplay& view = Diggable("SuiShi", 1, 0);
    // After the hand-over `view` no longer refers to a living object. Only this Ref and the record
    // may be used from then on.
    const engine::Ref<ObjectCardDisplay> alive(&view);
    const CardPtr record = view.card;
    view.OnClick();
    // Handed over three quarters of a second later; until then it lies where it broke.
    Run(0.7f);
    EXPECT_EQ(board().GetCard(kBeside), record);
    // This brings the time to 0.8 s, just past the hand-over, so the two checks bracket it between
    // 0.7 s and 0.8 s.
    Run(0.1f);
    EXPECT_EQ(board().GetCard(kBeside), nullptr);
    EXPECT_EQ(board().GetCard(kPlayerCell), board().player()) << "the player keeps its cell";
    Run(kSettle);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Contents(playerPanel())[0], "SuiShi");
    // The pointers are compared, so the backpack must hold the very record that lay on the board,
    // not an equal copy.
    EXPECT_EQ(playerRecord().cards, std::vector<CardPtr>{record});
}

TEST_F(DigPickUpTest, ABrokenFaceDownCardTurnsAndShowsItsFaceForHalfASecondBeforeItGoes) {
    ObjectCardDisplay& view = Show<ObjectCardDisplay>(Record("SuiShi", kBeside, CardStatus::Back));
    // Set before the click so that a single cut is enough to break the card.
    As<ObjectCard>(view.card)->excavationCount = 1;
    const engine::Ref<ObjectCardDisplay> alive(&view);
    const auto& face = *view.gameObject().Find("Front")->GetComponent<engine::SpriteRenderer>();
    Run(kSettle);
    ASSERT_FALSE(face.FacesCamera()) << "it lies face down before the dig";
    view.OnClick();
    // The turn takes a quarter of a second; from then on the face is read where it broke.
    const auto stillShown = [&](const char* when) {
        // A failed ASSERT leaves only this lambda, not the test. It has to come first because
        // `view` and `face` may not be touched once the view is gone.
        ASSERT_TRUE(alive) << when;
        EXPECT_EQ(board().GetCard(kBeside), view.card) << when;
        EXPECT_TRUE(face.FacesCamera()) << when;
        EXPECT_TRUE(face.gameObject().activeInHierarchy()) << when;
    };
    Run(0.3f);
    stillShown("turned");
    Run(0.4f);
    stillShown("0.4 s after the turn");
    // The total is now 0.8 s plus the settling time, so the hand-over at about 0.75 s is over.
    Run(0.1f + kSettle);
    EXPECT_FALSE(alive) << "then it goes to its backpack";
    EXPECT_EQ(Contents(playerPanel())[0], "SuiShi");
}

TEST_F(DigPickUpTest, ACardThePlayerCannotTakeGoesToTheFirstCarriageWithRoom) {
    BackpackCardDisplay& first = Join(kBehind);
    BackpackCardDisplay& second = Join({23.0f, 16.0f});
    // Filled before the dig, so the search for room has to pass over the player and go on to the
    // carriages in train order.
    Fill(playerPanel());
    const std::vector<std::string> full = Contents(playerPanel());
    ObjectCardDisplay& view = Diggable("SuiShi", 1, 0);
    const CardPtr record = view.card;
    view.OnClick();
    Run(1.0f + kSettle);
    EXPECT_EQ(board().GetCard(kBeside), nullptr);
    EXPECT_EQ(Contents(playerPanel()), full);
    EXPECT_NE(Holding(*first.backpackDisplay, record), nullptr);
    // Both carriages have room, so an untouched second one shows that the search stops at the
    // first that can take the card.
    EXPECT_EQ(Contents(*second.backpackDisplay), std::vector<std::string>(5, ""));
    EXPECT_EQ(board().GetCard(kBehind), first.card) << "the carriage keeps its cell";
}

TEST_F(DigPickUpTest, WithNoRoomTheBrokenCardStaysAndALaterDigTriesAgainForFree) {
    Fill(playerPanel());
    ObjectCardDisplay& view = Diggable("SuiShi", 1, 0);
    const engine::Ref<ObjectCardDisplay> alive(&view);
    const CardPtr record = view.card;
    view.OnClick();
    EXPECT_EQ(playerRecord().fuel, 95);
    Run(0.5f);
    // At 0.5 s a card that held could be dug again, but one that broke is still waiting, so this
    // click starts no round.
    view.OnClick();  // still within the second a broken card waits
    EXPECT_EQ(rounds, 1);
    Run(0.6f + kSettle);
    ASSERT_TRUE(alive);
    EXPECT_EQ(board().GetCard(kBeside), record);
    EXPECT_LE(As<ObjectCard>(record)->excavationCount, 0);

    // The carriage brings the only free slots, and it joins after the first attempt has ended. The
    // card is not picked up by itself: it takes another click.
    BackpackCardDisplay& carriage = Join(kBehind);
    view.OnClick();
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(playerRecord().fuel, 95) << "a broken card is dug for free";
    Run(1.0f + kSettle);
    EXPECT_FALSE(alive);
    EXPECT_EQ(board().GetCard(kBeside), nullptr);
    EXPECT_NE(Holding(*carriage.backpackDisplay, record), nullptr);
}

TEST_F(DigPickUpTest, ACardWhoseRoomIsGoneByTheHandOverStaysOnTheBoardBroken) {
    ObjectCardDisplay& view = Diggable("SuiShi", 1, 0);
    const engine::Ref<ObjectCardDisplay> alive(&view);
    const CardPtr record = view.card;
    view.OnClick();
    ASSERT_TRUE(player().AllCanPickUp(view)) << "there was room when it broke";
    // The room has to go after the break but before the hand-over at about 0.75 s, so the panel is
    // filled at 0.35 s.
    Run(0.35f);
    Fill(playerPanel());
    const std::vector<std::string> full = Contents(playerPanel());
    Run(0.3f + kSettle);
    ASSERT_TRUE(alive) << "the card must not vanish";
    EXPECT_EQ(board().GetCard(kBeside), record);
    // The record must still name its cell. A card taken off the board before the room was checked
    // again would fail here or in the line above.
    EXPECT_EQ(record->pos, kBeside);
    EXPECT_EQ(Contents(playerPanel()), full);
    EXPECT_EQ(Holding(playerPanel(), record), nullptr);

    // Room again: the next dig picks it up.
    Run(0.5f);
    BackpackCardDisplay& carriage = Join(kBehind);
    view.OnClick();
    Run(1.0f + kSettle);
    EXPECT_FALSE(alive);
    EXPECT_EQ(board().GetCard(kBeside), nullptr);
    EXPECT_NE(Holding(*carriage.backpackDisplay, record), nullptr);
}

TEST_F(DigPickUpTest, APickUpUncoversTheCellsNextToTheBrokenCard) {
    ObjectCardDisplay& view = Diggable("SuiShi", 1, 0);
    // The broken card lies at (26, 16), so this one is one cell away and the next one two cells
    // away. Only the nearer may be uncovered.
    const CardPtr next = Put("YuanTie", {27.0f, 16.0f});
    const CardPtr farther = Put("YuanTie", {28.0f, 16.0f});
    view.OnClick();
    EXPECT_TRUE(next->isHide);
    // The neighbours are uncovered by 0.35 s, so this does not wait for the hand-over at about
    // 0.75 s.
    Run(0.35f);
    EXPECT_FALSE(next->isHide);
    EXPECT_TRUE(farther->isHide);
}

}  // namespace
}  // namespace game::digtest
