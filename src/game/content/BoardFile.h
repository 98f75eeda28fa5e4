#pragma once
// A hand-made board: a layout file that replaces map generation, for scenario tests, bug
// reports and level design. Reading it checks every entry against the catalogue and the
// board's size, so that laying it out later cannot fail.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "game/content/LoadResult.h"
#include "game/record/Card.h"
#include "game/record/CardCollection.h"
#include "game/record/PlayerCard.h"
#include "game/record/UpgradeCard.h"
#include "game/record/UpgradeType.h"

namespace game {

/// What a board file is checked against.
struct BoardRules {
    const CardCollection* catalogue = nullptr;
    /// The authored player record: its slots and limits.
    const PlayerCard* player = nullptr;
    engine::Vector2 mapSize{50.0f, 120.0f};
    /// The kinds of the player's upgrade slots, in panel order; later slots take any card.
    std::vector<UpgradeType> upgradeSlots;
};

/// One backpack slot: an authored card and how many of it lie there.
struct BoardStack {
    CardPtr card;
    int count = 1;
};

/// One cell the file's rows name. `card` is the authored record, or null for a cell the
/// file leaves empty.
struct BoardCell {
    engine::Vector2 pos;
    CardPtr card;
};

/// An upgrade fitted to the player, with the upgrade slot it goes into.
struct BoardUpgrade {
    std::shared_ptr<UpgradeCard> card;
    int slot = 0;
};

struct BoardPlayer {
    std::optional<int> fuel;
    std::optional<int> fuelLimit;
    std::optional<int> hp;
    std::optional<int> hpLimit;
    std::vector<BoardUpgrade> upgrades;
    std::vector<BoardStack> backpack;
};

/// A carriage of the rows that rides in the train, in train order.
struct BoardTrainMember {
    engine::Vector2 at;
    CardPtr card;  ///< the authored carriage record lying at `at`
    std::vector<BoardStack> backpack;
};

enum class BoardFill {
    Empty,     ///< only the file's cards lie on the board
    Generate,  ///< the generated map, the file's cells written over it
};

struct BoardLayout {
    engine::Vector2 playerCell{25.0f, 16.0f};
    /// Natural cards face down and hidden as on a generated board; else face up, uncovered.
    bool covered = false;
    BoardFill fill = BoardFill::Empty;
    BoardPlayer player;
    std::vector<BoardTrainMember> train;

    /// The file's cell at `pos`, or null when the rows do not reach it.
    const BoardCell* CellAt(engine::Vector2 pos) const;
    /// Whether `pos` is the cell of a train member.
    bool IsTrainCell(engine::Vector2 pos) const;
    /// Every cell of the rows, empty ones included, top row first. Train members are
    /// listed with the carriages they hold, the player's cell as empty.
    const std::vector<BoardCell>& cells() const { return cells_; }
    /// Appends a cell of the rows.
    void AddCell(BoardCell cell);

private:
    std::vector<BoardCell> cells_;
    /// Where each cell lies in `cells_`, by board position.
    std::unordered_map<std::int64_t, std::size_t> cellIndex_;
};

/// Checks a parsed board file; `fileName` names it in messages.
LoadResult<BoardLayout> ReadBoard(const nlohmann::json& document, const std::string& fileName,
                                  const BoardRules& rules);

/// The same from the file's text (bad JSON is one of its errors).
LoadResult<BoardLayout> ParseBoard(std::string_view text, const std::string& fileName,
                                   const BoardRules& rules);

LoadResult<BoardLayout> LoadBoard(const std::filesystem::path& file, const BoardRules& rules);

}  // namespace game
