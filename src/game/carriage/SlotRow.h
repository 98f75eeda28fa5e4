#pragma once
// The horizontal row of interface slots that backpack and upgrade panels build.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/record/Card.h"

namespace game {

class UICardSlot;

/// Clones `slotTemplate` into `content` until `slots` holds `slotMax` slots (never removing
/// any); slot i is centred (i + 0.5) × width + i × spacing from the content's left edge.
void ExtendSlotRow(const engine::GameObject& slotTemplate, engine::RectTransform& content,
                   int slotMax, float slotWidth, float spacing,
                   std::vector<engine::Ref<UICardSlot>>& slots);

/// The index of the slot whose interface card shows `record`, -1 when none does.
int IndexOfSlotHolding(const std::vector<engine::Ref<UICardSlot>>& slots, const CardPtr& record);

}  // namespace game
