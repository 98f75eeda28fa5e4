/*
 * Turns the text of a save into a SaveGame, or into an error that names the place at fault; a
 * caller gets a whole checked save or none. ReadSave parses the JSON and hands it to SaveParser,
 * which reads the head first and then the player, the train and the cells. The field readers share
 * one Problem, which the later steps and loops look at before going on. The three placing steps
 * also share a map of taken cells, so no two things can stand in the same cell.
 */
#include "game/save/SaveReader.h"

#include <utility>
#include <vector>

#include "game/content/ContentLimits.h"
#include "game/content/FieldReader.h"
#include "game/content/JsonFile.h"
#include "game/record/ApparatusCard.h"
#include "game/record/BackpackCard.h"
#include "game/record/CardCollection.h"
#include "game/record/CarriageCard.h"
#include "game/record/Chat.h"
#include "game/record/UpgradeCard.h"

namespace game {
namespace {

using nlohmann::json;

class SaveParser {
public:
    SaveParser(const SaveRules& rules, std::string name) : rules_(rules), name_(std::move(name)) {}

    // Works in two stages, because the cell map needs a size that has passed its check. A problem
    // in the head ends the reading before any cell is looked at; one found later discards the
    // partly filled save.
    LoadResult<SaveGame> Parse(const json& document) {
        SaveGame save;
        FieldReader top(document, name_, problem_);
        ReadHead(top, save);
        if (problem_.found()) {
            return LoadError{problem_.message()};
        }
        // ReadHead has refused any size but the one in the rules, so the file cannot choose how
        // much is allocated here.
        taken_.assign(static_cast<std::size_t>(save.width) * static_cast<std::size_t>(save.height),
                      false);
        // These three mark cells in taken_ as they go, so a clash is reported at the later one: a
        // train member on the player's cell is the one refused.
        ReadPlayer(top.Take("player"), save.player);
        ReadTrain(top.Take("train"), save.train);
        ReadCells(top.Take("cells"), save.cells);
        // Has to follow every Take above, so that the fields read so far count as known and only
        // the rest are refused.
        top.RejectUnknown();
        if (problem_.found()) {
            return LoadError{problem_.message()};
        }
        return save;
    }

private:
    std::string Where(const std::string& entry) const { return name_ + ": " + entry; }

    void ReadHead(FieldReader& top, SaveGame& save) {
        std::string format;
        top.Required("format", format);
        if (!top.failed() && format != "drilltrain-save") {
            top.Fail("format must be \"drilltrain-save\", not " + ShowText(format));
        }
        top.Required("version", save.version);
        // A later version gets its own message, since the player can act on it; the range check
        // below adds the lower bound of 1.
        if (!top.failed() && save.version > kSaveVersion) {
            top.Fail("version " + std::to_string(save.version) +
                     " is from a newer game (this one reads up to " + std::to_string(kSaveVersion) +
                     ")");
        }
        top.CheckRange("version", save.version, 1, kSaveVersion);
        ReadOrigin(top.Take("origin"), save.origin);
        std::vector<int> size;
        top.Required("size", size);
        // The length is tested first, so size[0] and size[1] are read only from a list of exactly
        // two numbers.
        if (!top.failed() &&
            (size.size() != 2 || size[0] != rules_.width || size[1] != rules_.height)) {
            top.Fail("size must be the board's [" + std::to_string(rules_.width) + ", " +
                     std::to_string(rules_.height) + "]");
        }
        if (size.size() == 2) {
            save.width = size[0];
            save.height = size[1];
        }
        // Read and checked as an int, then widened to the long that SaveGame keeps.
        int rounds = 0;
        top.Required("rounds", rounds);
        top.CheckAtLeast("rounds", rounds, 0);
        save.rounds = rounds;
        ReadRandom(top, save.random);
        ReadStory(top.Take("story"), save.story);
    }

    // The origin is only for information, so a save without one is accepted and keeps the
    // defaults: no seed and an empty board name.
    void ReadOrigin(const json* value, SavedOrigin& origin) {
        if (value == nullptr) {
            return;
        }
        FieldReader reader(*value, Where("origin"), problem_);
        std::string seed;
        if (reader.Optional("seed", seed)) {
            std::uint64_t word = 0;
            if (!ReadHex(seed, word)) {
                reader.Fail("seed must be 16 hex digits, not " + ShowText(seed));
            }
            origin.seed = word;
        }
        reader.OptionalText("board", origin.boardFile, limits::kLongestLink);
        reader.RejectUnknown();
    }

