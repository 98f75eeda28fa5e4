/*
 * Checks a board's JSON document against the card catalogue and the board's size, and builds a
 * BoardLayout from it. LoadBoard and ParseBoard parse their input and hand it to ReadBoard, which
 * runs one BoardReader over it. The order of reading matters: origin and legend place and name the
 * cells of the rows, and the train is then checked against those cells and the player's. Problems
 * go to one shared Problem, and the layout is handed out only when none was reported.
 */
#include "game/content/BoardFile.h"

#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <utility>

#include "game/content/FieldReader.h"
#include "game/content/JsonFile.h"
#include "game/record/BackpackCard.h"
#include "game/record/CarriageCard.h"

namespace game {

namespace {

// Packs a cell into one number, y in the upper 32 bits and x in the lower: (3, 2) gives 2 ×
// 4294967296 + 3 = 8589934595. Going through uint32_t keeps the sign bits of a negative x out of
// y's half.
std::int64_t CellKey(engine::Vector2 pos) {
    // Board cells are whole numbers well inside 32 bits.
    return (static_cast<std::int64_t>(pos.y) << 32) ^
           static_cast<std::int64_t>(static_cast<std::uint32_t>(static_cast<std::int32_t>(pos.x)));
}

}  // namespace

// Null means that the rows do not reach the cell; an empty cell of the rows is found, with a null
// card. The result points into cells_, so a later AddCell may leave it dangling.
const BoardCell* BoardLayout::CellAt(engine::Vector2 pos) const {
    const auto it = cellIndex_.find(CellKey(pos));
    return it == cellIndex_.end() ? nullptr : &cells_[it->second];
}

void BoardLayout::AddCell(BoardCell cell) {
    // The size is read before the push, which makes it the index the new cell is about to get.
    cellIndex_[CellKey(cell.pos)] = cells_.size();
    cells_.push_back(std::move(cell));
}

bool BoardLayout::IsTrainCell(engine::Vector2 pos) const {
    for (const BoardTrainMember& member : train) {
        if (member.at == pos) {
            return true;
        }
    }
    return false;
}

namespace {

/// A text of the file as a message shows it: quoted, escaped and cut, on one line.
std::string Quoted(std::string_view text) {
    return ShowText(text);
}

std::string ShowCell(engine::Vector2 pos) {
    return "[" + std::to_string(static_cast<long>(pos.x)) + ", " +
           std::to_string(static_cast<long>(pos.y)) + "]";
}

bool IsWholeCell(engine::Vector2 pos) {
    // Far beyond any board: also keeps the conversions to whole numbers defined.
    constexpr float kFar = 1.0e6f;
    // A NaN fails the comparison with its own floor. An infinity passes that one and is stopped by
    // the limit.
    return std::floor(pos.x) == pos.x && std::floor(pos.y) == pos.y && std::abs(pos.x) < kFar &&
           std::abs(pos.y) < kFar;
}

bool Neighbours(engine::Vector2 a, engine::Vector2 b) {
    // Counts steps along the axes: (2, 3) and (2, 4) give 1, a diagonal pair gives 2 and a cell
    // with itself 0. The exact comparison holds because the positions are whole numbers.
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1.0f;
}

/// Reads one board file; the first problem ends it.
class BoardReader {
public:
    // Follows rules.catalogue without a test, so ReadBoard checks it for null before making a
    // reader.
    BoardReader(const BoardRules& rules, const std::string& fileName, Problem& problem)
        : rules_(rules), fileName_(fileName), problem_(problem) {
        for (const CardPtr& card : rules.catalogue->All()) {
            // The first record of an identifier is the one the game's lookups find.
            byId_.emplace(card->id, card);
        }
    }

    void Read(const nlohmann::json& document) {
        FieldReader top(document, fileName_, problem_);
        top.Optional("origin", origin_);
        if (!top.failed() && !IsWholeCell(origin_)) {
            // The default origin (0, 0) is whole, so this branch is reached only with an origin
            // from the file, and the key is there to index.
            top.Fail("origin must be two whole numbers, not " + ShowJson(document["origin"]));
        }
        // The legend must be complete before the rows, which look their characters up in it.
        ReadLegend(top);
        ReadRows(top);
        top.Optional("covered", layout_.covered);
        ReadFill(top);
        if (const nlohmann::json* player = top.Take("player")) {
            ReadPlayer(*player);
        }
        // Read after the rows, because a member's card and its distance from the player come from
        // them.
        if (const nlohmann::json* train = top.Take("train")) {
            ReadTrain(*train);
        }
        // Stays last: a key has to be asked for above to count as known, so a new key must be read
        // before this line.
        top.RejectUnknown();
    }

