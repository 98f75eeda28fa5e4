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
    // An opened panel comes to the front, and the panels' paths follow their order on the
    // screen: the slot is found again by its owner's cell and its place in the panel.
    for (const BackpackView& b : s_.backpacks) {
        for (std::size_t i = 0; i < b.slots.size(); ++i) {
            if (b.slots[i].path != slotPath) {
                continue;
            }
            if (b.shown) {
                return b.slots[i];
            }
            const Pos owner = b.pos;
            const std::string id = b.slots[i].id;
            if (!Tappable(owner)) {
                return std::nullopt;
            }
            Do("tap " + std::to_string(owner.x) + " " + std::to_string(owner.y));
            Do("frames 3");
            Look();
            for (const BackpackView& now : s_.backpacks) {
                if (now.pos == owner && now.shown && i < now.slots.size() &&
                    now.slots[i].id == id) {
                    return now.slots[i];
                }
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool Bot::BackpackShown(const std::string& slotPath) const {
    for (const BackpackView& b : s_.backpacks) {
        for (const SlotView& slot : b.slots) {
            if (slot.path == slotPath) {
                return b.shown;
            }
        }
    }
    return false;
}

}  // namespace bot
