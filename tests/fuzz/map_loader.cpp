// The map-file loader on arbitrary bytes, checked against the shipped catalogue and board
// size: it refuses with one short line or gives tables the generator can always follow,
// every band inside the generated rows and alone on its rows, every draw landing on a card
// of the catalogue, every column and fixed placement on the board.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzCheck.h"
#include "ShippedContent.h"
#include "game/content/MapLoader.h"

namespace {

// Made once, on the first call. The catalogue pointer refers to the shipped content, which lives
// until the process ends, and the float board size is turned into whole columns and rows here.
const game::MapRules& Rules() {
    static const game::MapRules rules = [] {
        const fuzz::ShippedContent& shipped = fuzz::Shipped();
        game::MapRules r;
        r.catalogue = &shipped.cards.cardCollection;
        r.columns = static_cast<int>(shipped.settings.mapSize.x);
        r.rows = static_cast<int>(shipped.settings.mapSize.y);
        return r;
    }();
    return rules;
}

bool Known(const std::string& id) {
    return Rules().catalogue->Match(id) != nullptr;
}

// Checks one band by itself; whether bands overlap is left to the caller, which sees them all.
void CheckBand(const game::RowBand& band, const game::MapRules& rules) {
    fuzz::Require(band.firstRow >= game::kFirstGeneratedRow && band.firstRow <= band.lastRow &&
                      band.lastRow < rules.rows,
                  "a band lies in the generated rows");
    // Zero draws marks a band filled with a single named card, so its table must be empty. Any
    // other band must have a table.
    if (band.draws == 0) {
        fuzz::Require(band.table.empty() && Known(band.card), "a band without a draw has a card");
    } else {
        // Draws count from 0 and thresholds are inclusive. With 10 draws, thresholds 3 and 9 are
        // valid because the last equals 10 - 1; ending at 8 would leave draw 9 without a card.
        fuzz::Require(!band.table.empty() && band.table.back().upTo == band.draws - 1,
                      "the last threshold is the draw's top");
        // Starting at -1 lets the first threshold be 0, while still rejecting a negative one.
        int last = -1;
        for (const game::BandDraw& entry : band.table) {
            fuzz::Require(entry.upTo > last && Known(entry.card),
                          "thresholds rise and name known cards");
            last = entry.upTo;
        }
        // Tries the lowest and the highest draw, the two ends where a lookup would first run out
        // of the table.
        fuzz::Require(band.Pick(0) != nullptr && band.Pick(band.draws - 1) != nullptr,
                      "every draw gives a card");
    }
    // Comparing the two empty() results demands both or neither: cave columns without an open card
    // fail, and so does an open card without columns.
    fuzz::Require(band.columns.empty() == band.elsewhere.empty(), "a cave has its open card");
    for (const game::CaveColumn& column : band.columns) {
        // airFrom may be one past the last row: for a band of rows 10 to 14, any value from 10 to
        // 15 passes.
        fuzz::Require(column.x >= 0 && column.x < rules.columns &&
                          column.airFrom >= band.firstRow && column.airFrom <= band.lastRow + 1,
                      "a column lies on the board and in its band");
    }
    fuzz::Require(band.columns.empty() || Known(band.elsewhere), "a cave's open card is known");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const game::MapRules& rules = Rules();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto map = game::ParseMap(text, "map.json", rules);
    if (!map) {
        fuzz::RequireOneShortLine(map.error(), 400);
        return 0;
    }
    const game::MapTables& tables = map.value();
    for (std::size_t i = 0; i < tables.bands.size(); ++i) {
        CheckBand(tables.bands[i], rules);
        // Looking only at earlier bands compares each pair once and never a band with itself.
        for (std::size_t j = 0; j < i; ++j) {
            // Row ranges are inclusive, so the comparison is strict: 5 to 9 beside 10 to 12
            // passes, but 5 to 10 beside 10 to 12 shares row 10 and fails. The bands may come in
            // either order.
            fuzz::Require(tables.bands[i].lastRow < tables.bands[j].firstRow ||
                              tables.bands[j].lastRow < tables.bands[i].firstRow,
                          "no two bands share a row");
        }
    }
    for (const game::FixedPlacement& placement : tables.fixedPlacements) {
        // Rows before the first generated one are refused as well, so the lower bound for y is
        // that row and not 0.
        fuzz::Require(placement.x >= 0 && placement.x < rules.columns &&
                          placement.y >= game::kFirstGeneratedRow && placement.y < rules.rows &&
                          Known(placement.card),
                      "a fixed placement lies on the generated rows and names a known card");
    }
    return 0;
}
