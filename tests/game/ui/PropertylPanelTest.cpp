// The status bars: the text at once, the frame sized by the limit, the immediate fill
// right away and the delayed fill a second later with the values of that moment.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "../scene/BuiltSceneFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/record/PlayerCard.h"
#include "game/ui/PropertylPanel.h"

namespace game::scenetest {
namespace {

/// One of the two bars, and how to change and report what it shows.
struct BarCase {
    const char* name;
    const char* root;
    // Pointers to the panel's methods, so that each test body runs unchanged for either bar.
    void (PropertylPanel::*update)(std::shared_ptr<PlayerCard>);
    void (*set)(PlayerCard&, int value, int limit);
    std::string (PropertylPanel::*textValue)() const;
};

// Writes the fields directly. ChangeFuel would hold the value at the limit, and the case of 150
// out of 100 could not be set up.
void SetFuel(PlayerCard& p, int value, int limit) {
    p.fuel = value;
    p.fuelLimit = limit;
}

void SetHp(PlayerCard& p, int value, int limit) {
    p.hp = value;
    p.hpLimit = limit;
}

class StatusBarTest : public BuiltScene, public ::testing::WithParamInterface<BarCase> {
protected:
    // A frame is run before a test touches the panel. The record is a fresh one of the test's own,
    // so its numbers are only what the test sets.
    StatusBarTest() {
        scene.Step(kFrame);
        player = std::make_shared<PlayerCard>();
    }

    PropertylPanel& panel() { return *refs().propertylPanel; }
    // An empty path gives the bar's frame itself; "Text" under the fuel bar gives
    // Canvas/PropertylPanel/FuelUI/Text.
    engine::GameObject& Part(const std::string& path) {
        return *scene.Find(std::string("Canvas/PropertylPanel/") + GetParam().root +
                           (path.empty() ? "" : "/" + path));
    }
    float Fill(const char* part) { return Part(part).GetComponent<engine::Image>()->fillAmount(); }
    float FrameWidth() { return Part("").GetComponent<engine::RectTransform>()->size().x; }
    std::string Text() { return Part("Text").GetComponent<engine::Text>()->text(); }
    // The panel receives the shared record, not a copy of its numbers, so a later Set can still be
    // seen by the delayed fill.
    void Update() { (panel().*GetParam().update)(player); }
    void Set(int value, int limit) { GetParam().set(*player, value, limit); }

