/*
 * Checks how one card view follows its record on a small test board. Most tests spawn a view,
 * change the record, raise its update notification by hand and then read the view's children,
 * effects and grid cell. The record doesn't redraw its view by itself when a field is written, so
 * the raise after the write is part of the pattern. Effects run over frames: a test reads whether
 * one is enabled right after the trigger, then steps kEffectFrames to see the state it leaves
 * behind. The player's position matters too, since views far from it switch themselves off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoardFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;

class CardDisplayTest : public BoardFixture {
protected:
    // The player is put at (20, 20) because many tests spawn their card on or near that cell,
    // where the distance check leaves views switched on.
    CardDisplayTest() {
        MakeBoard(50, 120);
        board->player()->pos = {20.0f, 20.0f};
    }

    // The result of Find is used without a check, so the path must exist below the view.
    static engine::GameObject& Child(CardDisplay& view, const char* path) {
        return *view.gameObject().Find(path);
    }
    static engine::EffectPlayer& Effect(CardDisplay& view, const char* path) {
        return *Child(view, path).GetComponent<engine::EffectPlayer>();
    }
    // The turn about the vertical axis in degrees: 0 for an unturned view, 180 for one turned
    // over.
    static float Turn(const CardDisplay& view) { return view.transform().localEulerAngles().y; }
};

TEST_F(CardDisplayTest, InitBindsTheChildrenAndSubscribesOnceToEachNotification) {
    CardDisplay* view = Spawn("SuiShi", 20.0f, 20.0f);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->flipEffect.Get(), &Effect(*view, "Effect/Flip"));
    EXPECT_EQ(view->moveEffect.Get(), &Effect(*view, "Effect/Move"));
    EXPECT_EQ(view->showEffect.Get(), &Effect(*view, "Effect/Show"));
    EXPECT_EQ(view->openEffect.Get(), &Effect(*view, "Effect/Open"));
    EXPECT_EQ(view->closeEffect.Get(), &Effect(*view, "Effect/Close"));
    // Holding the record here keeps it alive after its view is destroyed, so its subscriber lists
    // can still be read.
    const CardPtr card = view->card;
    // Exactly one subscriber each: a second subscription would make every raise redraw the card
    // twice.
    EXPECT_EQ(card->UpdateCard.Count(), 1u);
    EXPECT_EQ(card->RoundAction.Count(), 1u);
    EXPECT_EQ(card->VisableAction.Count(), 1u);

    view->CardDestroy();
    // The view goes away at the end of the frame, so a step is needed before the record is raised
    // with no view left.
    Step();
    EXPECT_TRUE(card->UpdateCard.empty());
    EXPECT_TRUE(card->RoundAction.empty());
    EXPECT_TRUE(card->VisableAction.empty());
    card->UpdateCard.Raise();  // reaches no view that is gone
}

TEST_F(CardDisplayTest, TheRecordsPicturesReplaceTheTemplatesOnlyWhenItHasThem) {
    auto fallback = std::make_shared<engine::Sprite>("Template", engine::Bitmap());
    // The fallback goes onto the template before the view is made, since the view is a copy of it.
    // The record gets a front picture only, so the front must change and the back must keep the
    // template's picture.
    objectTemplate->Find("Back")->GetComponent<engine::SpriteRenderer>()->sprite = fallback;
    auto card = Authored<ObjectCard>("SuiShi");
    card->pos = {20.0f, 20.0f};
    card->frontSprite = std::make_shared<engine::Sprite>("Face", engine::Bitmap());
    CardDisplay* view = board->CreateCard(card);
    view->Init();
    EXPECT_EQ(Child(*view, "Front").GetComponent<engine::SpriteRenderer>()->sprite,
              card->frontSprite);
    EXPECT_EQ(Child(*view, "Back").GetComponent<engine::SpriteRenderer>()->sprite, fallback);
}

TEST_F(CardDisplayTest, AStackOfOneShowsNoNumber) {
    CardDisplay* view = Spawn("SuiShi", 20.0f, 20.0f);
    auto& label = *Child(*view, "Text").GetComponent<engine::TextMesh>();
    // A number appears from 2 upwards. One, zero and negative counts all leave the label empty.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, ""}, {2, "2"}, {0, ""}, {-3, ""}, {10, "10"}};
    for (const auto& [count, shown] : cases) {
        view->SetNumber(count);
        EXPECT_EQ(label.text(), shown) << count;
    }
}

TEST_F(CardDisplayTest, UncoveredAirEmptiesItsCellDuringInit) {
    CardDisplay* air = Spawn("Air", 20.0f, 21.0f, /*hidden=*/false);
    // The reference turns false once the view is destroyed. The grid cell, in contrast, is checked
    // as empty before any frame has run.
    engine::Ref<CardDisplay> ref(air);
    EXPECT_EQ(board->GetCard(20.0f, 21.0f), nullptr);
    Step();
    EXPECT_FALSE(ref);

    // While covered, air stays in its cell like other cards, so the player can't tell it apart
    // before uncovering it.
    CardDisplay* hiddenAir = Spawn("Air", 20.0f, 22.0f, /*hidden=*/true);
    Step();
    EXPECT_EQ(board->GetCard(20.0f, 22.0f), hiddenAir->card);
    // Uncovered later, it goes the same way.
    board->UncoverCard(hiddenAir->card);
    EXPECT_EQ(board->GetCard(20.0f, 22.0f), nullptr);
}