    // Reads exactly 16 lower-case hex digits, highest first; capitals, signs and prefixes are
    // refused. Each digit shifts the word up by four bits, so 16 of them fill the 64 bits with
    // nothing lost. For example, fourteen zeros followed by "1f" give 1 * 16 + 15 = 31. On a false
    // return the word may hold part of the number.
    static bool ReadHex(const std::string& text, std::uint64_t& word) {
        if (text.size() != 16) {
            return false;
        }
        word = 0;
        for (const char c : text) {
            int digit = -1;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            }
            if (digit < 0) {
                return false;
            }
            word = (word << 4) | static_cast<std::uint64_t>(digit);
        }
        return true;
    }

    void ReadRandom(FieldReader& top, engine::Random::State& state) {
        std::vector<std::string> words;
        top.Required("random", words);
        if (top.failed()) {
            return;
        }
        // The count is checked before either word is touched, since words[0] and words[1] need not
        // exist in a shorter list.
        if (words.size() != 2 || !ReadHex(words[0], state[0]) || !ReadHex(words[1], state[1])) {
            top.Fail("random must be two words of 16 hex digits");
        } else if (state[0] == 0 && state[1] == 0) {
            top.Fail("random must not be all zeros");
        }
    }

    // Unlike the origin, the story must be there, and so must each of its flags; a flag left out
    // is a problem rather than a silent false.
    void ReadStory(const json* value, SavedStory& story) {
        if (value == nullptr) {
            problem_.Report(Where("story is missing"));
            return;
        }
        FieldReader reader(*value, Where("story"), problem_);
        StoryFlags& flags = story.flags;
        reader.Required("opened", flags.openingBegun);
        reader.Required("isScening", flags.isScening);
        reader.Required("isBackHome", flags.isBackHome);
        reader.Required("isMakeDill", flags.isMakeDill);
        reader.Required("isMakeCarriage", flags.isMakeCarriage);
        reader.Required("isInGravity", flags.isInGravity);
        reader.Required("isInDeathSea", flags.isInDeathSea);
        reader.Required("isTheEnd", flags.isTheEnd);
        // A save written before the story kept its chats has none.
        if (reader.Optional("chats", story.chats)) {
            CheckChats(reader, story.chats);
        }
        reader.RejectUnknown();
    }

    // Checks the number of chats, then each id's text, and stops at the first failure. Without a
    // chat list in the rules the ids are not compared with the game's chats, whereas a missing
    // catalogue makes ReadCard refuse every card.
    void CheckChats(FieldReader& reader, const std::vector<std::string>& chats) {
        reader.CheckCount("chats", chats.size(), limits::kMostChats);
        for (std::size_t i = 0; i < chats.size() && !reader.failed(); ++i) {
            const std::string what = "chats[" + std::to_string(i) + "]";
            reader.CheckText(what, chats[i], limits::kLongestId);
            if (!reader.failed() && rules_.chats != nullptr && !IsChat(chats[i])) {
                reader.Fail(what + " " + ShowText(chats[i]) + " is no chat of the game");
            }
        }
    }

    bool IsChat(const std::string& id) const {
        for (const Chat& chat : *rules_.chats) {
            if (chat.chatID == id) {
                return true;
            }
        }
        return false;
    }

    /// Reads "at" as a cell of the board that nothing else has taken, and takes it.
    void ReadCell(FieldReader& reader, int& x, int& y) {
        std::vector<int> at;
        reader.Required("at", at);
        if (reader.failed()) {
            return;
        }
        if (at.size() != 2 || at[0] < 0 || at[1] < 0 || at[0] >= rules_.width ||
            at[1] >= rules_.height) {
            reader.Fail("at must be a cell [x, y] of the board");
            return;
        }
        x = at[0];
        y = at[1];
        // Cells are numbered row by row: on a board 10 wide, [3, 2] is 2 * 10 + 3 = 23. The index
        // stays inside taken_ because x and y were checked against the rules' size, and the head
        // lets through only a save of that same size.
        const std::size_t index =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(rules_.width) +
            static_cast<std::size_t>(x);
        if (taken_[index]) {
            reader.Fail("at [" + std::to_string(x) + ", " + std::to_string(y) + "] is taken twice");
            return;
        }
        taken_[index] = true;
    }

