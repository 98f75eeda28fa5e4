// The board-file loader on arbitrary bytes, checked against the shipped catalogue and
// settings: it refuses with one short line or gives a layout whose every cell lies on the
// board and whose counts a slot can take.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzCheck.h"
#include "game/content/BoardFile.h"
#include "game/content/CardLoader.h"
#include "game/content/Settings.h"

namespace {

struct Shipped {
    game::CardContent cards;
    game::Settings settings;
    game::BoardRules rules;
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
        data->rules.player = data->cards.player.get();
        data->rules.mapSize = data->settings.mapSize;
        data->rules.upgradeSlots = data->settings.upgradeSlots;
        return data;
    }();
    return *shipped;
}

bool OnBoard(engine::Vector2 cell, engine::Vector2 size) {
    return cell.x >= 0.0f && cell.y >= 0.0f && cell.x < size.x && cell.y < size.y;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Shipped& shipped = ShippedData();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto board = game::ParseBoard(text, "board.json", shipped.rules);
    if (!board) {
        fuzz::RequireOneShortLine(board.error(), 400);
        return 0;
    }
    const game::BoardLayout& layout = board.value();
    const engine::Vector2 mapSize = shipped.settings.mapSize;
    fuzz::Require(OnBoard(layout.playerCell, mapSize), "the player's cell is on the board");
    for (const game::BoardCell& cell : layout.cells()) {
        fuzz::Require(OnBoard(cell.pos, mapSize), "every cell is on the board");
    }
    for (const game::BoardTrainMember& member : layout.train) {
        fuzz::Require(OnBoard(member.at, mapSize) && member.card != nullptr,
                      "every train member is a carriage on the board");
        for (const game::BoardStack& stack : member.backpack) {
            fuzz::Require(stack.count >= 1 && stack.count <= stack.card->stackLimit,
                          "stacks fit their slot");
        }
    }
    for (const game::BoardStack& stack : layout.player.backpack) {
        fuzz::Require(stack.count >= 1 && stack.count <= stack.card->stackLimit,
                      "stacks fit their slot");
    }
    return 0;
}
