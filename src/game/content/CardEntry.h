#pragma once
// One card entry of the catalogue file, read into a record. References to other cards
// are kept by identifier until every entry is read, then linked (CardLoader).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/PictureStyle.h"
#include "game/content/Problem.h"
#include "game/record/Card.h"

namespace game {

/// A list field of a record that names other cards.
struct CardReference {
    std::string field;  ///< "needCards", "upgrades", ...
    std::vector<std::string> ids;
    std::string_view className;  ///< what every named card must be
    /// Appends a card to the record's list; false when the card is not of `className`.
    std::function<bool(const CardPtr&)> add;
};

struct CardEntry {
    CardPtr card;
    std::string className;
    std::string entryName;  ///< "upgradeCards[3]"
    std::string where;      ///< file, entry and id, as messages start
    PictureStyle picture;
    std::vector<CardReference> references;
};

/// What a list of the file may hold.
struct CardListRule {
    std::string_view listName;      ///< "carriageCards"
    std::string_view defaultClass;  ///< the class of an entry without "class"
    bool (*belongs)(const Card& card);
};

/// Reads `entry`, the `index`-th of its list in `fileName`. Reports to `problem` and
/// gives nothing when the entry is broken.
std::optional<CardEntry> ReadCardEntry(const nlohmann::json& entry, const std::string& fileName,
                                       const CardListRule& list, std::size_t index,
                                       Problem& problem);

/// The player record, which lives beside the lists.
std::optional<CardEntry> ReadPlayerEntry(const nlohmann::json& entry, const std::string& fileName,
                                         Problem& problem);

}  // namespace game