TEST_F(CardDisplayTest, UncoveringPlaysTheShowEffectOnceAndCoveringRestoresTheCover) {
    CardDisplay* view = Spawn("SuiShi", 20.0f, 20.0f, /*hidden=*/true);
    engine::GameObject& cover = Child(*view, "Hide");
    EXPECT_TRUE(cover.activeSelf());
    EXPECT_FALSE(view->showEffect->enabled());

    view->card->isHide = false;
    view->card->UpdateCard.Raise();
    EXPECT_TRUE(view->showEffect->enabled());
    // The cover is still needed while the effect plays and is inactive only when it has ended.
    Step(kEffectFrames);
    EXPECT_FALSE(cover.activeSelf());
    // Another update without a change of the hidden state must not start the effect again.
    view->card->UpdateCard.Raise();
    EXPECT_FALSE(view->showEffect->enabled());

    auto& sprite = *cover.GetComponent<engine::SpriteRenderer>();
    // A quarter opacity imitates a cover left partly faded. Covering the card must restore the
    // full colour as well as activate the object, or the card would show through.
    sprite.color = {1.0f, 1.0f, 1.0f, 0.25f};
    view->card->isHide = true;
    view->card->UpdateCard.Raise();
    EXPECT_TRUE(cover.activeSelf());
    EXPECT_EQ(sprite.color, engine::Color::White());
}

// One starting situation: the face the record asks for, the angle the view already has, and
// whether Init must start a flip.
struct FlipCase {
    CardStatus status;
    float turn;
    bool flips;
};

// Of the angles tried, only 0 counts as unturned; 180, 270 and 350 all count as turned. A face-up
// card at 270 therefore flips, while a face-down card at 350 is already right and stays.
TEST_F(CardDisplayTest, TheFaceTurnsOnlyWhenFaceAndTurnDisagree) {
    const std::vector<FlipCase> cases = {
        {CardStatus::Back, 0.0f, true},    {CardStatus::Front, 180.0f, true},
        {CardStatus::Front, 0.0f, false},  {CardStatus::Back, 180.0f, false},
        {CardStatus::Front, 270.0f, true}, {CardStatus::Back, 350.0f, false}};
    float x = 10.0f;
    for (const FlipCase& c : cases) {
        // Views are copied from the template, so turning the template gives the next view its
        // starting angle.
        objectTemplate->transform().SetLocalEulerAngles({0.0f, c.turn, 0.0f});
        CardDisplay* view = Spawn("SuiShi", x, 20.0f, true, c.status);
        EXPECT_EQ(view->flipEffect->enabled(), c.flips) << "turned " << c.turn;
        // Each case gets its own column, so no card is spawned onto the cell of the one before.
        x += 1.0f;
    }
    // The template is turned back so that the view spawned next starts at 0.
    objectTemplate->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});

    // A face-down card that is not turned ends the flip turned, and stays so.
    CardDisplay* view = Spawn("SuiShi", 20.0f, 20.0f, true, CardStatus::Back);
    Step(kEffectFrames);
    EXPECT_FLOAT_EQ(Turn(*view), 180.0f);
    // Face and angle agree after the flip, so a further update must leave the card alone instead
    // of flipping it to and fro.
    view->card->UpdateCard.Raise();
    EXPECT_FALSE(view->flipEffect->enabled());
    // Turned face up by the record, the next redraw turns it back.
    view->card->status = CardStatus::Front;
    view->card->UpdateCard.Raise();
    EXPECT_TRUE(view->flipEffect->enabled());
}

