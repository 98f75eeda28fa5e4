/*
 * Turns a SaveGame into JSON text in two stages. Everything but the board's cells is gathered into
 * one ordered object and dumped on a single line, then the cells are appended by hand as a last
 * member of that object. Cards share one shape in backpacks, on the train and on the board. The
 * key names and the null entries are the file format, so changing them changes what a reader must
 * accept.
 */
#include "game/save/SaveWriter.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace game {
namespace {

using Json = nlohmann::ordered_json;

Json Cell(int x, int y) {
    return Json::array({x, y});
}

// The two optional values get a key only when they are set, so an absent countdown stays distinct
// from a countdown of 0.
Json CardJson(const SavedCard& card) {
    Json entry{{"id", card.id}, {"front", card.front}, {"hide", card.hide},
               {"on", card.on}, {"digs", card.digs},   {"stack", card.stack}};
    if (card.countdown) {
        entry["countdown"] = *card.countdown;
    }
    if (card.slotMax) {
        entry["slotMax"] = *card.slotMax;
    }
    return entry;
}

// An empty slot is written as null to keep the later ones in place: a card in the second of two
// slots gives [null,{...}].
Json Slots(const SavedSlots& slots) {
    Json list = Json::array();
    for (const auto& slot : slots) {
        list.push_back(slot ? CardJson(*slot) : Json(nullptr));
    }
    return list;
}

Json Player(const SavedPlayer& p) {
    Json upgrades = Json::array();
    for (const auto& fitted : p.upgrades) {
        upgrades.push_back(fitted ? Json(*fitted) : Json(nullptr));
    }
    const PlayerStatistics& stats = p.statistics;
    return Json{{"at", Cell(p.x, p.y)},
                {"fuel", stats.fuel},
                {"fuelLimit", stats.fuelLimit},
                {"fuelConsumption", stats.fuelConsumption},
                {"hp", stats.hp},
                {"hpLimit", stats.hpLimit},
                {"excavationDepth", stats.excavationDepth},
                {"detectionRange", stats.detectionRange},
                {"hoverHeld", p.hoverHeld},
                {"upgrades", std::move(upgrades)},
                {"backpack", Slots(p.backpack)}};
}

Json Story(const SavedStory& s) {
    const StoryFlags& f = s.flags;
    return Json{{"opened", f.openingBegun},
                {"isScening", f.isScening},
                {"isBackHome", f.isBackHome},
                {"isMakeDill", f.isMakeDill},
                {"isMakeCarriage", f.isMakeCarriage},
                {"isInGravity", f.isInGravity},
                {"isInDeathSea", f.isInDeathSea},
                {"isTheEnd", f.isTheEnd},
                {"chats", s.chats}};
}

/// A 64-bit word as 16 hex digits: JSON readers elsewhere keep only 53 bits of a number.
std::string Hex(std::uint64_t word) {
    // 16 digits and the terminating zero; 255 becomes "00000000000000ff".
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(word));
    return text;
}

Json Origin(const SavedOrigin& origin) {
    // Starts as an object, so that an origin with neither seed nor board file is written as {} and
    // not as null.
    Json entry = Json::object();
    if (origin.seed) {
        entry["seed"] = Hex(*origin.seed);
    }
    if (!origin.boardFile.empty()) {
        entry["board"] = origin.boardFile;
    }
    return entry;
}

}  // namespace

std::string WriteSave(const SaveGame& save) {
    Json train = Json::array();
    for (const SavedMember& member : save.train) {
        train.push_back(Json{{"at", Cell(member.x, member.y)},
                             {"card", CardJson(member.card)},
                             {"backpack", Slots(member.backpack)}});
    }
    Json head{{"format", "drilltrain-save"},
              {"version", save.version},
              {"origin", Origin(save.origin)},
              {"size", Cell(save.width, save.height)},
              {"rounds", save.rounds},
              {"random", Json::array({Hex(save.random[0]), Hex(save.random[1])})},
              {"story", Story(save.story)},
              {"player", Player(save.player)},
              {"train", std::move(train)}};
    // The cells last, one a line: the bulk of the file stays readable.
    std::string text = head.dump();
    // Reopens the dumped object so that the cells land inside it. The head always has members, so
    // the comma that follows is valid.
    text.pop_back();  // the closing brace
    text += ",\"cells\":[";
    for (std::size_t i = 0; i < save.cells.size(); ++i) {
        const SavedCell& cell = save.cells[i];
        Json entry = CardJson(cell.card);
        // A cell's position joins the card's own keys, after them, while a train member nests its
        // card under "card".
        entry["at"] = Cell(cell.x, cell.y);
        text += i == 0 ? "\n" : ",\n";
        text += entry.dump();
    }
    // With no cells this still closes a valid, empty array.
    text += "\n]}\n";
    return text;
}

}  // namespace game
