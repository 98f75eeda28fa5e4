/*
 * Turns the parsed card catalogue into linked records ready for the game. Five typed lists and the
 * player are read into entries, which keep each card beside its picture, its message prefix and
 * the identifiers it names. The entries are then indexed by id, references are resolved through
 * that index, and the linked cards are checked against the crafting and required-card rules; faces
 * and backs are painted last. All stages share one Problem, and the result is either the whole
 * content or a LoadError. Each stage relies on the ones before it, so their order matters.
 */
#include "game/content/CardLoader.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/content/CardArt.h"
#include "game/content/CardEntry.h"
#include "game/content/ContentLimits.h"
#include "game/content/FieldReader.h"
#include "game/content/JsonFile.h"
#include "game/content/RequiredCards.h"
#include "game/record/CraftingCard.h"
#include "game/record/UpgradeCard.h"

namespace game {
namespace {

// Picks the article by the first letter, capitals only: ObjectCard gives "an ObjectCard",
// CarriageCard gives "a CarriageCard".
std::string WithArticle(std::string_view className) {
    // The empty test must come first, as className[0] may not be read on an empty view.
    const bool vowel = !className.empty() &&
                       std::string_view("AEIOU").find(className[0]) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(className);
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Reads one list of the file into two places: the typed list the game keeps and the flat `entries`
// the later stages walk. Both get the same card in the same step, so what is linked or painted
// through an entry shows in the collection. Stops at the first broken entry; the caller learns of
// it from `problem`.
template <class T>
void ReadList(FieldReader& top, const std::string& fileName, const CardListRule& rule,
              std::vector<std::shared_ptr<T>>& records, std::vector<CardEntry>& entries,
              Problem& problem) {
    const nlohmann::json* list = top.Take(rule.listName);
    // Tested before the null check, so that an earlier failure is not reported as a missing list.
    if (top.failed()) {
        return;
    }
    if (list == nullptr) {
        top.Fail(std::string(rule.listName) + " is missing");
        return;
    }
    if (!list->is_array()) {
        top.Fail(std::string(rule.listName) + " must be a list of cards, not " + ShowJson(*list));
        return;
    }
    top.CheckCount(rule.listName, list->size(), limits::kMostCardsInAList);
    if (top.failed()) {
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::optional<CardEntry> entry = ReadCardEntry((*list)[i], fileName, rule, i, problem);
        if (!entry) {
            return;
        }
        // Must precede the move below, which leaves entry->card empty.
        records.push_back(As<T>(entry->card));
        entries.push_back(std::move(*entry));
    }
}

using EntryIndex = std::unordered_map<std::string, const CardEntry*>;

/// Indexes the catalogue by identifier; a second use of one is an error, as the
/// catalogue lookup could never reach it.
EntryIndex IndexById(const std::vector<CardEntry>& entries, Problem& problem) {
    // The index points into `entries`, so that vector must not grow, shrink or be moved while the
    // index is in use.
    EntryIndex index;
    for (const CardEntry& entry : entries) {
        // emplace keeps the first holder of an id, so on a repeat `it` leads to the earlier entry
        // and the message can name it, while `entry` is the later one.
        const auto [it, added] = index.emplace(entry.card->id, &entry);
        if (!added) {
            problem.Report(entry.where + ": id is already used by " + it->second->entryName);
            break;
        }
    }
    return index;
}

// Resolves each identifier an entry names and appends the card to the record's list, in file
// order. The loop condition ends the work at the first problem, and a call made after one adds
// nothing. A message reads like: needCards[2] "iron" is not in the catalogue.
void Link(CardEntry& entry, const EntryIndex& index, Problem& problem) {
    for (CardReference& reference : entry.references) {
        for (std::size_t i = 0; i < reference.ids.size() && !problem.found(); ++i) {
            const std::string& id = reference.ids[i];
            const std::string item = reference.field + "[" + std::to_string(i) + "] " + Quoted(id);
            const auto found = index.find(id);
            // The player is not among the indexed entries, so a list that names its id does not
            // find it here.
            if (found == index.end()) {
                problem.Report(entry.where + ": " + item + " is not in the catalogue");
            } else if (!reference.add(found->second->card)) {
                problem.Report(entry.where + ": " + item + " must be " +
                               WithArticle(reference.className) + ", not " +
                               WithArticle(found->second->className));
            }
        }
    }
}

/// A station offers only what its panel has a page for: anything else would be an empty
/// page with its confirm button still on.
void CheckCraftable(const std::vector<CardEntry>& entries, const EntryIndex& index,
                    Problem& problem) {
    for (const CardEntry& entry : entries) {
        // Null for a card that is not a station; the loop condition then skips it.
        const auto* station = dynamic_cast<const CraftingCard*>(entry.card.get());
        for (std::size_t i = 0; station != nullptr && i < station->craftableCards.size(); ++i) {
            const CardPtr& made = station->craftableCards[i];
            if (CanBeCrafted(*made)) {
                continue;
            }
            // at() finds the id because linked cards were taken from this same index. The kind is
            // added for upgrades, since the class alone would not explain the refusal: other
            // upgrades can be crafted.
            const std::string kind = WithArticle(index.at(made->id)->className) +
                                     (Is<UpgradeCard>(*made) ? " of kind All" : "");
            problem.Report(entry.where + ": craftableCards[" + std::to_string(i) + "] " +
                           Quoted(made->id) + " cannot be crafted: it is " + kind +
                           ", and a station makes only upgrades of a kind other than All, "
                           "devices and carriages");
            return;
        }
    }
}

// Finds the entry that holds this very record, compared by pointer and not by id. Null when the
// card did not come from `entries`.
const CardEntry* EntryOf(const CardPtr& card, const std::vector<CardEntry>& entries) {
    for (const CardEntry& entry : entries) {
        if (entry.card == card) {
            return &entry;
        }
    }
    return nullptr;
}

// Checks that each card the rules name is there and of the right kind; extra cards are no error.
// Stops at the first one that fails.
void CheckRequired(const CardCollection& collection, const std::vector<CardEntry>& entries,
                   const std::string& fileName, Problem& problem) {
    for (const RequiredCard& required : RequiredCards()) {
        // The record the game's own lookup would hand out, whatever matched it.
        const CardPtr card = collection.Match(required.id);
        if (card == nullptr) {
            problem.Report(fileName + ": " + Quoted(required.id) +
                           " is missing; the game needs it as " + WithArticle(required.className));
            return;
        }
        if (!required.isKind(*card)) {
            const CardEntry* entry = EntryOf(card, entries);
            // The entry is used without a null test: ReadList puts a card into the collection only
            // together with its entry. A card added to the collection another way would break
            // this.
            problem.Report(entry->where + ": the game needs " + Quoted(required.id) + " to be " +
                           WithArticle(required.className) + ", but it is " +
                           WithArticle(entry->className));
            return;
        }
    }
}

// Gives each entry's card its own face, made from its id and picture. The player is not in
// `entries`, so the caller paints it separately.
void Paint(std::vector<CardEntry>& entries, const engine::SpritePtr& back) {
    for (CardEntry& entry : entries) {
        entry.card->frontSprite = MakeCardFace(entry.card->id, entry.picture);
        entry.card->backSprite = back;  // one back for every card, clearly a back
    }
}

}  // namespace

LoadResult<CardContent> ReadCards(const nlohmann::json& document, const std::string& fileName) {
    Problem problem;
    FieldReader top(document, fileName, problem);
    CardContent content;
    CardCollection& collection = content.cardCollection;
    std::vector<CardEntry> entries;

    // The order of these calls sets the order of `entries`, and so which use of a repeated id
    // counts as the first: one used in objectCards and craftingCards is reported at the crafting
    // card.
    ReadList(top, fileName, {"objectCards", "ObjectCard", &Is<ObjectCard>}, collection.objectCards,
             entries, problem);
    ReadList(top, fileName, {"upgradeCards", "UpgradeCard", &Is<UpgradeCard>},
             collection.upgradeCards, entries, problem);
    ReadList(top, fileName, {"carriageCards", "CarriageCard", &Is<CarriageCard>},
             collection.carriageCards, entries, problem);
    ReadList(top, fileName, {"craftingCards", "CraftingCard", &Is<CraftingCard>},
             collection.craftingCards, entries, problem);
    ReadList(top, fileName, {"apparatusCards", "ApparatusCard", &Is<ApparatusCard>},
             collection.apparatusCards, entries, problem);

    std::optional<CardEntry> player;
    if (const nlohmann::json* json = top.Take("player")) {
        player = ReadPlayerEntry(*json, fileName, problem);
    } else {
        top.Fail("player is missing");
    }
    // Comes after the last Take, so that every key read above counts as known.
    top.RejectUnknown();
    // Nothing below may run on a partly read file: past this point `player` holds a value and is
    // used without a test.
    if (problem.found()) {
        return LoadError{problem.message()};
    }

    // Link only now: a recipe may name a card that comes later in the file.
    const EntryIndex index = IndexById(entries, problem);
    for (CardEntry& entry : entries) {
        Link(entry, index, problem);
    }
    Link(*player, index, problem);
    // Only complete links can be judged here, as the check reads the craftable lists that Link has
    // just filled.
    if (!problem.found()) {
        CheckCraftable(entries, index, problem);
    }
    CheckRequired(collection, entries, fileName, problem);
    if (problem.found()) {
        return LoadError{problem.message()};
    }

    // Pictures are made only once every check has passed, so a refused file costs no drawing.
    const engine::SpritePtr back = MakeCardBack();
    Paint(entries, back);
    player->card->frontSprite = MakeCardFace(player->card->id, player->picture);
    player->card->backSprite = back;
    content.player = As<PlayerCard>(player->card);
    content.hideCover = MakeHideCover();
    return content;
}

// A file that cannot be read or parsed ends here with the reader's own message; otherwise the
// checks of ReadCards decide.
LoadResult<CardContent> LoadCards(const std::filesystem::path& file) {
    LoadResult<nlohmann::json> document = ReadJsonFile(file);
    if (!document) {
        return LoadError{document.error()};
    }
    return ReadCards(document.value(), DisplayName(file));
}

}  // namespace game
