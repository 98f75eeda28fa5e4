/*
 * Checks the tint of a drop slot as it is selected and deselected, and the positions the layout
 * gives its children. Both tests create their objects under the fixture's layout object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BoardFixture.h"

namespace game::testing {
namespace {

class SlotAndLayoutTest : public BoardFixture {};

TEST_F(SlotAndLayoutTest, SelectingTintsTheSlotYellowAndDeselectingWhite) {
    engine::GameObject& object = scene.Instantiate(*slotTemplate, layoutObject);
    auto& slot = *object.GetComponent<CardSlot>();
    auto& sprite = *object.Find("Front")->GetComponent<engine::SpriteRenderer>();
    // Differs from both tints in every channel, alpha included, so each tint must write the whole
    // colour.
    sprite.color = {0.2f, 0.2f, 0.2f, 0.5f};
    // Selected in the frame it was made, before it started.
    slot.SetSelect(true);
    EXPECT_TRUE(slot.isOverlap);
    EXPECT_EQ(sprite.color, (engine::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}));
    Step();
    slot.SetSelect(false);
    EXPECT_FALSE(slot.isOverlap);
    EXPECT_EQ(sprite.color, engine::Color::White());
}

TEST_F(SlotAndLayoutTest, ArrangingLaysTheChildrenOutRowByRow) {
    layout->rowMaximum = 3;
    layout->cellSize = {2.0f, 1.0f};
    layout->spacing = {0.5f, 0.25f};
    for (int i = 0; i < 5; ++i) {
        scene.CreateObject("Child", layoutObject);
    }
    layout->ArrangeCards();
    struct Expected {
        std::size_t child;
        float col;
        float row;
    };
    // With three children to a row, child 4 is in row 1, column 1. Its centre is at x = 1.5 × 2 +
    // 0.5 = 3.5 and y = 1.5 × 1 + 0.25 = 1.75, as spacing counts only between cells.
    for (const Expected& e :
         {Expected{0, 0, 0}, Expected{2, 2, 0}, Expected{3, 0, 1}, Expected{4, 1, 1}}) {
        const engine::Vector3 at = layoutObject->child(e.child)->transform().localPosition();
        EXPECT_FLOAT_EQ(at.x, (e.col + 0.5f) * 2.0f + e.col * 0.5f) << "child " << e.child;
        EXPECT_FLOAT_EQ(at.y, (e.row + 0.5f) * 1.0f + e.row * 0.25f) << "child " << e.child;
        EXPECT_FLOAT_EQ(at.z, 0.0f);
    }
}

}  // namespace
}  // namespace game::testing
