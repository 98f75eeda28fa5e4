// Screen panels: opened to drag a card out of them, closed again before the board is
// tapped, since an open panel lies over the lower rows.

#include "bot/Bot.h"
#include "bot/HomePolicy.h"

namespace bot {

void Bot::ClosePanels() {
    if (!bot::AnyPanelShown(s_)) {
        return;
    }
    for (const std::string& button : PanelClosers(s_)) {
        Do(TapUi{button});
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
