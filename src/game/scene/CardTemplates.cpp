// The templates of the board's card views and of the drop slot.
//
// A card view is a root with the view component and a collider, and the children its view
// binds: "Front" and "Back" (the back turned 180° about y, so that turning the root shows
// one face or the other), "Hide" (the fog over a hidden card), and on the train's cards
// "Text" (the stack number), "Wear" and the effect players under "Effect". Object cards
// make those when they first need them (CardViewParts).

#include <type_traits>

#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/ScaleFeedback.h"
#include "engine/fx/feedbacks/ShakeFeedback.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardSlot.h"
#include "game/card/CardViewParts.h"
#include "game/card/CarriageCardDisplay.h"
#include "game/card/CraftingCardDisplay.h"
#include "game/card/LightFurnaceCardDisplay.h"
#include "game/card/ObjectCardDisplay.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/scene/SceneLook.h"
#include "game/scene/SceneParts.h"
#include "game/scene/ScenePictures.h"

namespace game::scene {

namespace {

constexpr engine::Vector3 kHalfTurn{0.0f, 180.0f, 0.0f};

engine::SpriteRenderer& AddSprite(engine::GameObject& object, engine::Vector2 size, int order,
                                  engine::SpritePtr sprite = nullptr) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(std::move(sprite));
    renderer.SetSize(size);
    renderer.sortingOrder = order;
    return renderer;
}

engine::EffectPlayer& Effect(engine::GameObject& root, const char* name) {
    engine::GameObject* effects = root.Find("Effect");
    if (effects == nullptr) {
        effects = &root.AddChild("Effect");
    }
    return effects->AddChild(name).AddComponent<engine::EffectPlayer>();
}

/// A short pop: up a little and back.
void AddPop(engine::EffectPlayer& player, engine::GameObject& root, float scale) {
    player.sequential = true;
    const engine::Vector3 big{scale, scale, 1.0f};
    player.Add<engine::ScaleFeedback>().On(root).From(engine::Vector3::one()).To(big).During(0.08f);
    player.Add<engine::ScaleFeedback>().On(root).From(big).To(engine::Vector3::one()).During(0.12f);
}

/// The parts every card view has; `order` is the draw order of its faces. An object card
/// lean on parts gets only its faces and cover: it makes the rest when it needs them.
void AddCardParts(engine::GameObject& root, bool carriage, bool lean, const Settings& settings,
                  const engine::SpritePtr& hideCover, int order) {
    const engine::Vector2 extent = CardExtent(settings.cardSize);
    root.AddComponent<engine::BoxCollider2D>(extent);

    AddSprite(root.AddChild("Front"), extent, order);
    engine::GameObject& back = root.AddChild("Back");
    back.transform().SetLocalEulerAngles(kHalfTurn);
    AddSprite(back, extent, order);

    // A hidden card always lies face down (only natural cards are hidden, and nothing
    // turns them up without uncovering them), so the cover is turned with the back:
    // back faces are not drawn, and an unturned cover would vanish with the front.
    engine::GameObject& hide = root.AddChild("Hide");
    hide.transform().SetLocalEulerAngles(kHalfTurn);
    AddSprite(hide, extent, order + look::kCoverOffset, hideCover);
    if (lean) {
        return;
    }

    AddStackNumber(root, extent, order);
    AddWearMark(root, extent, order);
    AddFlipEffect(root);
    AddMoveEffect(root);
    AddShowEffect(root, hide);
    AddShakeEffect(root, extent);
    if (!carriage) {
        return;
    }
    // Only carriages open, close and take cards in.
    const engine::Vector3 open{1.12f, 1.12f, 1.0f};
    Effect(root, "Open")
        .Add<engine::ScaleFeedback>()
        .On(root)
        .From(engine::Vector3::one())
        .To(open)
        .During(0.15f);
    Effect(root, "Close")
        .Add<engine::ScaleFeedback>()
        .On(root)
        .From(open)
        .To(engine::Vector3::one())
        .During(0.15f);
    AddPop(Effect(root, "PickUp"), root, 1.15f);
}

template <class View>
Tree CardTemplate(const char* name, const Settings& settings, const engine::SpritePtr& cover,
                  int order) {
    Tree root = engine::GameObject::CreateDetached(name);
    root->AddComponent<View>();
    // The board's thousands of object cards make their other parts when they need them.
    AddCardParts(*root, std::is_base_of_v<CarriageCardDisplay, View>,
                 std::is_same_v<ObjectCardDisplay, View>, settings, cover, order);
    return root;
}

Tree DropSlotTemplate(const Settings& settings) {
    Tree root = engine::GameObject::CreateDetached("CardSlot");
    const engine::Vector2 extent = CardExtent(settings.cardSize);
    root->AddComponent<engine::BoxCollider2D>(extent);
    root->AddComponent<CardSlot>();
    AddSprite(root->AddChild("Front"), extent, look::kDropSlotOrder, BoardSlotFrame());
    return root;
}

}  // namespace

CardTemplates BuildCardTemplates(const Settings& settings, const engine::SpritePtr& hideCover) {
    CardTemplates templates;
    templates.objectCard =
        CardTemplate<ObjectCardDisplay>("ObjectCard", settings, hideCover, look::kObjectCardOrder);
    // Natural cards lie face down: the template starts turned, so that thousands of them
    // are not turned over while the map is made. A face-up record turns it on its first
    // redraw.
    templates.objectCard->transform().SetLocalEulerAngles(kHalfTurn);

    templates.playerCard =
        CardTemplate<PlayerCardDisplay>("PlayerCard", settings, hideCover, look::kTrainCardOrder);
    engine::GameObject& player = *templates.playerCard;
    Effect(player, "Excavation")
        .Add<engine::ShakeFeedback>()
        .On(player)
        .By(0.06f)
        .At(20.0f)
        .During(0.2f);

    templates.backpackCard = CardTemplate<BackpackCardDisplay>("BackpackCard", settings, hideCover,
                                                               look::kTrainCardOrder);
    templates.craftingCard = CardTemplate<CraftingCardDisplay>("CraftingCard", settings, hideCover,
                                                               look::kTrainCardOrder);
    templates.lightFurnaceCard = CardTemplate<LightFurnaceCardDisplay>(
        "LightFurnaceCard", settings, hideCover, look::kTrainCardOrder);
    templates.carriageCard = CardTemplate<CarriageCardDisplay>("CarriageCard", settings, hideCover,
                                                               look::kTrainCardOrder);
    templates.cardSlot = DropSlotTemplate(settings);
    return templates;
}

}  // namespace game::scene