    std::shared_ptr<PlayerCard> player;
};

TEST_P(StatusBarTest, TheTextShowsValueAndLimitAtOnce) {
    Set(37, 100);
    Update();
    EXPECT_EQ(Text(), "37/100");
    EXPECT_EQ((panel().*GetParam().textValue)(), "37/100");
}

TEST_P(StatusBarTest, TheFrameGrowsToThreeUnitsAPointOfTheLimit) {
    const float height = Part("").GetComponent<engine::RectTransform>()->size().y;
    // 150 points at 3 units each make the 450 expected below; the value 80 has no part in the
    // width.
    Set(80, 150);
    Update();
    Run(0.9f);
    EXPECT_FLOAT_EQ(FrameWidth(), 450.0f);
    EXPECT_FLOAT_EQ(Part("").GetComponent<engine::RectTransform>()->size().y, height);
}

TEST_P(StatusBarTest, TheImmediateFillMovesNowAndTheDelayedOneASecondLater) {
    Set(37, 100);
    Update();
    Run(0.9f);
    EXPECT_FLOAT_EQ(Fill("Image"), 0.37f);
    // At 0.9 s the delay is not yet over, so this fill still stands at the full 1.0 it began with.
    // The next run brings the time to 1.9 s, enough for the delay and the movement after it.
    EXPECT_FLOAT_EQ(Fill("ImageLater"), 1.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(Fill("ImageLater"), 0.37f);
}

TEST_P(StatusBarTest, TheDelayedFillReadsTheRecordWhenItsSecondIsUp) {
    Set(60, 100);
    Update();
    Run(0.5f);
    // Changed without a new update: only the delayed fill, which reads it later, sees it.
    Set(20, 100);
    Run(1.5f);
    // The immediate fill took its target, 60/100, at the update and keeps it, as does the text;
    // only the delayed one arrives at 20/100.
    EXPECT_FLOAT_EQ(Fill("Image"), 0.6f);
    EXPECT_FLOAT_EQ(Fill("ImageLater"), 0.2f);
    EXPECT_EQ(Text(), "60/100");
}

TEST_P(StatusBarTest, ASecondUpdateContinuesFromWhereTheBarStands) {
    Set(50, 100);
    Update();
    // Three frames catch the fill on its way from 1.0 to 0.5, which the two bounds below confirm.
    scene.Step(kFrame * 3.0f);
    const float midway = Fill("Image");
    EXPECT_LT(midway, 1.0f);
    EXPECT_GT(midway, 0.5f);
    Set(10, 100);
    Update();
    // The second play starts where the first one had got to, with no jump back to full.
    scene.Step(kFrame);
    // A play restarted from full would stand near 1.0 after one frame, above midway.
    EXPECT_LE(Fill("Image"), midway);
    Run(0.6f);
    EXPECT_FLOAT_EQ(Fill("Image"), 0.1f);
    // Both delayed steps head for the newest value.
    Run(1.5f);
    EXPECT_FLOAT_EQ(Fill("ImageLater"), 0.1f);
}

TEST_P(StatusBarTest, FullAndEmptyAndAboveTheLimit) {
    struct Case {
        int value;
        int limit;
        float shown;
    };
    // The cases run on one panel, each starting from the fill the last one left: down from full to
    // empty, then up again. 150/100 would be 1.5, but the fill stops at 1.0.
    for (const Case c : {Case{100, 100, 1.0f}, Case{0, 100, 0.0f}, Case{150, 100, 1.0f}}) {
        SCOPED_TRACE(c.value);
        Set(c.value, c.limit);
        Update();
        // Long enough for the one-second delay and the delayed fill's own movement.
        Run(1.6f);
        EXPECT_FLOAT_EQ(Fill("Image"), c.shown);
        EXPECT_FLOAT_EQ(Fill("ImageLater"), c.shown);
    }
}

TEST_P(StatusBarTest, AFrameStopsAtTheScreensRoomAndAnEmptyLimitFillsNothing) {
    struct Case {
        int value;
        int limit;
        float width;
        float shown;
    };
    const float widest = panel().widestBar;
    // Three times the largest int does not fit an int, yet the frame must come out at widestBar,
    // as it does for 400. With a limit of zero or less the width is 0, never negative, and there
    // is no division to go by: a value of 0 shows empty, while 7 of 0 and 3 of -50 show full.
    for (const Case c :
         {Case{0, std::numeric_limits<int>::max(), widest, 0.0f}, Case{400, 400, widest, 1.0f},
          Case{0, 0, 0.0f, 0.0f}, Case{7, 0, 0.0f, 1.0f}, Case{3, -50, 0.0f, 1.0f}}) {
        SCOPED_TRACE(c.limit);
        Set(c.value, c.limit);
        Update();
        Run(1.6f);
        EXPECT_FLOAT_EQ(FrameWidth(), c.width);
        EXPECT_FLOAT_EQ(Fill("Image"), c.shown);
        EXPECT_FLOAT_EQ(Fill("ImageLater"), c.shown);
    }
}

// The name given to each case ends the test's name, so a failure tells which bar it was.
INSTANTIATE_TEST_SUITE_P(Bars, StatusBarTest,
                         ::testing::Values(BarCase{"fuel", "FuelUI", &PropertylPanel::FuelUpdate,
                                                   &SetFuel, &PropertylPanel::fuelTextValue},
                                           BarCase{"hp", "HpUI", &PropertylPanel::HpUpdate, &SetHp,
                                                   &PropertylPanel::hpTextValue}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BuiltScene, EachBarFollowsOnlyItsOwnStatistic) {
    scene.Step(kFrame);
    auto player = std::make_shared<PlayerCard>();
    player->fuel = 30;
    player->hp = 70;
    refs().propertylPanel->FuelUpdate(player);
    // The limit is never set here: 100 is what a new record starts with.
    EXPECT_EQ(refs().propertylPanel->fuelTextValue(), "30/100");
    // Still empty although the record already holds 70, because only HpUpdate writes this text.
    EXPECT_EQ(refs().propertylPanel->hpTextValue(), "");
    refs().propertylPanel->HpUpdate(player);
    EXPECT_EQ(refs().propertylPanel->hpTextValue(), "70/100");
}

}  // namespace
}  // namespace game::scenetest
