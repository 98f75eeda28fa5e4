#pragma once
// A crafting station's panel: what it makes, by page, and what each needs.

#include <memory>

#include "game/card/CraftingCard.h"
#include "game/carriage/CarriageDisplay.h"

namespace game {

class CraftingDisplay : public engine::Clonable<CraftingDisplay, CarriageDisplay> {
public:
    void RefreshShop();

    std::shared_ptr<CraftingCard> craftingCard;
    int pageCount = 1;
};

}  // namespace game
