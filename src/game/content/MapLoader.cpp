/*
 * Turns map JSON into bands and fixed placements, stopping at the first problem it meets. LoadMap
 * and ParseMap only obtain the document and hand it to ReadMap, which takes both lists before it
 * looks inside either, then reads the bands and after them the placements. One Problem is passed
 * through all the readers: once it holds something, the loops end and the caller gets a LoadError
 * in place of half-filled tables.
 */
#include "game/content/MapLoader.h"

#include <cassert>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "game/content/ContentLimits.h"
#include "game/content/FieldReader.h"
#include "game/content/JsonFile.h"
#include "game/content/MapBandReader.h"

namespace game {
namespace {

// Gives the list only when it is present, an array and within `most`; a null return goes with a
// failed reader, which ReadMap relies on before it dereferences. The failure check right after
// Take keeps a missing-key message from following an earlier failure.
const nlohmann::json* TakeList(FieldReader& top, std::string_view key, std::string_view items,
                               std::size_t most) {
    const nlohmann::json* list = top.Take(key);
    if (top.failed()) {
        return nullptr;
    }
    if (list == nullptr) {
        top.Fail(std::string(key) + " is missing");
    } else if (!list->is_array()) {
        top.Fail(std::string(key) + " must be a list of " + std::string(items) + ", not " +
                 ShowJson(*list));
    } else {
        top.CheckCount(key, list->size(), most);
    }
    return top.failed() ? nullptr : list;
}

// Both ends of a band are inclusive: rows 16 to 24 overlap 24 to 30 (24 <= 24) but not 25 to 30
// (25 <= 24 fails).
bool Overlap(const RowBand& a, const RowBand& b) {
    return a.firstRow <= b.lastRow && b.firstRow <= a.lastRow;
}

void ReadBands(const nlohmann::json& list, const std::string& fileName, const MapRules& rules,
               std::vector<RowBand>& bands, Problem& problem) {
    for (std::size_t i = 0; i < list.size() && !problem.found(); ++i) {
        const std::string where = fileName + ": " + ListItem("bands", i);
        std::optional<RowBand> band = ReadBand(list[i], where, rules, problem);
        if (!band) {
            return;
        }
        // Reading stops at the first bad band, so the index `j` in `bands` is also the entry's
        // index in the file's list and can be used in the message.
        for (std::size_t j = 0; j < bands.size(); ++j) {
            if (Overlap(*band, bands[j])) {
                // A row takes the first band that holds it: the later one would go unread.
                problem.Report(where + " " + RowsName(*band) + ": rows overlap " +
                               ListItem("bands", j) + " " + RowsName(bands[j]));
                return;
            }
        }
        bands.push_back(std::move(*band));
    }
}

using CellIndex = std::map<std::pair<int, int>, std::size_t>;

bool ReadCell(FieldReader& entry, const MapRules& rules, FixedPlacement& placement) {
    std::vector<int> at;
    if (!entry.Required("at", at)) {
        return false;
    }
    // The size is checked before at[0] and at[1] are read.
    if (at.size() != 2) {
        entry.Fail("at must be a cell [x, y], not " + std::to_string(at.size()) + " numbers");
        return false;
    }
    placement.x = at[0];
    placement.y = at[1];
    // The upper bounds are exclusive: with the default 50 columns and 120 rows, x runs from 0 to
    // 49 and y from 10 to 119.
    if (placement.x < 0 || placement.x >= rules.columns || placement.y < kFirstGeneratedRow ||
        placement.y >= rules.rows) {
        entry.Fail("at must be a generated cell (columns 0 to " +
                   std::to_string(rules.columns - 1) + ", rows " +
                   std::to_string(kFirstGeneratedRow) + " to " + std::to_string(rules.rows - 1) +
                   ")");
    }
    return !entry.failed();
}

void ReadPlacement(const nlohmann::json& object, const std::string& where, const MapRules& rules,
                   CellIndex& placed, std::vector<FixedPlacement>& placements, Problem& problem) {
    FieldReader entry(object, where, problem);
    FixedPlacement placement;
    if (ReadCell(entry, rules, placement)) {
        // Only a cell that passed its checks goes into the name, so that messages about the
        // remaining fields can point to it.
        entry.Rename(where + " at (" + std::to_string(placement.x) + ", " +
                     std::to_string(placement.y) + ")");
    }
    entry.RequiredText("card", placement.card, limits::kLongestId);
    CheckKnownCard(entry, "card", placement.card, rules);
    entry.Optional("hidden", placement.hidden);
    entry.RejectUnknown();
    if (entry.failed()) {
        return;
    }
    // Entries that failed have returned by now, so only valid cells are indexed. emplace leaves an
    // existing key alone: if entry 0 holds (4, 12) and entry 2 repeats it, `it->second` is still 0
    // and the message names fixedPlacements[0].
    const auto [it, added] = placed.emplace(std::pair{placement.x, placement.y}, placements.size());
    if (!added) {
        // The first entry of a cell answers: a second one could never be laid.
        entry.Fail("the cell is already placed by " + ListItem("fixedPlacements", it->second));
        return;
    }
    placements.push_back(std::move(placement));
}

}  // namespace

LoadResult<MapTables> ReadMap(const nlohmann::json& document, const std::string& fileName,
                              const MapRules& rules) {
    assert(rules.catalogue != nullptr);
    Problem problem;
    FieldReader top(document, fileName, problem);
    const nlohmann::json* bands =
        TakeList(top, "bands", "bands", static_cast<std::size_t>(limits::kMostRows));
    const nlohmann::json* placements =
        TakeList(top, "fixedPlacements", "placements", limits::kMostFixedPlacements);
    top.RejectUnknown();
    MapTables tables;
    // Both pointers are known to be set only when no problem was found, so this test must come
    // before the dereference.
    if (!problem.found()) {
        ReadBands(*bands, fileName, rules, tables.bands, problem);
    }
    CellIndex placed;
    // The problem is tested first because `placements` may be null when there is one; the same
    // test ends the loop after a bad entry.
    for (std::size_t i = 0; !problem.found() && i < placements->size(); ++i) {
        ReadPlacement((*placements)[i], fileName + ": " + ListItem("fixedPlacements", i), rules,
                      placed, tables.fixedPlacements, problem);
    }
    if (problem.found()) {
        return LoadError{problem.message()};
    }
    return tables;
}

LoadResult<MapTables> ParseMap(std::string_view text, const std::string& name,
                               const MapRules& rules) {
    LoadResult<nlohmann::json> document = ParseJsonText(text, name);
    if (!document) {
        return LoadError{document.error()};
    }
    return ReadMap(document.value(), name, rules);
}

LoadResult<MapTables> LoadMap(const std::filesystem::path& file, const MapRules& rules) {
    LoadResult<nlohmann::json> document = ReadJsonFile(file);
    if (!document) {
        return LoadError{document.error()};
    }
    return ReadMap(document.value(), DisplayName(file), rules);
}

}  // namespace game
