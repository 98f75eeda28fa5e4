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
            Do(TapUi{b.panel + "/Close"});
        }
    }
    for (const CraftingView& c : s_.crafting) {
        if (c.shown && !c.cancel.empty()) {
            Do(TapUi{c.cancel});
        }
    }
    if (s_.upgradePanelShown) {
        Do(TapUi{s_.upgradePanel + "/Close"});
    }
    Do(RunFrames{3});
    Look();
}

std::optional<SlotView> Bot::OpenBackpackOf(SlotView wanted) {
    for (const BackpackView& b : s_.backpacks) {
        for (std::size_t i = 0; i < b.slots.size(); ++i) {
            if (b.slots[i].path != wanted.path) {
                continue;
            }
            if (b.shown) {
                return b.slots[i];
            }
            const Pos owner = b.pos;
            if (!Tappable(owner)) {
                return std::nullopt;
            }
            Do(TapAt(owner));
            Do(RunFrames{3});
            Look();
            const auto shown = s_.ShownSlot(owner, i);
            return shown && shown->id == wanted.id ? shown : std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace bot
