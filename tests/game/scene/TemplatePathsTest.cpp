// Every child path the views and panels look up exists on the template they are cloned
// from, and carries what the lookup expects there.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BuiltSceneFixture.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/AnchoredPositionFeedback.h"
#include "engine/fx/feedbacks/MoveFeedback.h"
#include "engine/fx/feedbacks/RotationFeedback.h"
#include "engine/fx/feedbacks/SetActiveFeedback.h"
#include "engine/fx/feedbacks/ShakeFeedback.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardSlot.h"
#include "game/card/CraftingCardDisplay.h"
#include "game/card/LightFurnaceCardDisplay.h"
#include "game/card/ObjectCardDisplay.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CraftingDisplay.h"
#include "game/carriage/UpgradeDisplay.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game::scenetest {
namespace {

using Check = std::function<bool(const engine::GameObject&)>;

// Makes a check that passes when the object itself carries a component of type T. Children do not
// count, which is why a case names the exact path of each part.
template <class T>
Check Has() {
    return [](const engine::GameObject& o) { return o.GetComponent<T>() != nullptr; };
}

/// An effect player holding a feedback of type F.
template <class F>
Check Plays() {
    return [](const engine::GameObject& o) {
        // Both halves matter: the lookup needs the player on this very object, and a player
        // without the right kind of feedback would run without the movement the view counts on.
        // The null test comes first so that an object without a player fails the check and does
        // not crash it.
        const auto* player = o.GetComponent<engine::EffectPlayer>();
        return player != nullptr && player->GetFeedback<F>() != nullptr;
    };
}

// Wraps another check and also asks that the object is switched off. It reads the object's own
// switch, so a part that is hidden only because a parent is off does not pass.
Check Inactive(Check inner) {
    // The inner check is captured by value because the returned one is kept in a list and run long
    // after this call has ended.
    return [inner](const engine::GameObject& o) { return !o.activeSelf() && inner(o); };
}

// One part to look up and what it must carry. Each entry holds a single check, so a part that
// needs several components is listed several times under the same path, as the template roots are.
struct PathCheck {
    std::string path;  ///< "" is the template's root
    Check check;
};

using Template = std::function<const engine::GameObject*(CardManager&, CarriageManager&)>;

// The template is fetched through a function because the cases are written without a scene; the
// prefabs exist only on the managers of the scene each test builds.
struct TemplateCase {
    const char* name;
    Template get;
    std::vector<PathCheck> paths;
};

/// An object card's template holds its faces and cover only: the view makes its number,
/// wear and effects when it needs them (CardEffectsTest holds those to the same checks).
std::vector<PathCheck> ObjectCardPaths() {
    // Unlike the list for the other card views there is no Text and no Effect entry here, so this
    // must stay a separate list and not a call to CardViewPaths.
    return {{"", Has<ObjectCardDisplay>()},
            {"", Has<engine::BoxCollider2D>()},
            {"Front", Has<engine::SpriteRenderer>()},
            {"Back", Has<engine::SpriteRenderer>()},
            {"Hide", Has<engine::SpriteRenderer>()}};
}

// The parts shared by the card views other than the object card. Only the class on the root
// differs between them, so the caller passes the check for it and the rest is the same for all.
std::vector<PathCheck> CardViewPaths(Check viewClass, bool carriage = true) {
    // Flip, Move, Show and Shake are each tied to a kind of feedback, so a player sitting at the
    // right path but holding the wrong effect is still caught.
    std::vector<PathCheck> paths = {{"", viewClass},
                                    {"", Has<engine::BoxCollider2D>()},
                                    {"Front", Has<engine::SpriteRenderer>()},
                                    {"Back", Has<engine::SpriteRenderer>()},
                                    {"Hide", Has<engine::SpriteRenderer>()},
                                    {"Text", Has<engine::TextMesh>()},
                                    {"Effect/Flip", Plays<engine::RotationFeedback>()},
                                    {"Effect/Move", Plays<engine::MoveFeedback>()},
                                    {"Effect/Show", Plays<engine::SetActiveFeedback>()},
                                    {"Effect/Shake", Plays<engine::ShakeFeedback>()}};
    if (carriage) {
        // These three need only an effect player; what it plays is left open.
        paths.push_back({"Effect/Open", Has<engine::EffectPlayer>()});
        paths.push_back({"Effect/Close", Has<engine::EffectPlayer>()});
        paths.push_back({"Effect/PickUp", Has<engine::EffectPlayer>()});
    }
    return paths;
}

// The full list of templates with their paths, built anew for each test that goes through it. A
// new path looked up by a view or panel belongs here, or a renamed child would be noticed only
// when the game reaches that lookup.
std::vector<TemplateCase> Cases() {
    std::vector<PathCheck> player = CardViewPaths(Has<PlayerCardDisplay>());
    // Added to the player's own list alone; the other card views are not required to have it.
    player.push_back({"Effect/Excavation", Plays<engine::ShakeFeedback>()});
    // The names serve only as trace text in a failure. Parts wrapped in Inactive must start
    // switched off: the crafting panel's Entry and Need are such parts, and so is the interface
    // card's TextBG.
    return {
        {"object card",
         [](CardManager& b, CarriageManager&) { return b.objectCardDisplayPrefab.Get(); },
         ObjectCardPaths()},
        {"player card",
         [](CardManager& b, CarriageManager&) { return b.playCardDisplayPrefab.Get(); }, player},
        {"backpack card",
         [](CardManager& b, CarriageManager&) { return b.backpackCardDisplayPrefab.Get(); },
         CardViewPaths(Has<BackpackCardDisplay>())},
        {"crafting card",
         [](CardManager& b, CarriageManager&) { return b.craftingCardDisplayPrefab.Get(); },
         CardViewPaths(Has<CraftingCardDisplay>())},
        {"light furnace card",
         [](CardManager& b, CarriageManager&) { return b.lightFurnaceCardDisplayPrefab.Get(); },
         CardViewPaths(Has<LightFurnaceCardDisplay>())},
        {"carriage card",
         [](CardManager& b, CarriageManager&) { return b.carriageCardDisplayPrefab.Get(); },
         CardViewPaths(Has<CarriageCardDisplay>())},
        {"drop slot",
         [](CardManager& b, CarriageManager&) { return b.cardSlotPrefab.Get(); },
         {{"", Has<CardSlot>()},
          {"", Has<engine::BoxCollider2D>()},
          {"Front", Has<engine::SpriteRenderer>()}}},
        {"upgrade button",
         [](CardManager& b, CarriageManager&) { return b.upgradeViewButtonPrefab.Get(); },
         {{"", Has<engine::Button>()}, {"", Has<engine::Image>()}}},
        {"backpack panel",
         [](CardManager&, CarriageManager& c) { return c.backpackPrefab.Get(); },
         {{"", Has<BackpackDisplay>()},
          {"", Has<engine::CanvasGroup>()},
          {"", Has<engine::ScrollRect>()},
          {"Viewport/Content", Has<engine::RectTransform>()}}},
        {"upgrade panel",
         [](CardManager&, CarriageManager& c) { return c.upgradeDisplayPrefab.Get(); },
         {{"", Has<UpgradeDisplay>()},
          {"", Has<engine::CanvasGroup>()},
          {"", Has<engine::ScrollRect>()},
          {"Viewport/Content", Has<engine::RectTransform>()}}},
        {"crafting panel",
         [](CardManager&, CarriageManager& c) { return c.craftingDisplayPrefab.Get(); },
         {{"", Has<CraftingDisplay>()},
          {"", Has<engine::CanvasGroup>()},
          {"CraftingView", Has<engine::ScrollRect>()},
          {"CraftingView/Viewport/Content/Entry", Inactive(Has<engine::Button>())},
          {"NeedView", Has<engine::ScrollRect>()},
          {"NeedView/Viewport/Content/Need", Inactive(Has<engine::Image>())},
          {"NeedView/Viewport/Content/Need/NeedNum", Has<engine::Text>()},
          {"LeftPageButton", Has<engine::Button>()},
          {"RightPageButton", Has<engine::Button>()},
          {"CraftTypeText", Has<engine::Text>()},
          {"Description/Image", Has<engine::Image>()},
          {"Description/Text", Has<engine::Text>()},
          {"Description/Name", Has<engine::Text>()},
          {"CancelButton", Has<engine::Button>()},
          {"ConfirmButton", Has<engine::Button>()}}},
        {"interface card",
         [](CardManager&, CarriageManager& c) { return c.uiCardPrefab.Get(); },
         {{"", Has<UICardDisplay>()},
          {"", Has<engine::CanvasGroup>()},
          {"", Has<engine::RectTransform>()},
          {"Front", Has<engine::Image>()},
          {"StackNum", Has<engine::Text>()},
          {"TextBG", Inactive(Has<engine::Image>())},
          {"Effect/Move", Plays<engine::AnchoredPositionFeedback>()},
          {"Effect/Shake", Plays<engine::ShakeFeedback>()}}},
        {"interface slot",
         [](CardManager&, CarriageManager& c) { return c.uiCardSlotPrefab.Get(); },
         {{"", Has<UICardSlot>()}, {"", Has<engine::RectTransform>()}, {"", Has<engine::Image>()}}},
        {"info popup",
         [](CardManager&, CarriageManager& c) { return c.cardInfoPrefab.Get(); },
         {{"Name", Has<engine::Text>()},
          {"Description", Has<engine::Text>()},
          {"Show", Plays<engine::AnchoredPositionFeedback>()}}},
    };
}

class TemplatePathsTest : public BuiltScene {};

// Fetches each template from the built managers and runs its checks directly on the template,
// without cloning it, so no view code has had the chance to create a part that should have been
// there.
TEST_F(TemplatePathsTest, EveryTemplateHoldsThePartsItsViewLooksUp) {
    for (const TemplateCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const engine::GameObject* root = c.get(board(), carriages());
        // Everything below reads through this pointer, so a null ends the whole test here;
        // templates later in the list are then not reached in that run.
        ASSERT_NE(root, nullptr);
        // Templates stay outside the scene, never awake.
        EXPECT_EQ(root->scene(), nullptr);
        for (const PathCheck& p : c.paths) {
            // Nested inside the template's trace, so a failure prints both names, such as player
            // card and Effect/Flip.
            SCOPED_TRACE(p.path);
            // An empty path stands for the root itself, so it is not passed to Find.
            const engine::GameObject* part = p.path.empty() ? root : root->Find(p.path);
            // Keeps a missing child apart from one that is there but lacks its component, which
            // fails in the line below.
            ASSERT_NE(part, nullptr);
            EXPECT_TRUE(p.check(*part));
        }
    }
}

// An enabled player on a template would be copied enabled into each clone. The list also holds
// panels, the interface card and the popup, so players collected from those must be disabled too;
// a template without any simply passes.
TEST_F(TemplatePathsTest, EveryEffectPlayerOfTheCardViewsStartsIdle) {
    for (const TemplateCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::vector<engine::EffectPlayer*> players;
        c.get(board(), carriages())->GetComponentsInChildren(players);
        for (const engine::EffectPlayer* player : players) {
            // The path in the message is needed because one template can hold many players, and
            // the trace names only the template.
            EXPECT_FALSE(player->enabled()) << player->gameObject().Path();
        }
    }
}

// These paths start at the scene's root, unlike the ones above that start at a template. The
// Inactive entries are the parts that have to be hidden at the start: the sensing button, the
// loading view and the black screen. The test steps no frame of its own, so it looks at the scene
// as the fixture leaves it.
TEST_F(TemplatePathsTest, TheCanvasHoldsThePathsTheGameFindsItsPartsBy) {
    const std::vector<PathCheck> paths = {
        {"Canvas/PropertylPanel/FuelUI", Has<engine::EffectPlayer>()},
        {"Canvas/PropertylPanel/FuelUI/Image", Has<engine::EffectPlayer>()},
        {"Canvas/PropertylPanel/FuelUI/ImageLater", Has<engine::EffectPlayer>()},
        {"Canvas/PropertylPanel/FuelUI/Text", Has<engine::Text>()},
        {"Canvas/PropertylPanel/HpUI", Has<engine::EffectPlayer>()},
        {"Canvas/PropertylPanel/HpUI/Image", Has<engine::EffectPlayer>()},
        {"Canvas/PropertylPanel/HpUI/ImageLater", Has<engine::EffectPlayer>()},
        {"Canvas/PropertylPanel/HpUI/Text", Has<engine::Text>()},
        {"Canvas/ButtonLayout", Has<engine::RectTransform>()},
        {"Canvas/SensingButton", Inactive(Has<engine::Button>())},
        {"Canvas/TitleView/StartButton", Has<engine::Button>()},
        {"Canvas/LoadView", Inactive(Has<engine::EffectPlayer>())},
        {"Canvas/LoadView/LoadFill", Has<engine::EffectPlayer>()},
        {"Canvas/LoadView/LoadText", Has<engine::Text>()},
        {"Canvas/DeadBlack", Inactive(Has<engine::CanvasGroup>())},
    };
    for (const PathCheck& p : paths) {
        SCOPED_TRACE(p.path);
        const engine::GameObject* part = scene.Find(p.path);
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(p.check(*part));
    }
}

// Siblings are drawn in the order of their index, so the lower one lies behind. With the order
// turned round, the delayed fill would cover the immediate one and hide a change until it had
// caught up.
TEST_F(TemplatePathsTest, TheDelayedFillIsDrawnBehindTheImmediateOne) {
    for (const char* bar : {"Canvas/PropertylPanel/FuelUI", "Canvas/PropertylPanel/HpUI"}) {
        SCOPED_TRACE(bar);
        const engine::GameObject* frame = scene.Find(bar);
        ASSERT_NE(frame, nullptr);
        // Only the order of the two matters, not their exact places, so other children may be
        // added to the frame around them.
        EXPECT_LT(frame->Find("ImageLater")->siblingIndex(), frame->Find("Image")->siblingIndex());
    }
}

}  // namespace
}  // namespace game::scenetest
