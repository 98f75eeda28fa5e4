// The save reader on arbitrary bytes, checked against the shipped catalogue and settings:
// it refuses with one short line, or gives a save whose every cell lies on the board once,
// and which the writer writes back to the same save.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "ShippedContent.h"
#include "game/save/SaveReader.h"
#include "game/save/SaveWriter.h"

namespace {

const game::SaveRules& Rules() {
    static const game::SaveRules rules = [] {
        const fuzz::ShippedContent& shipped = fuzz::Shipped();
        game::SaveRules r;
        r.catalogue = &shipped.cards.cardCollection;
        r.width = static_cast<int>(shipped.settings.mapSize.x);
        r.height = static_cast<int>(shipped.settings.mapSize.y);
        r.upgradeSlots = shipped.settings.upgradeSlots.size();
        r.playerSlots = shipped.cards.player->slotMax;
        return r;
    }();
    return rules;
}

void RequireCellsOnBoardOnce(const game::SaveGame& save) {
    std::vector<bool> taken(static_cast<std::size_t>(save.width * save.height), false);
    const auto take = [&](int x, int y) {
        fuzz::Require(x >= 0 && y >= 0 && x < save.width && y < save.height,
                      "every cell is on the board");
        const auto index = static_cast<std::size_t>(y * save.width + x);
        fuzz::Require(!taken[index], "no cell is taken twice");
        taken[index] = true;
    };
    take(save.player.x, save.player.y);
    for (const game::SavedMember& member : save.train) {
        take(member.x, member.y);
    }
    for (const game::SavedCell& cell : save.cells) {
        take(cell.x, cell.y);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto save = game::ReadSave(text, Rules(), "save.json");
    if (!save) {
        fuzz::RequireOneShortLine(save.error(), 400);
        return 0;
    }
    RequireCellsOnBoardOnce(save.value());
    const auto again = game::ReadSave(game::WriteSave(save.value()), Rules(), "save.json");
    fuzz::Require(again.ok() && again.value() == save.value(),
                  "a save written reads back the same");
    return 0;
}