    /// The card fields of `reader`'s object; the record it names, or null after a problem.
    CardPtr ReadCard(FieldReader& reader, SavedCard& card) {
        reader.RequiredText("id", card.id, limits::kLongestId);
        if (reader.failed()) {
            return nullptr;
        }
        CardPtr record = rules_.catalogue != nullptr ? rules_.catalogue->Match(card.id) : nullptr;
        // The record found must carry the very id asked for, so a match under a different id is
        // refused too.
        if (record == nullptr || record->id != card.id) {
            reader.Fail("id " + ShowText(card.id) + " is no card of the game");
            return nullptr;
        }
        // From here on the reader's name includes the card's id, so a message about a field says
        // which card it belongs to.
        reader.Rename(reader.where() + " " + ShowText(card.id));
        reader.Required("front", card.front);
        reader.Required("hide", card.hide);
        reader.Required("on", card.on);
        reader.Required("digs", card.digs);
        // Negative counts are accepted as well, down to the same distance below zero.
        reader.CheckRange("digs", card.digs, -limits::kMostExcavationCount,
                          limits::kMostExcavationCount);
        reader.Required("stack", card.stack);
        reader.CheckRange("stack", card.stack, 1, limits::kMostStack);
        // Shared by the two optional fields below; each uses it only when its own key was present.
        // A field left out stays unset in the card, and MakeRecord then keeps the catalogue's
        // value.
        int value = 0;
        if (reader.Optional("countdown", value)) {
            if (!Is<ApparatusCard>(record)) {
                reader.Fail("countdown is only for a device");
            }
            reader.CheckRange("countdown", value, -limits::kMostCountdown, limits::kMostCountdown);
            card.countdown = value;
        }
        if (reader.Optional("slotMax", value)) {
            if (!Is<CarriageCard>(record)) {
                reader.Fail("slotMax is only for a carriage");
            }
            reader.CheckRange("slotMax", value, 1, limits::kMostSlots);
            card.slotMax = value;
        }
        return reader.failed() ? nullptr : record;
    }

    // Reads a panel's slots in order. A missing list leaves the slots empty, and a list shorter
    // than `most` is accepted; a longer one is refused before any entry is read.
    void ReadSlots(const json* value, const std::string& where, int most, SavedSlots& slots) {
        if (value == nullptr) {
            return;
        }
        if (!value->is_array()) {
            problem_.Report(Where(where + " must be a list of slots"));
            return;
        }
        if (value->size() > static_cast<std::size_t>(most)) {
            problem_.Report(Where(where + " must hold at most " + std::to_string(most) +
                                  " slots, not " + std::to_string(value->size())));
            return;
        }
        for (std::size_t i = 0; i < value->size() && !problem_.found(); ++i) {
            const json& entry = (*value)[i];
            if (entry.is_null()) {
                // An empty slot still takes its place in the list, because cards are put back by
                // index: [null, card] fills the second slot, not the first.
                slots.emplace_back();
                continue;
            }
            FieldReader reader(entry, Where(where + "[" + std::to_string(i) + "]"), problem_);
            SavedCard card;
            // The returned record is not needed here; a bad card is noted in problem_, which ends
            // the loop.
            ReadCard(reader, card);
            reader.RejectUnknown();
            slots.emplace_back(std::move(card));
        }
    }

    void ReadPlayer(const json* value, SavedPlayer& player) {
        if (problem_.found()) {
            return;
        }
        if (value == nullptr) {
            problem_.Report(Where("player is missing"));
            return;
        }
        FieldReader reader(*value, Where("player"), problem_);
        ReadCell(reader, player.x, player.y);
        // For the statistics that run from zero up to a limit. fuelConsumption is read apart from
        // them because it may be negative.
        const auto number = [&reader](const char* key, int& out, int most) {
            reader.Required(key, out);
            reader.CheckRange(key, out, 0, most);
        };
        PlayerStatistics& stats = player.statistics;
        number("fuel", stats.fuel, limits::kMostFuel);
        number("fuelLimit", stats.fuelLimit, limits::kMostFuel);
        reader.Required("fuelConsumption", stats.fuelConsumption);
        reader.CheckRange("fuelConsumption", stats.fuelConsumption, -limits::kMostFuel,
                          limits::kMostFuel);
        number("hp", stats.hp, limits::kMostHp);
        number("hpLimit", stats.hpLimit, limits::kMostHp);
        number("excavationDepth", stats.excavationDepth, limits::kMostExcavation);
        number("detectionRange", stats.detectionRange, limits::kMostDetectionRange);
        reader.Required("hoverHeld", player.hoverHeld);
        ReadUpgrades(reader, player.upgrades);
        if (!reader.failed()) {
            // The slot count comes from the rules, as the player's entry names no card that could
            // give one.
            ReadSlots(reader.Take("backpack"), "player.backpack", rules_.playerSlots,
                      player.backpack);
        }
        reader.RejectUnknown();
    }

