// Screen panels: opened to drag a card out of them, closed again before the board is
// tapped, since an open panel lies over the lower rows.

#include "bot/Bot.h"

namespace bot {

bool Bot::AnyPanelShown() const {
    for (const BackpackView& b : s_.backpacks) {
        if (b.shown) {
            return true;
        }
    }
    for (const CraftingView& c : s_.crafting) {
        if (c.shown) {
            return true;
        }
    }
    return s_.upgradePanelShown;
}

void Bot::ClosePanels() {
    if (!AnyPanelShown()) {
        return;
    }
    for (const BackpackView& b : s_.backpacks) {
        if (b.shown) {
            Do("tap-ui " + b.panel + "/Close");
        }
    }
    for (const CraftingView& c : s_.crafting) {
        if (c.shown && !c.cancel.empty()) {
            Do("tap-ui " + c.cancel);
        }
    }
    if (s_.upgradePanelShown) {
        Do("tap-ui " + s_.upgradePanel + "/Close");
    }
    Do("frames 3");
    Look();
}

std::optional<SlotView> Bot::OpenBackpackOf(const std::string& slotPath) {
    // An opened panel moves in front of the others, and the paths of every backpack panel
    // change with it: the slot is found again by its backpack's owner and its place there.
    for (const BackpackView& b : s_.backpacks) {
        for (std::size_t i = 0; i < b.slots.size(); ++i) {
            if (b.slots[i].path != slotPath) {
                continue;
            }
            if (b.shown) {
                return b.slots[i];
            }
            const Pos owner = b.pos;
            if (!Tappable(owner)) {
                return std::nullopt;
            }
            Do("tap " + std::to_string(owner.x) + " " + std::to_string(owner.y));
            Do("frames 3");
            Look();
            return ShownSlot(owner, i);
        }
    }
    return std::nullopt;
}

std::optional<SlotView> Bot::ShownSlot(Pos owner, std::size_t index) const {
    for (const BackpackView& b : s_.backpacks) {
        if (b.pos == owner && b.shown && index < b.slots.size()) {
            return b.slots[index];
        }
    }
    return std::nullopt;
}

}  // namespace bot
