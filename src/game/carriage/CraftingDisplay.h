#pragma once
// A crafting station's panel: what it makes, by page, and what each needs.

#include <memory>

#include "game/record/CraftingCard.h"
#include "game/ui/CarriageDisplay.h"

namespace game {

class CraftingDisplay : public engine::Clonable<CraftingDisplay, CarriageDisplay> {
public:
    void RefreshShop();

    std::shared_ptr<CraftingCard> craftingCard;
    int pageCount = 1;
};

}  // namespace game