    // Moves the layout out, so it is to be called once, after Read.
    BoardLayout Take() { return std::move(layout_); }

private:
    void Fail(const std::string& entry, const std::string& what) {
        problem_.Report(fileName_ + ": " + entry + ": " + what);
    }
    bool failed() const { return problem_.found(); }

    // Hands out the catalogue's own record, not a new card. Null stands for an unknown identifier,
    // which the callers report under their own entry.
    CardPtr Catalogued(const std::string& id) const {
        const auto it = byId_.find(id);
        return it == byId_.end() ? nullptr : it->second;
    }

    // The upper bounds are exclusive: on a map 10 wide, x runs from 0 to 9.
    bool OnBoard(engine::Vector2 pos) const {
        return pos.x >= 0.0f && pos.y >= 0.0f && pos.x < rules_.mapSize.x &&
               pos.y < rules_.mapSize.y;
    }

    std::string BoardSize() const {
        return std::to_string(static_cast<long>(rules_.mapSize.x)) + " × " +
               std::to_string(static_cast<long>(rules_.mapSize.y));
    }

    void ReadLegend(FieldReader& top) {
        const nlohmann::json* legend = top.Take("legend");
        if (top.failed()) {
            return;
        }
        if (legend == nullptr) {
            top.Fail("legend is missing");
            return;
        }
        if (!legend->is_object()) {
            top.Fail("legend must be an object {\"#\": \"card id\", ...}, not " +
                     ShowJson(*legend));
            return;
        }
        for (const auto& [key, value] : legend->items()) {
            const std::string entry = "legend " + Quoted(key);
            // size() counts bytes, so a character that takes several in UTF-8 is refused; the rows
            // are walked byte by byte too. The three excluded characters have fixed meanings in
            // ReadRows: two for an empty cell, one for the player's.
            if (key.size() != 1 || key[0] == '.' || key[0] == ' ' || key[0] == 'P') {
                Fail(entry, "a legend key is one character other than \".\", \" \" and \"P\"");
                return;
            }
            if (!value.is_string()) {
                Fail(entry, "must be a card id, not " + ShowJson(value));
                return;
            }
            const std::string id = value.get<std::string>();
            CardPtr card = Catalogued(id);
            if (card == nullptr) {
                Fail(entry, Quoted(id) + " is not in the catalogue");
                return;
            }
            legend_.emplace(key[0], std::move(card));
        }
    }

