// The card views' effects do what the views rely on: the flip turns the card over, the
// show effect takes the cover away, the move glides the card to its destination, and each
// is enabled exactly while it plays.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "BuiltSceneFixture.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/MoveFeedback.h"
#include "engine/world/SpriteRenderer.h"
#include "game/card/CardDisplay.h"
#include "game/card/CardLayout.h"
#include "game/card/CardManager.h"

namespace game::scenetest {
namespace {

class CardEffectsTest : public BuiltScene {
protected:
    CardEffectsTest()
        : view(scene.Instantiate(*board().objectCardDisplayPrefab,
                                 &board().mainCardLayout->gameObject())) {}

    engine::EffectPlayer& Effect(const char* name) {
        return *view.Find(std::string("Effect/") + name)->GetComponent<engine::EffectPlayer>();
    }
    float Turn() const { return view.transform().localEulerAngles().y; }

    engine::GameObject& view;
};

TEST_F(CardEffectsTest, TheFlipTurnsTheCardOverAndBack) {
    engine::EffectPlayer& flip = Effect("Flip");
    const bool frontShowed =
        view.Find("Front")->GetComponent<engine::SpriteRenderer>()->FacesCamera();
    const float before = Turn();
    flip.PlayFeedbacks();
    EXPECT_TRUE(flip.enabled());
    Run(0.5f);
    EXPECT_FALSE(flip.enabled());
    EXPECT_NEAR(std::fmod(std::fabs(Turn() - before), 360.0f), 180.0f, 1e-3f);
    EXPECT_NE(view.Find("Front")->GetComponent<engine::SpriteRenderer>()->FacesCamera(),
              frontShowed);
}

TEST_F(CardEffectsTest, TheShowEffectFadesTheCoverAndSwitchesItOff) {
    engine::EffectPlayer& show = Effect("Show");
    engine::GameObject& cover = *view.Find("Hide");
    show.PlayFeedbacks();
    Run(0.15f);
    const float midway = cover.GetComponent<engine::SpriteRenderer>()->color.a;
    EXPECT_LT(midway, 1.0f);
    EXPECT_TRUE(cover.activeSelf());
    Run(0.5f);
    EXPECT_FALSE(cover.activeSelf());
    EXPECT_FALSE(show.enabled());
}

TEST_F(CardEffectsTest, TheMoveGlidesTheCardToItsDestination) {
    engine::EffectPlayer& move = Effect("Move");
    const engine::Vector3 destination{2.05f, -3.05f, 0.0f};
    move.GetFeedback<engine::MoveFeedback>()->destination = destination;
    move.Initialization();
    move.PlayFeedbacks();
    scene.Step(kFrame);
    EXPECT_NE(view.transform().localPosition(), destination);
    Run(0.4f);
    EXPECT_EQ(view.transform().localPosition(), destination);
    EXPECT_FALSE(move.enabled());
}

TEST_F(CardEffectsTest, ARedrawDuringTheCoversFadeDoesNotBringItBack) {
    auto record = std::static_pointer_cast<Card>(board().GetCardSO("SuiShi")->Clone());
    record->pos = {3.0f, 3.0f};
    CardDisplay* card = board().CreateCard(record);
    ASSERT_NE(card, nullptr);
    card->Init();
    auto& cover = *card->gameObject().Find("Hide")->GetComponent<engine::SpriteRenderer>();
    record->isHide = false;
    record->UpdateCard.Raise();
    Run(0.15f);
    const float halfway = cover.color.a;
    EXPECT_LT(halfway, 1.0f);
    record->UpdateCard.Raise();  // e.g. a second sensing
    scene.Step(kFrame);
    EXPECT_LE(cover.color.a, halfway);
    Run(0.5f);
    EXPECT_FALSE(cover.gameObject().activeSelf());
}

TEST_F(CardEffectsTest, ShakesAndPopsEndWhereTheyStarted) {
    // Object cards only shake; carriages also pop, open and close.
    engine::GameObject& carriage = scene.Instantiate(*board().carriageCardDisplayPrefab);
    auto effect = [](engine::GameObject& card, const char* name) -> engine::EffectPlayer& {
        return *card.Find(std::string("Effect/") + name)->GetComponent<engine::EffectPlayer>();
    };
    EXPECT_EQ(view.Find("Effect/Open"), nullptr);
    const std::pair<engine::GameObject*, const char*> plays[] = {
        {&view, "Shake"}, {&carriage, "Shake"}, {&carriage, "PickUp"}, {&carriage, "Open"}};
    for (auto [card, name] : plays) {
        SCOPED_TRACE(name);
        card->transform().SetLocalPosition({1.0f, -2.0f, 0.0f});
        engine::EffectPlayer& player = effect(*card, name);
        player.PlayFeedbacks();
        Run(0.6f);
        EXPECT_FALSE(player.enabled());
        EXPECT_EQ(card->transform().localPosition(), (engine::Vector3{1.0f, -2.0f, 0.0f}));
    }
    // "Open" leaves the card a little larger until "Close" brings it back.
    EXPECT_GT(carriage.transform().localScale().x, 1.0f);
    effect(carriage, "Close").PlayFeedbacks();
    Run(0.6f);
    EXPECT_EQ(carriage.transform().localScale(), engine::Vector3::one());
}

}  // namespace
}  // namespace game::scenetest
