#pragma once
// A crafting station on the surface; a click opens its crafting panel.

#include "game/card/CarriageCardDisplay.h"

namespace game {

class CraftingDisplay;

class CraftingCardDisplay : public engine::Clonable<CraftingCardDisplay, CarriageCardDisplay> {
public:
    void OnClick() override;
    void SwitchPanelStatus(engine::GameObject& targetView) override;

    engine::Ref<CraftingDisplay> craftingDisplay;

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
