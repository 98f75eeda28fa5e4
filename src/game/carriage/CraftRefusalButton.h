#pragma once
// On the crafting panel's confirm button: a tap while it is greyed out says why.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"

namespace game {

class CraftingDisplay;

class CraftRefusalButton : public engine::Clonable<CraftRefusalButton>,
                           public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;

    engine::Ref<CraftingDisplay> panel;

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
