// The save reader on arbitrary bytes, checked against the shipped catalogue and settings:
// it refuses with one short line, or gives a save whose every cell lies on the board once,
// and which the writer writes back to the same save.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "game/content/CardLoader.h"
#include "game/content/Settings.h"
#include "game/save/SaveReader.h"
#include "game/save/SaveWriter.h"

namespace {

struct Shipped {
    game::CardContent cards;
    game::Settings settings;
    game::SaveRules rules;
};

const Shipped& ShippedData() {
    static const Shipped* shipped = [] {
        auto* data = new Shipped();
        auto cards = game::LoadCards(DRILLTRAIN_DATA_DIR "/cards.json");
        auto settings = game::LoadSettings(DRILLTRAIN_DATA_DIR "/settings.json");
        fuzz::Require(cards.ok() && settings.ok(), "the shipped data loads");
        data->cards = std::move(cards).value();
        data->settings = std::move(settings).value();
        data->rules.catalogue = &data->cards.cardCollection;
        data->rules.width = static_cast<int>(data->settings.mapSize.x);
        data->rules.height = static_cast<int>(data->settings.mapSize.y);
        data->rules.upgradeSlots = data->settings.upgradeSlots.size();
        data->rules.playerSlots = data->cards.player->slotMax;
        return data;
    }();
    return *shipped;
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
    const Shipped& shipped = ShippedData();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto save = game::ReadSave(text, shipped.rules, "save.json");
    if (!save) {
        fuzz::RequireOneShortLine(save.error(), 400);
        return 0;
    }
    RequireCellsOnBoardOnce(save.value());
    const auto again = game::ReadSave(game::WriteSave(save.value()), shipped.rules, "save.json");
    fuzz::Require(again.ok() && again.value() == save.value(),
                  "a save written reads back the same");
    return 0;
}
