// The card catalogue loader on arbitrary bytes: it refuses with one short line or gives
// records within the ranges the rules rely on.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "game/content/CardLoader.h"
#include "game/content/ContentLimits.h"
#include "game/content/JsonFile.h"
#include "game/content/TextCheck.h"

namespace {

using namespace game;

// Takes the base type so that one set of checks serves every list in the catalogue and the
// player's card as well.
void CheckCard(const Card& card) {
    fuzz::Require(TextProblem(card.id, limits::kLongestId).empty(), "ids are fit to show");
    fuzz::Require(TextProblem(card.cardName, limits::kLongestName).empty(),
                  "names are fit to show");
    // The limit is bounded first, because the next check measures the count against it. A card
    // with limit 5 may hold a count of 1 to 5.
    fuzz::Require(card.stackLimit >= 1 && card.stackLimit <= limits::kMostStack,
                  "stack limits are bounded");
    fuzz::Require(card.stackCount >= 1 && card.stackCount <= card.stackLimit,
                  "stacks are within their limit");
    // The two lists are parallel, one number for each needed card, so a difference in length would
    // leave an entry without its partner.
    fuzz::Require(card.needCards.size() == card.needNumber.size(), "recipes pair up");
    // The pointer form of dynamic_cast gives null for a card of another kind, which then skips the
    // slot check instead of failing it.
    if (const auto* carriage = dynamic_cast<const CarriageCard*>(&card)) {
        fuzz::Require(carriage->slotMax >= 1 && carriage->slotMax <= limits::kMostSlots,
                      "slots are bounded");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Reading goes in two stages, each of which may refuse: first the bytes must parse as JSON,
    // then the parsed document must make valid cards. The second is allowed a longer message.
    const auto document = ParseJsonText(text, "cards.json");
    if (!document) {
        fuzz::RequireOneShortLine(document.error(), 300);
        return 0;
    }
    const auto content = ReadCards(document.value(), "cards.json");
    if (!content) {
        fuzz::RequireOneShortLine(content.error(), 600);
        return 0;
    }
    const CardCollection& cards = content.value().cardCollection;
    // A generic lambda, so it accepts each list whatever pointer type its elements have.
    const auto checkAll = [](const auto& list) {
        for (const auto& card : list) {
            CheckCard(*card);
        }
    };
    checkAll(cards.objectCards);
    checkAll(cards.upgradeCards);
    checkAll(cards.carriageCards);
    checkAll(cards.craftingCards);
    checkAll(cards.apparatusCards);
    const PlayerCard& player = *content.value().player;
    CheckCard(player);
    // An empty tank is allowed but zero hit points are not: with both limits at 10, fuel may be 0
    // to 10 and hp 1 to 10.
    fuzz::Require(player.fuelLimit >= 1 && player.fuel >= 0 && player.fuel <= player.fuelLimit,
                  "fuel is within its limit");
    fuzz::Require(player.hpLimit >= 1 && player.hp >= 1 && player.hp <= player.hpLimit,
                  "hit points are within their limit");
    return 0;
}
