// The board-file loader on arbitrary bytes, checked against the shipped catalogue and
// settings: it refuses with one short line or gives a layout whose every cell lies on the
// board and whose counts a slot can take.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzCheck.h"
#include "ShippedContent.h"
#include "game/content/BoardFile.h"

namespace {

// Built on the first call and reused for every later input. The catalogue and player are borrowed
// pointers into the shipped content, which is never freed, so they stay valid for the whole run.
const game::BoardRules& Rules() {
    static const game::BoardRules rules = [] {
        const fuzz::ShippedContent& shipped = fuzz::Shipped();
        game::BoardRules r;
        r.catalogue = &shipped.cards.cardCollection;
        r.player = shipped.cards.player.get();
        r.mapSize = shipped.settings.mapSize;
        r.upgradeSlots = shipped.settings.upgradeSlots;
        return r;
    }();
    return rules;
}

// The range is half open: on a board 5 wide, x = 4 passes and x = 5 fails. A NaN coordinate fails
// too, since every comparison with it is false.
bool OnBoard(engine::Vector2 cell, engine::Vector2 size) {
    return cell.x >= 0.0f && cell.y >= 0.0f && cell.x < size.x && cell.y < size.y;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The fuzzer's bytes have no terminating zero, so the view carries their length along.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto board = game::ParseBoard(text, "board.json", Rules());
    // Refusing bad input is a correct outcome, so it also returns 0; a broken rule shows up only
    // as the abort inside Require.
    if (!board) {
        fuzz::RequireOneShortLine(board.error(), 400);
        return 0;
    }
    const game::BoardLayout& layout = board.value();
    const engine::Vector2 mapSize = fuzz::Shipped().settings.mapSize;
    // The player's cell is a field of its own beside cells(), so it gets its own check.
    fuzz::Require(OnBoard(layout.playerCell, mapSize), "the player's cell is on the board");
    for (const game::BoardCell& cell : layout.cells()) {
        fuzz::Require(OnBoard(cell.pos, mapSize), "every cell is on the board");
    }
    for (const game::BoardTrainMember& member : layout.train) {
        fuzz::Require(OnBoard(member.at, mapSize) && member.card != nullptr,
                      "every train member is a carriage on the board");
        for (const game::BoardStack& stack : member.backpack) {
            // Both ends count as valid: with a stack limit of 5, counts 1 and 5 pass while 0 and 6
            // stop the run.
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