// Where the player stands relative to the card, the direction asked about, and the reply. Asking
// with zero means any side, and a zero reply means the player isn't there.
struct NearbyCase {
    Vector2 playerOffset;
    Vector2 asked;
    Vector2 answer;
};

// The reply is the direction from the card to the player. With the player at offset (-1, 0),
// asking for any side gives left, while asking for right gives zero. Diagonals, the card's own
// cell and a distance of two don't count.
TEST_F(CardDisplayTest, ThePlayerIsNearbyOnlyAsOneOfTheFourNeighbours) {
    CardDisplay* view = Spawn("SuiShi", 10.0f, 10.0f);
    const Vector2 zero = Vector2::zero();
    const std::vector<NearbyCase> cases = {
        {{-1, 0}, Vector2::right(), zero},
        {{-1, 0}, zero, Vector2::left()},
        {{1, 0}, zero, Vector2::right()},
        {{1, 0}, Vector2::right(), Vector2::right()},
        {{0, 1}, zero, Vector2::up()},
        {{0, -1}, Vector2::down(), Vector2::down()},
        {{0, -1}, Vector2::up(), zero},
        {{1, 1}, zero, zero},
        {{0, 0}, zero, zero},
        {{2, 0}, zero, zero},
    };
    for (const NearbyCase& c : cases) {
        board->player()->pos = Vector2{10.0f, 10.0f} + c.playerOffset;
        EXPECT_EQ(view->IsPlayerNearby(c.asked), c.answer)
            << "player at offset (" << c.playerOffset.x << ", " << c.playerOffset.y << ")";
    }
    board->player()->pos = {9.0f, 10.0f};
    // Leaving out the argument asks about any side, the same as passing zero.
    EXPECT_EQ(view->IsPlayerNearby(), Vector2::left());
}

TEST_F(CardDisplayTest, AMoveGoesAtOnceInTheGridAndGlidesOnTheScreen) {
    CardDisplay* view = Spawn("SuiShi", 10.0f, 10.0f);
    view->MoveTo({11.0f, 10.0f});
    // The record and both grid cells change before any frame has run, so game rules never see a
    // card halfway. Only the picture takes time to arrive.
    EXPECT_EQ(view->card->pos, (Vector2{11.0f, 10.0f}));
    EXPECT_EQ(board->GetCard(10.0f, 10.0f), nullptr);
    EXPECT_EQ(board->GetCard(11.0f, 10.0f), view->card);
    EXPECT_TRUE(view->moveEffect->enabled());
    Step(kEffectFrames);
    // The cell is converted by the board into the position the view must have when the glide ends.
    const Vector2 there = board->PosCconversion({11.0f, 10.0f});
    EXPECT_FLOAT_EQ(view->transform().localPosition().x, there.x);
    EXPECT_FLOAT_EQ(view->transform().localPosition().y, there.y);
}

TEST_F(CardDisplayTest, AMoveOffTheBoardIsIgnoredButTheFarEdgeIsNot) {
    CardDisplay* view = Spawn("SuiShi", 10.0f, 10.0f);
    const engine::Vector3 before = view->transform().localPosition();
    // One target beyond each side. On a board of 50 by 120, column 51 and row 120.5 are refused,
    // and a refused move must leave the record, the grid, the effect and the position untouched.
    for (const Vector2 target : {Vector2{10.0f, -1.0f}, Vector2{-1.0f, 10.0f},
                                 Vector2{51.0f, 10.0f}, Vector2{10.0f, 120.5f}}) {
        view->MoveTo(target);
        EXPECT_EQ(view->card->pos, (Vector2{10.0f, 10.0f}));
        EXPECT_EQ(board->GetCard(10.0f, 10.0f), view->card);
        EXPECT_FALSE(view->moveEffect->enabled());
        EXPECT_EQ(view->transform().localPosition(), before);
    }
    // Column 50 passes the bound test but has no cell: the card leaves the grid.
    view->MoveTo({50.0f, 10.0f});
    EXPECT_EQ(view->card->pos, (Vector2{50.0f, 10.0f}));
    EXPECT_EQ(board->GetCard(10.0f, 10.0f), nullptr);
    // The cells run from 0 to 49, so looking up column 50 can't return the card although its
    // record says it is there.
    EXPECT_NE(board->GetCard(50.0f, 10.0f), view->card);
}

