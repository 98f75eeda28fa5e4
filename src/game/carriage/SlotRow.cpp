/*
 * Builds a row of slots by cloning a template, and finds the slot whose interface card shows a
 * given record.
 */
#include "game/carriage/SlotRow.h"

#include "engine/core/Scene.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {

void ExtendSlotRow(const engine::GameObject& slotTemplate, engine::RectTransform& content,
                   int slotMax, float slotWidth, float spacing,
                   std::vector<engine::Ref<UICardSlot>>& slots) {
    engine::Scene* scene = content.scene();
    if (scene == nullptr) {
        return;
    }
    // Starts at the present count, so a repeated call adds just the missing slots and leaves the
    // earlier ones where they are.
    for (int i = static_cast<int>(slots.size()); i < slotMax; ++i) {
        engine::GameObject& slot = scene->Instantiate(slotTemplate, &content.gameObject());
        if (auto* rect = slot.GetComponent<engine::RectTransform>()) {
            // With a width of 100 and a spacing of 10, slot 2 is centred at 2.5 × 100 + 10 × 2 =
            // 270.
            const float index = static_cast<float>(i);
            rect->SetAnchoredPosition({(index + 0.5f) * slotWidth + spacing * index, 0.0f});
        }
        // A template without a slot component still counts its place in the row.
        slots.emplace_back(slot.GetComponent<UICardSlot>());
    }
}

int IndexOfSlotHolding(const std::vector<engine::Ref<UICardSlot>>& slots, const CardPtr& record) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const UICardSlot* slot = slots[i].Get();
        // Both a null slot reference and a slot without a card are passed over.
        const UICardDisplay* held = slot != nullptr ? slot->cardDisplay.Get() : nullptr;
        if (held != nullptr && held->card == record) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace game