    void ReadRows(FieldReader& top) {
        const nlohmann::json* rows = top.Take("rows");
        if (top.failed()) {
            return;
        }
        if (rows == nullptr) {
            top.Fail("rows is missing");
            return;
        }
        if (!rows->is_array()) {
            top.Fail("rows must be a list of texts, one per board row, not " + ShowJson(*rows));
            return;
        }
        bool playerFound = false;
        for (std::size_t r = 0; r < rows->size() && !failed(); ++r) {
            const std::string rowEntry = "rows[" + std::to_string(r) + "]";
            if (!(*rows)[r].is_string()) {
                Fail(rowEntry, "must be a text, not " + ShowJson((*rows)[r]));
                return;
            }
            const std::string row = (*rows)[r].get<std::string>();
            // Rows may differ in length. Cells past the end of a short row are not added, and
            // CellAt finds nothing there.
            for (std::size_t c = 0; c < row.size(); ++c) {
                // The column gives x and the row y: with origin [2, 1], rows[3] column 4 is cell
                // [6, 4].
                const engine::Vector2 pos{origin_.x + static_cast<float>(c),
                                          origin_.y + static_cast<float>(r)};
                const std::string entry = rowEntry + " column " + std::to_string(c) + " " +
                                          Quoted(std::string(1, row[c]));
                // Tested before the character is looked at, so even a "." or a trailing space
                // beyond the edge is refused.
                if (!OnBoard(pos)) {
                    Fail(entry, "cell " + ShowCell(pos) + " is off the " + BoardSize() + " board");
                    return;
                }
                // The card stays null for ".", " " and "P", so the player's cell is part of the
                // layout but holds nothing.
                BoardCell cell{pos, nullptr};
                if (row[c] == 'P') {
                    if (playerFound) {
                        Fail(entry, "a second player's cell (\"P\")");
                        return;
                    }
                    playerFound = true;
                    layout_.playerCell = pos;
                } else if (row[c] != '.' && row[c] != ' ') {
                    const auto it = legend_.find(row[c]);
                    if (it == legend_.end()) {
                        Fail(entry, "the character is not in the legend");
                        return;
                    }
                    cell.card = it->second;
                }
                layout_.AddCell(std::move(cell));
            }
        }
        // After a failure the cells are incomplete, and a look at the starting cell would tell
        // nothing.
        if (failed() || playerFound) {
            return;
        }
        // Without a "P" the player starts where it always does, which must be free.
        const engine::Vector2 start = layout_.playerCell;
        // A start that the rows do not reach has no cell and counts as free; one that holds a card
        // is refused.
        if (!OnBoard(start)) {
            Fail("rows", "no player's cell (\"P\"), and the usual start " + ShowCell(start) +
                             " is off the " + BoardSize() + " board");
        } else if (const BoardCell* cell = layout_.CellAt(start); cell && cell->card) {
            Fail("rows", "no player's cell (\"P\"), and the usual start " + ShowCell(start) +
                             " holds " + Quoted(cell->card->id));
        }
    }

    void ReadFill(FieldReader& top) {
        std::string fill = "empty";
        // When no value is read, layout_.fill keeps its own default.
        if (!top.Optional("fill", fill)) {
            return;
        }
        if (fill == "empty") {
            layout_.fill = BoardFill::Empty;
        } else if (fill == "generate") {
            layout_.fill = BoardFill::Generate;
        } else {
            top.Fail("fill must be \"empty\" or \"generate\", not " + Quoted(fill));
        }
    }

    /// A backpack's contents: a list of [id, count], one per slot, at most `slots` of them.
    std::vector<BoardStack> ReadStacks(const nlohmann::json& list, const std::string& entry,
                                       int slots) {
        // After a problem the stacks read so far are returned, but ReadBoard then drops the whole
        // layout.
        std::vector<BoardStack> stacks;
        if (!list.is_array()) {
            Fail(entry, "must be a list of [card id, count], not " + ShowJson(list));
            return stacks;
        }
        // A negative slot count is taken as 0; cast directly it would become a huge number and let
        // a list of any length pass.
        if (list.size() > static_cast<std::size_t>(slots < 0 ? 0 : slots)) {
            Fail(entry, "has " + std::to_string(list.size()) + " entries for " +
                            std::to_string(slots) + " slots");
            return stacks;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const nlohmann::json& item = list[i];
            const std::string itemEntry = entry + "[" + std::to_string(i) + "]";
            int count = 0;
            // The order of the tests matters: the item must be known to be a list of two before
            // its parts are indexed.
            if (!item.is_array() || item.size() != 2 || !item[0].is_string() ||
                !JsonType<int>::Read(item[1], count)) {
                Fail(itemEntry, "must be [card id, count], not " + ShowJson(item));
                return stacks;
            }
            const std::string id = item[0].get<std::string>();
            CardPtr card = Catalogued(id);
            if (card == nullptr) {
                Fail(itemEntry, Quoted(id) + " is not in the catalogue");
                return stacks;
            }
            // A stackLimit of 20 lets counts 1 to 20 pass and refuses 21; a card that cannot stack
            // takes exactly 1.
            const int most = card->canStack ? card->stackLimit : 1;
            if (count < 1 || count > most) {
                Fail(itemEntry, "a slot takes from 1 to " + std::to_string(most) + " of " +
                                    Quoted(id) + ", not " + std::to_string(count));
                return stacks;
            }
            stacks.push_back({std::move(card), count});
        }
        return stacks;
    }