    void ReadUpgrades(FieldReader& reader, std::vector<std::optional<std::string>>& upgrades) {
        const json* list = reader.Take("upgrades");
        if (reader.failed()) {
            return;
        }
        // The list must match the panel's slot count exactly, with null for an empty slot, since
        // an upgrade's place in the list is its slot in the panel.
        if (list == nullptr || !list->is_array() || list->size() != rules_.upgradeSlots) {
            reader.Fail("upgrades must list the " + std::to_string(rules_.upgradeSlots) +
                        " upgrade slots, each an identifier or null");
            return;
        }
        for (const json& entry : *list) {
            if (entry.is_null()) {
                upgrades.emplace_back();
                continue;
            }
            // Asking the JSON library for a string from another kind of value throws, so anything
            // else becomes an empty id, finds no record and is refused below.
            const std::string id = entry.is_string() ? entry.get<std::string>() : std::string();
            const CardPtr record =
                rules_.catalogue != nullptr && !id.empty() ? rules_.catalogue->Match(id) : nullptr;
            // The type test stands first so that a null record is turned away before its id is
            // read.
            if (!Is<UpgradeCard>(record) || record->id != id) {
                reader.Fail("upgrades: " + ShowJson(entry) + " is no upgrade of the game");
                return;
            }
            upgrades.emplace_back(id);
        }
    }

    // Keeps the file's order, which is the order in which the carriages are joined to the player
    // again on restore. Each member has its own cell, a nested card object and, for a carriage
    // with a store, a backpack.
    void ReadTrain(const json* value, std::vector<SavedMember>& train) {
        if (problem_.found()) {
            return;
        }
        if (value == nullptr || !value->is_array()) {
            problem_.Report(Where("train must be a list of carriages"));
            return;
        }
        if (value->size() > limits::kMostCardsInAList) {
            problem_.Report(
                Where("train is longer than " + std::to_string(limits::kMostCardsInAList)));
            return;
        }
        for (std::size_t i = 0; i < value->size() && !problem_.found(); ++i) {
            const std::string where = "train[" + std::to_string(i) + "]";
            FieldReader reader((*value)[i], Where(where), problem_);
            SavedMember member;
            ReadCell(reader, member.x, member.y);
            const json* card = reader.Take("card");
            if (reader.failed()) {
                return;
            }
            if (card == nullptr) {
                reader.Fail("card is missing");
                return;
            }
            FieldReader cardReader(*card, Where(where + ".card"), problem_);
            const CardPtr record = ReadCard(cardReader, member.card);
            cardReader.RejectUnknown();
            const auto carriage = As<CarriageCard>(record);
            // ReadCard gives null after a problem of its own, so this speaks up only for a valid
            // card of the wrong kind.
            if (record != nullptr && carriage == nullptr) {
                cardReader.Fail("is no carriage");
            }
            if (carriage != nullptr) {
                // The saved slot count goes before the catalogue's: with 6 saved and 4 in the
                // catalogue, up to 6 backpack slots are accepted.
                const int slots = member.card.slotMax.value_or(carriage->slotMax);
                const json* store = reader.Take("backpack");
                // An empty list is allowed for any carriage, so one without a store may have the
                // field written or left out.
                if (store != nullptr && !store->empty() && !Is<BackpackCard>(record)) {
                    reader.Fail("backpack is only for a carriage with a store");
                }
                ReadSlots(store, where + ".backpack", slots, member.backpack);
            }
            reader.RejectUnknown();
            train.push_back(std::move(member));
        }
    }

    void ReadCells(const json* value, std::vector<SavedCell>& cells) {
        if (problem_.found()) {
            return;
        }
        if (value == nullptr || !value->is_array()) {
            problem_.Report(Where("cells must be a list of cards"));
            return;
        }
        // Each card takes a cell of its own, so a longer list can never be valid. Testing this
        // first also bounds the reserve below by the board's size.
        if (value->size() > taken_.size()) {
            problem_.Report(Where("cells holds more cards than the board has cells"));
            return;
        }
        cells.reserve(value->size());
        for (std::size_t i = 0; i < value->size() && !problem_.found(); ++i) {
            FieldReader reader((*value)[i], Where("cells[" + std::to_string(i) + "]"), problem_);
            SavedCell cell;
            // Here "at" and the card's fields lie in the same object, unlike in the train, so one
            // reader takes both and unknown fields are refused only after the two calls.
            ReadCell(reader, cell.x, cell.y);
            ReadCard(reader, cell.card);
            reader.RejectUnknown();
            cells.push_back(std::move(cell));
        }
    }

    // Held by reference, so the rules must outlive the parser; ReadSave keeps to this by using the
    // parser only within its own call.
    const SaveRules& rules_;
    std::string name_;
    Problem problem_;
    // One flag for each cell, row by row; empty until the head has been read, so ReadCell must not
    // run before that.
    std::vector<bool> taken_;
};

}  // namespace

// Text that is not valid JSON is reported under the same name as a bad value. The parser serves
// one document only, since its problem and its taken cells are not cleared for another.
LoadResult<SaveGame> ReadSave(std::string_view text, const SaveRules& rules,
                              const std::string& name) {
    auto document = ParseJsonText(text, name);
    if (!document) {
        return LoadError{document.error()};
    }
    return SaveParser(rules, name).Parse(document.value());
}

}  // namespace game