// The card's offset from the player, and whether its view is still on after the next frame.
struct WindowCase {
    Vector2 offset;
    bool staysOn;
};

// The window reaches 5 columns and 6 rows to each side, borders included: (5, 6) stays on, while
// (6, 0) and (0, 7) go off. One axis out of range is enough, as (5, 7) shows.
TEST_F(CardDisplayTest, AViewFarFromThePlayerSwitchesItselfOffInTheNextFrame) {
    const std::vector<WindowCase> cases = {{{5, 6}, true},   {{-5, -6}, true}, {{0, 0}, true},
                                           {{6, 0}, false},  {{-6, 0}, false}, {{0, 7}, false},
                                           {{0, -7}, false}, {{5, 7}, false}};
    std::vector<CardDisplay*> views;
    for (const WindowCase& c : cases) {
        // Face up on an unturned view: no flip keeps it busy.
        views.push_back(
            Spawn("SuiShi", 20.0f + c.offset.x, 20.0f + c.offset.y, true, CardStatus::Front));
        // Every view is switched on explicitly, so one that is off after the step was switched off
        // by the distance check.
        views.back()->card->SetCardActon(true);
    }
    Step();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(views[i]->gameObject().activeSelf(), cases[i].staysOn)
            << "offset (" << cases[i].offset.x << ", " << cases[i].offset.y << ")";
        // The record's flag must follow the view, because other code reads the record and not the
        // scene object.
        EXPECT_EQ(views[i]->card->cardAction, cases[i].staysOn);
    }
    // Switched back on, it is on until the next frame's check.
    views[3]->card->SetCardActon(true);
    EXPECT_TRUE(views[3]->gameObject().activeSelf());
}

TEST_F(CardDisplayTest, TheWholeMapSwitchOrABusyFlipKeepsFarViewsOn) {
    // Ten columns from the player, far outside the window. Face down on an unturned view, it
    // starts a flip, and the check has to wait until that is over.
    CardDisplay* flipping = Spawn("SuiShi", 30.0f, 20.0f, true, CardStatus::Back);
    ASSERT_TRUE(flipping->flipEffect->enabled());
    Step();
    EXPECT_TRUE(flipping->gameObject().activeSelf());
    Step(kEffectFrames);
    EXPECT_FALSE(flipping->gameObject().activeSelf());

    // With the whole map shown, even a card 20 columns away that has no effect running stays on.
    board->showAllMap = true;
    CardDisplay* far = Spawn("SuiShi", 40.0f, 20.0f, true, CardStatus::Front);
    Step(3);
    EXPECT_TRUE(far->gameObject().activeSelf());
}

TEST_F(CardDisplayTest, ADestroyedViewIgnoresItsRecord) {
    CardDisplay* view = Spawn("SuiShi", 20.0f, 20.0f);
    view->CardDestroy();
    // Until the end of the frame the view still exists but no longer follows its record.
    view->card->SetCardActon(false);
    // Had the view still been subscribed, the record's request would have switched its object off.
    EXPECT_TRUE(view->gameObject().activeSelf());
    view->card->isHide = false;
    view->card->UpdateCard.Raise();
    EXPECT_FALSE(view->showEffect->enabled());
}

TEST_F(CardDisplayTest, HidingDeactivatesEveryChild) {
    CardDisplay* view = Spawn("SuiShi", 20.0f, 20.0f);
    view->SetHide();
    for (const auto& child : view->gameObject().children()) {
        EXPECT_FALSE(child->activeSelf()) << child->name();
    }
    // Only the children go. The view's own object stays active.
    EXPECT_TRUE(view->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::testing
