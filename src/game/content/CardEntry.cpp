/*
 * Turns one JSON object into a card record with its picture and a list of references still to be
 * linked. The id is read first, then the class picks the record to build, then the shared fields
 * and those of the record's kind are filled in and range-checked. Other cards are named by id and
 * can't be looked up yet, so each list leaves behind a callback that adds the found cards later.
 * Every reader reports into one Problem passed down by the caller, and an entry that fails at any
 * step gives nullopt, never a half-filled record.
 */
#include "game/content/CardEntry.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "game/content/ContentLimits.h"
#include "game/content/FieldReader.h"
#include "game/record/ApparatusCard.h"
#include "game/record/BackpackCard.h"
#include "game/record/CarriageCard.h"
#include "game/record/CraftingCard.h"
#include "game/record/LightFurnaceCard.h"
#include "game/record/ObjectCard.h"
#include "game/record/PlayerCard.h"
#include "game/record/UpgradeCard.h"

namespace game {
namespace {

// Ties a class name as written in JSON to the function that builds it. A plain function pointer
// lets the table below be constexpr.
struct CardClass {
    std::string_view name;
    CardPtr (*make)();
};

// Builds an empty record. A field that the JSON leaves out keeps the value it has here.
template <class T>
CardPtr Make() {
    return std::make_shared<T>();
}

// A class has to be listed here before an entry can name it. Fields of its own also need a branch
// in ReadKindFields.
constexpr std::array kClasses = {
    CardClass{"Card", &Make<Card>},
    CardClass{"ObjectCard", &Make<ObjectCard>},
    CardClass{"ApparatusCard", &Make<ApparatusCard>},
    CardClass{"UpgradeCard", &Make<UpgradeCard>},
    CardClass{"CarriageCard", &Make<CarriageCard>},
    CardClass{"BackpackCard", &Make<BackpackCard>},
    CardClass{"PlayerCard", &Make<PlayerCard>},
    CardClass{"CraftingCard", &Make<CraftingCard>},
    CardClass{"LightFurnaceCard", &Make<LightFurnaceCard>},
};

// The name must match exactly, including case. An unknown name gives null, which ReadEntry
// reports.
CardPtr MakeCard(std::string_view className) {
    for (const CardClass& cardClass : kClasses) {
        if (cardClass.name == className) {
            return cardClass.make();
        }
    }
    return nullptr;
}

// The error text in ReadPicture repeats these names, so change both together. The size must also
// match: spare places would hold empty names, and an empty motif would then be accepted.
constexpr std::array<std::string_view, 14> kMotifs = {
    "rock",     "ore",        "light", "air",  "device",  "drill",   "engine",
    "detector", "attachment", "cargo", "fuel", "furnace", "station", "player",
};

PictureStyle ReadPicture(const nlohmann::json& json, const std::string& where, Problem& problem) {
    PictureStyle picture;
    FieldReader reader(json, where + ": picture", problem);
    // The list is searched only once the field has been read, so a missing motif isn't also
    // reported as an unknown one.
    if (reader.Required("motif", picture.motif) &&
        std::find(kMotifs.begin(), kMotifs.end(), picture.motif) == kMotifs.end()) {
        reader.Fail("motif " + ShowText(picture.motif) +
                    " is not one of rock, ore, light, air, device, drill, engine, detector, "
                    "attachment, cargo, fuel, furnace, station, player");
    }
    reader.Optional("base", picture.base);
    reader.Optional("accent", picture.accent);
    reader.Optional("pattern", picture.pattern);
    // The limits hold for defaults too, since the check runs whether or not the field is given. 0
    // to 5 covers the six variants that the drill tells apart.
    reader.CheckRange("pattern", picture.pattern, 0, 5);
    reader.Optional("glow", picture.glow);
    reader.CheckRange("glow", picture.glow, 0, 4);
    reader.Optional("dots", picture.dots);
    // Eight is also the most that PaintRangeDots draws, so a count accepted here isn't cut short
    // on the card.
    reader.CheckRange("dots", picture.dots, 0, 8);
    // Comes after all the reads above: the reader gets no separate list of valid names, just the
    // fields it is asked for.
    reader.RejectUnknown();
    return picture;
}

/// Reads a list of identifiers now; the records are linked once every entry is known.
/// Gives how many identifiers the list names.
template <class T>
std::size_t ReadReferences(FieldReader& reader, CardEntry& entry, std::string_view field,
                           std::vector<std::shared_ptr<T>>& list, std::string_view className) {
    // The callback made below keeps a reference to the caller's list, so it must not be called
    // once the record holding that list is gone.
    CardReference reference;
    if (!reader.Optional(field, reference.ids)) {
        return 0;
    }
    // Kept in a variable because the ids are moved away before the function returns.
    const std::size_t count = reference.ids.size();
    reader.CheckCount(field, count, limits::kMostReferences);
    for (std::size_t i = 0; i < count; ++i) {
        reader.CheckText(std::string(field) + "[" + std::to_string(i) + "]", reference.ids[i],
                         limits::kLongestId);
    }
    // After a failure no reference is queued and the count is 0. Callers that compare the count
    // must allow for that.
    if (reader.failed()) {
        return 0;
    }
    reference.field = std::string(field);
    reference.className = className;
    // The list lives in the record that `entry.card` owns, so it stays where it is.
    reference.add = [&list](const CardPtr& card) {
        // A found card of the wrong class gives null here. The callback then returns false and
        // adds nothing, for instance when "upgrades" names a card that isn't an UpgradeCard.
        auto typed = As<T>(card);
        if (typed == nullptr) {
            return false;
        }
        list.push_back(std::move(typed));
        return true;
    };
    entry.references.push_back(std::move(reference));
    return count;
}

// Fills the fields shared by all cards. The record must already exist, as entry.card is used
// without a check.
void ReadCardFields(FieldReader& reader, CardEntry& entry, Problem& problem) {
    Card& card = *entry.card;
    reader.RequiredText("cardName", card.cardName, limits::kLongestName);
    reader.OptionalText("nameEn", card.nameEn, limits::kLongestName);
    reader.OptionalText("description", card.description, limits::kLongestDescription);
    reader.OptionalText("descriptionEn", card.descriptionEn, limits::kLongestDescription);
    reader.Optional("status", card.status);
    reader.Optional("canStack", card.canStack);
    reader.Optional("stackLimit", card.stackLimit);
    reader.CheckRange("stackLimit", card.stackLimit, 1, limits::kMostStack);
    reader.Optional("stackCount", card.stackCount);
    // The limit is read first because it is the upper bound here: with a stackLimit of 5, a
    // stackCount of 6 is refused.
    reader.CheckRange("stackCount", card.stackCount, 1, card.stackLimit);
    reader.Optional("isHide", card.isHide);
    reader.Optional("excavationCount", card.excavationCount);
    reader.CheckRange("excavationCount", card.excavationCount, 0, limits::kMostExcavationCount);
    reader.Optional("producedFuelQuantity", card.producedFuelQuantity);
    reader.CheckRange("producedFuelQuantity", card.producedFuelQuantity, 0,
                      limits::kMostFuelPerCard);
    reader.Optional("frontGravity", card.frontGravity);
    reader.Optional("backGravity", card.backGravity);

    const std::size_t materials =
        ReadReferences(reader, entry, "needCards", card.needCards, "Card");
    reader.Optional("needNumber", card.needNumber);
    // The two lists run side by side: needCards ["a", "b"] with needNumber [3, 1] means three of a
    // and one of b. After an earlier failure the count may be 0 for a list that does have entries,
    // so the comparison is skipped to avoid a misleading message.
    if (!reader.failed() && card.needNumber.size() != materials) {
        reader.Fail("needNumber has " + std::to_string(card.needNumber.size()) +
                    " entries but needCards has " + std::to_string(materials));
    }
    for (std::size_t i = 0; i < card.needNumber.size(); ++i) {
        reader.CheckRange("needNumber[" + std::to_string(i) + "]", card.needNumber[i], 1,
                          limits::kMostNeeded);
    }

    // The picture is optional. Without one, entry.picture stays as it was created.
    if (const nlohmann::json* picture = reader.Take("picture")) {
        entry.picture = ReadPicture(*picture, reader.where(), problem);
    }
}

// The tests are separate and not an else chain, so a record that is several of these types at once
// gets the fields of each, in this order.
void ReadKindFields(FieldReader& reader, CardEntry& entry) {
    Card& card = *entry.card;
    if (auto* object = dynamic_cast<ObjectCard*>(&card)) {
        reader.Optional("requiredExcavation", object->requiredExcavation);
        reader.CheckRange("requiredExcavation", object->requiredExcavation, 0,
                          limits::kMostExcavation);
    }
    if (auto* apparatus = dynamic_cast<ApparatusCard*>(&card)) {
        reader.Optional("countdown", apparatus->countdown);
        reader.CheckRange("countdown", apparatus->countdown, 0, limits::kMostCountdown);
        reader.Optional("range", apparatus->range);
        reader.CheckRange("range", apparatus->range, 0, limits::kMostBlastRange);
    }
    if (auto* upgrade = dynamic_cast<UpgradeCard*>(&card)) {
        reader.Optional("upgradeType", upgrade->upgradeType);
    }
    if (auto* carriage = dynamic_cast<CarriageCard*>(&card)) {
        reader.Optional("slotMax", carriage->slotMax);
        // A slotMax below 1 is refused here, before it is cast to an unsigned type, where -1 would
        // become a huge limit.
        reader.CheckRange("slotMax", carriage->slotMax, 1, limits::kMostSlots);
        const std::size_t fitted =
            ReadReferences(reader, entry, "upgrades", carriage->upgrades, "UpgradeCard");
        // The number of ids is checked against the slots at once, without waiting for the upgrades
        // themselves to be linked.
        reader.CheckCount("upgrades", fitted, static_cast<std::size_t>(carriage->slotMax));
        reader.Optional("canUpgrade", carriage->canUpgrade);
    }
    if (auto* backpack = dynamic_cast<BackpackCard*>(&card)) {
        const std::size_t held = ReadReferences(reader, entry, "cards", backpack->cards, "Card");
        // This branch doesn't read slotMax itself. The limit is whatever the record holds by now,
        // so the branch has to stay below the one that reads it.
        reader.CheckCount("cards", held, static_cast<std::size_t>(backpack->slotMax));
    }
    if (auto* crafting = dynamic_cast<CraftingCard*>(&card)) {
        ReadReferences(reader, entry, "craftableCards", crafting->craftableCards, "Card");
    }
    if (auto* furnace = dynamic_cast<LightFurnaceCard*>(&card)) {
        ReadReferences(reader, entry, "usableLight", furnace->usableLight, "Card");
        ReadReferences(reader, entry, "processableLight", furnace->processableLight, "Card");
        reader.Optional("processableTime", furnace->processableTime);
        reader.CheckCount("processableTime", furnace->processableTime.size(),
                          limits::kMostReferences);
        for (std::size_t i = 0; i < furnace->processableTime.size(); ++i) {
            reader.CheckRange("processableTime[" + std::to_string(i) + "]",
                              furnace->processableTime[i], 0.0f, limits::kLongestProcess);
        }
        reader.Optional("processTime", furnace->processTime);
        // This one may be negative, down to minus the longest process, unlike the times in the
        // list above.
        reader.CheckRange("processTime", furnace->processTime, -limits::kLongestProcess,
                          limits::kLongestProcess);
    }
    if (auto* player = dynamic_cast<PlayerCard*>(&card)) {
        reader.Optional("excavationDepth", player->excavationDepth);
        reader.CheckRange("excavationDepth", player->excavationDepth, 0, limits::kMostExcavation);
        reader.Optional("fuelLimit", player->fuelLimit);
        reader.CheckRange("fuelLimit", player->fuelLimit, 1, limits::kMostFuel);
        reader.Optional("fuelConsumption", player->fuelConsumption);
        reader.CheckRange("fuelConsumption", player->fuelConsumption, 0, limits::kMostFuel);
        reader.Optional("fuel", player->fuel);
        // The limit comes first, since the fuel at the start may not exceed it. The same goes for
        // hpLimit and hp below.
        reader.CheckRange("fuel", player->fuel, 0, player->fuelLimit);
        ReadReferences(reader, entry, "carriages", player->carriages, "CarriageCard");
        reader.Optional("detectionRange", player->detectionRange);
        reader.CheckRange("detectionRange", player->detectionRange, 0, limits::kMostDetectionRange);
        reader.Optional("hpLimit", player->hpLimit);
        reader.CheckRange("hpLimit", player->hpLimit, 1, limits::kMostHp);
        reader.Optional("hp", player->hp);
        // A player that starts with none would die before the first step.
        reader.CheckRange("hp", player->hp, 1, player->hpLimit);
    }
}

std::optional<CardEntry> ReadEntry(const nlohmann::json& json, std::string entryName,
                                   const std::string& fileName, const CardListRule& list,
                                   Problem& problem) {
    FieldReader reader(json, fileName + ": " + entryName, problem);
    // The id is read before anything else so that later messages can name the card. Without one
    // the entry is given up at once.
    std::string id;
    reader.RequiredText("id", id, limits::kLongestId);
    if (reader.failed()) {
        return std::nullopt;
    }

    CardEntry entry;
    entry.entryName = std::move(entryName);
    // Gives a place such as: cards.json: cards[3] "coal". It uses entry.entryName because the
    // parameter was moved from on the line before.
    entry.where = fileName + ": " + entry.entryName + " \"" + id + "\"";
    reader.Rename(entry.where);

    // The list's default class stands unless the entry names its own.
    entry.className = std::string(list.defaultClass);
    reader.Optional("class", entry.className);
    entry.card = MakeCard(entry.className);
    // The null case has to come first: the next branch dereferences the card, and it gets there
    // without a failure only if the card exists.
    if (!reader.failed() && entry.card == nullptr) {
        reader.Fail("class " + ShowText(entry.className) + " is not a card class");
    } else if (!reader.failed() && !list.belongs(*entry.card)) {
        reader.Fail("class " + entry.className + " does not belong in " +
                    std::string(list.listName) + ", which holds " + std::string(list.defaultClass) +
                    " records");
    }
    // Must stay ahead of the next lines, which use the card without checking it.
    if (reader.failed()) {
        return std::nullopt;
    }
    entry.card->id = id;
    ReadCardFields(reader, entry, problem);
    ReadKindFields(reader, entry);
    // Has to follow both field readers, or the fields of the card's own kind would count as
    // unknown.
    reader.RejectUnknown();
    if (reader.failed()) {
        return std::nullopt;
    }
    // Moving the entry out doesn't disturb the queued callbacks. They refer to lists inside the
    // record, which stays at its place on the heap while the entry's pointer changes hands.
    return entry;
}

}  // namespace

// Names the entry by its list and position, counted from the index given: list "cards" and index 3
// make "cards[3]".
std::optional<CardEntry> ReadCardEntry(const nlohmann::json& entry, const std::string& fileName,
                                       const CardListRule& list, std::size_t index,
                                       Problem& problem) {
    return ReadEntry(entry, std::string(list.listName) + "[" + std::to_string(index) + "]",
                     fileName, list, problem);
}

std::optional<CardEntry> ReadPlayerEntry(const nlohmann::json& entry, const std::string& fileName,
                                         Problem& problem) {
    // The player isn't in a list, so it gets a rule of its own. An entry may still give a class,
    // but one that fails the PlayerCard test is refused.
    static constexpr CardListRule kPlayer{"player", "PlayerCard", &Is<PlayerCard>};
    return ReadEntry(entry, "player", fileName, kPlayer, problem);
}

}  // namespace game