    /// The slot an upgrade goes into: a free one of its own kind first, else a free one
    /// that takes any card. -1 when there is none.
    int UpgradeSlotFor(UpgradeType kind, const std::vector<bool>& taken) const {
        // Slots beyond the end of the upgradeSlots list count as taking any card.
        const auto kindOf = [this](std::size_t slot) {
            return slot < rules_.upgradeSlots.size() ? rules_.upgradeSlots[slot] : UpgradeType::All;
        };
        // Two passes keep the general slots for later upgrades. With slots [All, Drill] a first
        // drill goes into slot 1, a second into slot 0, and a third gets -1.
        for (UpgradeType wanted : {kind, UpgradeType::All}) {
            for (std::size_t slot = 0; slot < taken.size(); ++slot) {
                if (!taken[slot] && kindOf(slot) == wanted) {
                    return static_cast<int>(slot);
                }
            }
        }
        return -1;
    }

    void ReadUpgrades(FieldReader& reader) {
        std::vector<std::string> ids;
        if (!reader.Optional("upgrades", ids)) {
            return;
        }
        const int slotMax = rules_.player->slotMax;
        std::vector<bool> taken(static_cast<std::size_t>(slotMax < 0 ? 0 : slotMax), false);
        // Upgrades are placed in file order, and one already placed is not moved to make room for
        // a later one.
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const std::string entry = "player.upgrades[" + std::to_string(i) + "]";
            auto upgrade = As<UpgradeCard>(Catalogued(ids[i]));
            if (upgrade == nullptr) {
                // The cast gives null both for an unknown identifier and for a card of another
                // type; the second lookup picks the fitting message.
                Fail(entry, Quoted(ids[i]) + (Catalogued(ids[i]) ? " is not an upgrade"
                                                                 : " is not in the catalogue"));
                return;
            }
            const int slot = UpgradeSlotFor(upgrade->upgradeType, taken);
            if (slot < 0) {
                Fail(entry, "no free upgrade slot takes " + Quoted(ids[i]));
                return;
            }
            taken[static_cast<std::size_t>(slot)] = true;
            layout_.player.upgrades.push_back({std::move(upgrade), slot});
        }
    }

    void ReadPlayer(const nlohmann::json& json) {
        FieldReader reader(json, fileName_ + ": player", problem_);
        BoardPlayer& player = layout_.player;
        // These start from the player's record and are replaced by the file's own limits before
        // fuel and hp are checked. With a recorded fuel limit of 10, "fuel": 15 is refused, but
        // passes if the file also sets "fuelLimit": 20.
        int fuelLimit = rules_.player->fuelLimit;
        int hpLimit = rules_.player->hpLimit;
        if (int value = 0; reader.Optional("fuelLimit", value)) {
            reader.CheckAtLeast("fuelLimit", value, 1);
            player.fuelLimit = fuelLimit = value;
        }
        if (int value = 0; reader.Optional("hpLimit", value)) {
            reader.CheckAtLeast("hpLimit", value, 1);
            player.hpLimit = hpLimit = value;
        }
        if (int value = 0; reader.Optional("fuel", value)) {
            reader.CheckRange("fuel", value, 0, fuelLimit);
            player.fuel = value;
        }
        if (int value = 0; reader.Optional("hp", value)) {
            reader.CheckRange("hp", value, 0, hpLimit);
            player.hp = value;
        }
        ReadUpgrades(reader);
        if (const nlohmann::json* backpack = reader.Take("backpack")) {
            player.backpack = ReadStacks(*backpack, "player.backpack", rules_.player->slotMax);
        }
        reader.RejectUnknown();
    }

    /// The carriage of the rows at `at`, or null after reporting why there is none.
    CardPtr CarriageAt(engine::Vector2 at, const std::string& entry) {
        if (!OnBoard(at)) {
            Fail(entry, "cell " + ShowCell(at) + " is off the " + BoardSize() + " board");
            return nullptr;
        }
        const BoardCell* cell = layout_.CellAt(at);
        // No cell means that the rows do not reach the place, a null card that they leave it
        // empty; both give the same message.
        if (cell == nullptr || cell->card == nullptr) {
            Fail(entry, "the rows put no card at " + ShowCell(at));
            return nullptr;
        }
        if (!Is<CarriageCard>(cell->card)) {
            Fail(entry, Quoted(cell->card->id) + " at " + ShowCell(at) + " is not a carriage");
            return nullptr;
        }
        return cell->card;
    }

