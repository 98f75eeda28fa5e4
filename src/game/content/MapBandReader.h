#pragma once
// Reads one row band of the map file and checks it against the catalogue and the board.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/content/FieldReader.h"
#include "game/content/MapLoader.h"
#include "game/content/MapTables.h"
#include "game/content/Problem.h"

namespace game {

/// An item of a list as messages name it: "cards[2]".
std::string ListItem(std::string_view list, std::size_t i);

/// The band as messages name it: "(rows 16 to 24)", or "(row 25)".
std::string RowsName(const RowBand& band);

/// Reports `what` (a field, or an item of one) when no card of the catalogue is `id`.
void CheckKnownCard(FieldReader& entry, std::string_view what, const std::string& id,
                    const MapRules& rules);

/// The band, or nothing when `problem` now holds why not; `where` names it in messages.
std::optional<RowBand> ReadBand(const nlohmann::json& object, const std::string& where,
                                const MapRules& rules, Problem& problem);

}  // namespace game
