#pragma once
// Helpers shared by the panel templates.

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/scene/SceneParts.h"
#include "game/scene/UiParts.h"

namespace game::scene {

/// Gives `holder` a horizontal scroll view: a clipping "Viewport" placed in it and, in the
/// viewport, a "Content" row that grows to the right from the left edge.
engine::ScrollRect& AddScrollRow(engine::GameObject& holder, const Place& viewportPlace);

/// A dark translucent tray in the bottom third of the screen, `bottom` units up from the
/// bottom edge, with the canvas group that shows and hides it.
Tree MakeTray(const char* name, float bottom, float height);

/// The crafting panel's template.
Tree BuildCraftingPanel(engine::Vector2 cardUISize);
/// An interface card: "Front", "TextBG", "StackNum", "Effect/Move", "Effect/Shake".
Tree BuildUICard(engine::Vector2 cardUISize);
/// An interface slot: an outlined square of the card's size.
Tree BuildUICardSlot(engine::Vector2 cardUISize);
/// The info popup of a tapped interface card: "Name", "Description", "Show".
Tree BuildCardInfo();
/// The button that opens the upgrade panel.
Tree BuildUpgradeButton();

}  // namespace game::scene