    void ReadTrain(const nlohmann::json& list) {
        if (!list.is_array()) {
            Fail("train", "must be a list of carriages {\"at\": [x, y]}, not " + ShowJson(list));
            return;
        }
        // Each accepted member becomes the next one's neighbour, so the list forms an unbroken
        // path from the player. From [5, 5], the members [5, 6] and then [6, 6] pass, while [6, 6]
        // as the first is two steps away and is refused.
        engine::Vector2 before = layout_.playerCell;
        for (std::size_t i = 0; i < list.size() && !failed(); ++i) {
            const std::string entry = "train[" + std::to_string(i) + "]";
            FieldReader reader(list[i], fileName_ + ": " + entry, problem_);
            BoardTrainMember member;
            reader.Required("at", member.at);
            if (reader.failed()) {
                return;
            }
            // Tested before the lookups below, which turn the position into whole numbers.
            // Required has succeeded, so "at" exists and can be indexed for the message.
            if (!IsWholeCell(member.at)) {
                reader.Fail("at must be two whole numbers, not " + ShowJson(list[i]["at"]));
                return;
            }
            member.card = CarriageAt(member.at, entry);
            if (member.card == nullptr) {
                return;
            }
            // The member itself is not in the list yet, so this finds earlier ones. The player's
            // cell needs no test, as it holds no card and CarriageAt has already refused it.
            if (layout_.IsTrainCell(member.at)) {
                Fail(entry, ShowCell(member.at) + " is already in the train");
                return;
            }
            if (!Neighbours(member.at, before)) {
                Fail(entry, ShowCell(member.at) + " is not next to " + ShowCell(before) +
                                (i == 0 ? ", the player's cell" : ", the member before it"));
                return;
            }
            if (const nlohmann::json* backpack = reader.Take("backpack")) {
                const auto carriage = As<BackpackCard>(member.card);
                if (carriage == nullptr) {
                    Fail(entry, Quoted(member.card->id) + " has no backpack to fill");
                    return;
                }
                // The limit comes from this carriage's own record, not from the player's.
                member.backpack = ReadStacks(*backpack, entry + ".backpack", carriage->slotMax);
            }
            reader.RejectUnknown();
            // Copied before the member is moved into the list.
            before = member.at;
            layout_.train.push_back(std::move(member));
        }
    }

    // These three are references, so the caller's rules, file name and problem must outlive the
    // reader.
    const BoardRules& rules_;
    const std::string& fileName_;
    Problem& problem_;
    std::unordered_map<std::string, CardPtr> byId_;
    std::unordered_map<char, CardPtr> legend_;
    engine::Vector2 origin_{0.0f, 0.0f};
    BoardLayout layout_;
};

}  // namespace

LoadResult<BoardLayout> ReadBoard(const nlohmann::json& document, const std::string& fileName,
                                  const BoardRules& rules) {
    // The reader follows both pointers without testing them again.
    if (rules.catalogue == nullptr || rules.player == nullptr) {
        return LoadError{fileName + ": no catalogue to check the board against"};
    }
    Problem problem;
    BoardReader reader(rules, fileName, problem);
    reader.Read(document);
    // The caller gets either a complete layout or a message, not a partly read board.
    if (problem.found()) {
        return LoadError{problem.message()};
    }
    return reader.Take();
}

LoadResult<BoardLayout> ParseBoard(std::string_view text, const std::string& fileName,
                                   const BoardRules& rules) {
    LoadResult<nlohmann::json> document = ParseJsonText(text, fileName);
    if (!document) {
        return LoadError{document.error()};
    }
    // Here fileName serves the messages alone, since the text is already in memory.
    return ReadBoard(document.value(), fileName, rules);
}

LoadResult<BoardLayout> LoadBoard(const std::filesystem::path& file, const BoardRules& rules) {
    LoadResult<nlohmann::json> document = ReadJsonFile(file);
    if (!document) {
        return LoadError{document.error()};
    }
    // The path is used to open the file, while messages carry the name that DisplayName makes of
    // it.
    return ReadBoard(document.value(), DisplayName(file), rules);
}

}  // namespace game
