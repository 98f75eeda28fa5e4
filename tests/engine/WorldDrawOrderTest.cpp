/*
 * Checks the order in which WorldDrawOrder visits sprites and text labels, and which labels it
 * leaves out. Drawn collects the object names from both callbacks into one list, so the tests see
 * how the two kinds interleave. No frame is stepped, so every change to a label must show in the
 * next visit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "engine/world/TextMesh.h"
#include "engine/world/WorldDrawOrder.h"

namespace {

using Names = std::vector<std::string>;

class WorldDrawOrderTest : public worldtest::WorldScene {
protected:
    engine::TextMesh& LabelAt(const std::string& name, int sortingOrder,
                              engine::GameObject* parent = nullptr) {
        auto& label = Object(name, {0.0f, 0.0f, 0.0f}, parent).AddComponent<engine::TextMesh>();
        label.SetText(name);
        label.sortingOrder = sortingOrder;
        return label;
    }

    Names Drawn() {
        Names names;
        order.Visit(
            scene, *camera,
            [&names](const engine::SpriteDraw& d) {
                names.push_back(d.renderer->gameObject().name());
            },
            [&names](const engine::TextMesh& l) { names.push_back(l.gameObject().name()); });
        return names;
    }

    // One instance serves all visits of a test, so anything left over from an earlier visit would
    // show up in the next.
    engine::WorldDrawOrder order;
};

TEST_F(WorldDrawOrderTest, LabelsGoAfterTheSpritesOfTheirOrderAndBelow) {
    // Sprites are created from the highest order down, so creation order alone could not give the
    // expected result. Card and the labels Count and First share order 10, and the sprite goes
    // first.
    SpriteAt("Top", {0.0f, 0.0f, 0.0f}, nullptr, 20);
    SpriteAt("Card", {0.0f, 0.0f, 0.0f}, nullptr, 10);
    SpriteAt("Back", {0.0f, 0.0f, 0.0f}, nullptr, 0);
    engine::GameObject& board = Object("Board", {0.0f, 0.0f, 0.0f});
    LabelAt("Count", 10, &board);
    LabelAt("First", 10);
    LabelAt("Under", -5);
    LabelAt("Over", 30);
    // Ties among labels keep the hierarchy: Board's child before the later root.
    EXPECT_EQ(Drawn(), (Names{"Under", "Back", "Card", "Count", "First", "Top", "Over"}));
    // Kept lists are refilled, not added to.
    EXPECT_EQ(Drawn(), (Names{"Under", "Back", "Card", "Count", "First", "Top", "Over"}));
}

TEST_F(WorldDrawOrderTest, SkipsLabelsThatCannotShow) {
    SpriteAt("Card", {0.0f, 0.0f, 0.0f});
    LabelAt("Shown", 10);
    // LabelAt sets the text to the name, so it has to be blanked afterwards.
    LabelAt("Blank", 10).SetText("");
    LabelAt("Off", 10).SetEnabled(false);
    LabelAt("Inactive", 10).gameObject().SetActive(false);
    // Half a turn about the vertical axis makes the label face away from the camera.
    LabelAt("Turned", 10).transform().SetLocalEulerAngles({0, 180, 0});
    EXPECT_EQ(Drawn(), (Names{"Card", "Shown"}));
}

TEST_F(WorldDrawOrderTest, FollowsLabelsSwitchedOnAndOffAndCopied) {
    engine::TextMesh& label = LabelAt("Label", 10);
    engine::TextMesh& hidden = LabelAt("Hidden", 10);
    hidden.gameObject().SetActive(false);
    label.SetEnabled(false);
    EXPECT_EQ(Drawn(), Names{});

    label.SetEnabled(true);
    hidden.gameObject().SetActive(true);
    EXPECT_EQ(Drawn(), (Names{"Label", "Hidden"}));

    // The copy must be visited without being switched on by hand, and the destroyed label must be
    // gone at once. Drawn reads object names, so SetName tells the copy from its source though
    // both hold the same text.
    engine::GameObject& copy = scene.Instantiate(label.gameObject());
    copy.SetName("Copy");
    scene.DestroyImmediate(hidden.gameObject());
    EXPECT_EQ(Drawn(), (Names{"Label", "Copy"}));
}

}  // namespace
