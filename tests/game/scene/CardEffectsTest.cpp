// The card views' effects do what the views rely on: the flip turns the card over, the
// show effect takes the cover away, the move glides the card to its destination, and each
// is enabled exactly while it plays. An object card makes each of its effects and marks
// the first time it needs it, once, where a template would hold it.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "BuiltSceneFixture.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/MoveFeedback.h"
#include "engine/fx/feedbacks/RotationFeedback.h"
#include "engine/fx/feedbacks/SetActiveFeedback.h"
#include "engine/fx/feedbacks/ShakeFeedback.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "game/card/CardDisplay.h"
#include "game/card/CardLayout.h"
#include "game/card/CardManager.h"
#include "game/card/ObjectCardDisplay.h"

namespace game::scenetest {
namespace {

class CardEffectsTest : public BuiltScene {
protected:
    CardEffectsTest()
        : view(scene.Instantiate(*board().objectCardDisplayPrefab,
                                 &board().mainCardLayout->gameObject())) {
        // Bound to its children, with no record: the effects are the view's own.
        view.GetComponent<CardDisplay>()->Init();
    }

    /// An object card makes its effects when first asked for them.
    engine::EffectPlayer& Effect(const std::string& name) {
        auto& card = *view.GetComponent<ObjectCardDisplay>();
        if (name == "Flip") {
            return card.FlipPlayer();
        }
        if (name == "Move") {
            return card.MovePlayer();
        }
        if (name == "Show") {
            return *card.ShowPlayer();
        }
        return card.ShakePlayer();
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
    auto effect = [this](engine::GameObject& card, const char* name) -> engine::EffectPlayer& {
        if (&card == &view) {
            return Effect(name);
        }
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

/// How many children of `parent` are named `name`.
int Named(const engine::GameObject& parent, const std::string& name) {
    int count = 0;
    for (const auto& child : parent.children()) {
        count += child->name() == name ? 1 : 0;
    }
    return count;
}

TEST_F(CardEffectsTest, AnObjectCardMakesEachPartOnceTheFirstTimeItNeedsIt) {
    auto record = std::static_pointer_cast<Card>(board().GetCardSO("SuiShi")->Clone());
    record->pos = {3.0f, 3.0f};
    record->status = CardStatus::Back;
    record->isHide = true;
    auto& card = *dynamic_cast<ObjectCardDisplay*>(board().CreateCard(record));
    card.Init();
    engine::GameObject& root = card.gameObject();
    // A covered stack of one, face down as the map lays it: faces and cover only.
    for (const char* part : {"Text", "Wear", "Effect"}) {
        EXPECT_EQ(root.Find(part), nullptr) << part;
    }
    const int faces = root.Find("Front")->GetComponent<engine::SpriteRenderer>()->sortingOrder;

    card.SetNumber(3);
    const auto* number = root.Find("Text")->GetComponent<engine::TextMesh>();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text(), "3");
    EXPECT_GT(number->sortingOrder, faces) << "drawn over the faces";
    card.SetNumber(1);
    EXPECT_EQ(number->text(), "") << "the label stays, emptied";

    record->isHide = false;
    record->UpdateCard.Raise();
    ASSERT_NE(root.Find("Effect/Show"), nullptr);
    EXPECT_EQ(root.Find("Effect/Show")->GetComponent<engine::EffectPlayer>(),
              card.showEffect.Get());
    EXPECT_TRUE(card.showEffect->enabled());
    EXPECT_EQ(card.showEffect->GetFeedback<engine::SetActiveFeedback>()->target.Get(),
              root.Find("Hide"));

    record->status = CardStatus::Front;
    record->UpdateCard.Raise();
    ASSERT_NE(root.Find("Effect/Flip"), nullptr);
    EXPECT_NE(card.flipEffect->GetFeedback<engine::RotationFeedback>(), nullptr);
    EXPECT_TRUE(card.flipEffect->enabled());

    card.MoveTo({4.0f, 3.0f});
    ASSERT_NE(root.Find("Effect/Move"), nullptr);
    EXPECT_TRUE(card.moveEffect->enabled());

    As<ObjectCard>(record)->excavationCount = 2;
    record->UpdateCard.Raise();
    const auto* wear = root.Find("Wear")->GetComponent<engine::TextMesh>();
    ASSERT_NE(wear, nullptr);
    EXPECT_EQ(wear->text(), "●●");
    EXPECT_GT(wear->sortingOrder, faces);
    EXPECT_NE(card.ShakePlayer().GetFeedback<engine::ShakeFeedback>(), nullptr);

    // Asked again, each part is the one made before.
    Run(0.6f);
    card.FlipCard();
    card.MoveTo({3.0f, 3.0f});
    card.SetNumber(4);
    record->UpdateCard.Raise();
    const engine::GameObject& effects = *root.Find("Effect");
    for (const char* each : {"Show", "Flip", "Move", "Shake"}) {
        EXPECT_EQ(Named(effects, each), 1) << each;
    }
    EXPECT_EQ(Named(root, "Text"), 1);
    EXPECT_EQ(Named(root, "Wear"), 1);
}

}  // namespace
}  // namespace game::scenetest
