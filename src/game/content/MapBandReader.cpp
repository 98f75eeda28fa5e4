/*
 * Reads one band of map rows from JSON and checks it against the map's rules and the card
 * catalogue. ReadBand takes the rows first, then the cards (one fixed card, or a table of draws),
 * then the optional cave columns. The order matters because the cave's limits come from the rows.
 * The band and each of its list items have their own FieldReader, but all share one Problem, so a
 * fault in an item also stops the band.
 */
#include "game/content/MapBandReader.h"

#include <utility>
#include <vector>

#include "game/content/ContentLimits.h"

namespace game {
namespace {

/// A list field of a band: null (with the problem reported) when absent or not a list.
const nlohmann::json* ListField(FieldReader& entry, const nlohmann::json* list,
                                std::string_view key, std::string_view items, std::size_t most) {
    // An earlier problem also leaves Take returning null, so without this test a list that is
    // present could be called missing.
    if (entry.failed()) {
        return nullptr;
    }
    if (list == nullptr) {
        entry.Fail(std::string(key) + " is missing");
    } else if (!list->is_array()) {
        entry.Fail(std::string(key) + " must be a list of " + std::string(items) + ", not " +
                   ShowJson(*list));
    } else if (list->empty()) {
        entry.Fail(std::string(key) + " must not be empty");
    } else {
        entry.CheckCount(key, list->size(), most);
    }
    return entry.failed() ? nullptr : list;
}

bool ReadRows(FieldReader& entry, const MapRules& rules, RowBand& band) {
    std::vector<int> rows;
    if (!entry.Required("rows", rows)) {
        return false;
    }
    // Both ends are inclusive, so a band of a single row gives the same number twice.
    if (rows.size() != 2) {
        entry.Fail("rows must be two whole numbers [first, last], not " +
                   std::to_string(rows.size()) + " of them");
        return false;
    }
    band.firstRow = rows[0];
    band.lastRow = rows[1];
    if (band.firstRow > band.lastRow) {
        entry.Fail("rows must not end (" + std::to_string(band.lastRow) + ") before they start (" +
                   std::to_string(band.firstRow) + ")");
    } else if (band.firstRow < kFirstGeneratedRow || band.lastRow >= rules.rows) {
        entry.Fail("rows " + std::to_string(band.firstRow) + " to " + std::to_string(band.lastRow) +
                   " must lie in the generated rows " + std::to_string(kFirstGeneratedRow) +
                   " to " + std::to_string(rules.rows - 1));
    }
    return !entry.failed();
}

/// Every threshold rises (one at or below the last could never be drawn) and none passes
/// the draw's top.
void CheckThreshold(FieldReader& item, int upTo, int lowest, int top) {
    // A `lowest` of 0 marks the first draw, which has no earlier threshold to name. After an upTo
    // of 29, `lowest` is 30 and another 29 is refused.
    if (lowest == 0) {
        item.CheckAtLeast("upTo", upTo, 0);
    } else if (!item.failed() && upTo < lowest) {
        item.Fail("upTo must rise above the one before (" + std::to_string(lowest - 1) + "), not " +
                  std::to_string(upTo));
    }
    if (!item.failed() && upTo > top) {
        item.Fail("upTo must be at most " + std::to_string(top) + ", the draw's top, not " +
                  std::to_string(upTo));
    }
}

BandDraw ReadDraw(const nlohmann::json& object, const std::string& where, const MapRules& rules,
                  int lowest, int top, Problem& problem) {
    FieldReader item(object, where, problem);
    BandDraw draw;
    if (item.Required("upTo", draw.upTo)) {
        CheckThreshold(item, draw.upTo, lowest, top);
    }
    item.RequiredText("card", draw.card, limits::kLongestId);
    CheckKnownCard(item, "card", draw.card, rules);
    item.RejectUnknown();
    return draw;
}

void ReadTable(FieldReader& entry, const nlohmann::json* json, const MapRules& rules, RowBand& band,
               Problem& problem) {
    const nlohmann::json* list = ListField(
        entry, json, "cards", "draws {\"upTo\": N, \"card\": ID}", limits::kMostReferences);
    // Draws count from 0, so 10 outcomes have 9 as their top. Thresholds 2 and 9 then split them
    // into 0 to 2 (three outcomes) and 3 to 9 (seven).
    const int top = band.draws - 1;
    // The shared Problem ends the loop at the first bad draw, so `lowest` is always worked out
    // from entries that passed.
    for (std::size_t i = 0; list != nullptr && i < list->size() && !problem.found(); ++i) {
        const int lowest = band.table.empty() ? 0 : band.table.back().upTo + 1;
        band.table.push_back(ReadDraw((*list)[i], entry.where() + " " + ListItem("cards", i), rules,
                                      lowest, top, problem));
    }
    if (!problem.found() && !band.table.empty() && band.table.back().upTo != top) {
        // A draw above the last threshold would give no card.
        entry.Fail("cards must end at upTo " + std::to_string(top) + ", the draw's top, not " +
                   std::to_string(band.table.back().upTo));
    }
}

void ReadCards(FieldReader& entry, const MapRules& rules, RowBand& band, Problem& problem) {
    // All three fields are taken before any choice is made. That marks them as read for
    // RejectUnknown and lets a wrong mixture be reported as such.
    const bool fixed = entry.OptionalText("card", band.card, limits::kLongestId);
    const bool drawn = entry.Optional("draw", band.draws);
    const nlohmann::json* cards = entry.Take("cards");
    if (entry.failed()) {
        return;
    }
    if (fixed && (drawn || cards != nullptr)) {
        entry.Fail("has card and a draw: give either card (every cell the same) or draw and cards");
    } else if (fixed) {
        CheckKnownCard(entry, "card", band.card, rules);
    } else if (!drawn) {
        // Reached also when cards is given without draw, since the thresholds mean nothing without
        // the number of outcomes. The reverse, draw without cards, is reported by ListField.
        entry.Fail("needs card (every cell the same) or draw and cards");
    } else {
        entry.CheckRange("draw", band.draws, 1, limits::kMostDrawOutcomes);
        ReadTable(entry, cards, rules, band, problem);
    }
}

CaveColumn ReadColumn(const nlohmann::json& object, const std::string& where, const MapRules& rules,
                      const RowBand& band, Problem& problem) {
    FieldReader item(object, where, problem);
    CaveColumn column;
    if (item.Required("x", column.x)) {
        item.CheckRange("x", column.x, 0, rules.columns - 1);
    }
    if (item.Required("airFrom", column.airFrom)) {
        // From the first row (all open) to one past the last (rock the whole way down).
        item.CheckRange("airFrom", column.airFrom, band.firstRow, band.lastRow + 1);
    }
    // Runs before the duplicate test, so a column with a misspelt field is reported for that
    // first.
    item.RejectUnknown();
    // The new column is not in the band yet, so it is compared only with earlier ones. Two columns
    // with the same x would give one place two depths.
    for (std::size_t j = 0; j < band.columns.size() && !item.failed(); ++j) {
        if (band.columns[j].x == column.x) {
            item.Fail("x " + std::to_string(column.x) + " is already the column of " +
                      ListItem("columns", j));
        }
    }
    return column;
}

void ReadCave(FieldReader& entry, const MapRules& rules, RowBand& band, Problem& problem) {
    const nlohmann::json* json = entry.Take("columns");
    const bool hasElsewhere = entry.OptionalText("elsewhere", band.elsewhere, limits::kLongestId);
    // With neither field the band simply has no cave, which is valid; `columns` stays empty.
    if (entry.failed() || (json == nullptr && !hasElsewhere)) {
        return;
    }
    if (json == nullptr) {
        entry.Fail("elsewhere belongs to a cave: it needs columns");
        return;
    }
    if (!hasElsewhere) {
        entry.Fail("columns need elsewhere, the card of the cave's open cells");
        return;
    }
    // Checked before the list, so an unknown card is reported ahead of any fault in the columns.
    CheckKnownCard(entry, "elsewhere", band.elsewhere, rules);
    const nlohmann::json* list =
        ListField(entry, json, "columns", "columns {\"x\": X, \"airFrom\": ROW}",
                  static_cast<std::size_t>(limits::kMostColumns));
    for (std::size_t i = 0; list != nullptr && i < list->size() && !problem.found(); ++i) {
        // The item's place is built from entry.where(), which by now includes the band's rows, so
        // a message names both the band and the column.
        band.columns.push_back(ReadColumn((*list)[i], entry.where() + " " + ListItem("columns", i),
                                          rules, band, problem));
    }
}

}  // namespace

std::string ListItem(std::string_view list, std::size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

std::string RowsName(const RowBand& band) {
    if (band.firstRow == band.lastRow) {
        return "(row " + std::to_string(band.firstRow) + ")";
    }
    return "(rows " + std::to_string(band.firstRow) + " to " + std::to_string(band.lastRow) + ")";
}

void CheckKnownCard(FieldReader& entry, std::string_view what, const std::string& id,
                    const MapRules& rules) {
    // Needs rules.catalogue to be set. The failed() test also keeps an id that was missing or
    // refused from being looked up and reported a second time.
    if (!entry.failed() && rules.catalogue->Match(id) == nullptr) {
        entry.Fail(std::string(what) + " " + ShowText(id) + " is not in the catalogue");
    }
}

std::optional<RowBand> ReadBand(const nlohmann::json& object, const std::string& where,
                                const MapRules& rules, Problem& problem) {
    FieldReader entry(object, where, problem);
    RowBand band;
    // Until the rows are known to be good, messages carry only the place the caller gave. The
    // rename must precede the later steps, whose items copy the name.
    if (ReadRows(entry, rules, band)) {
        entry.Rename(where + " " + RowsName(band));
    }
    // These steps run even when the rows failed; each sees the shared Problem and returns without
    // reading.
    ReadCards(entry, rules, band, problem);
    ReadCave(entry, rules, band, problem);
    // Last, once every field a band may have has been taken; earlier, it would report valid fields
    // as unknown.
    entry.RejectUnknown();
    if (entry.failed()) {
        return std::nullopt;
    }
    return band;
}

}  // namespace game
