/*
 * Finds records by id or name across five typed lists and can join those lists into one. Find adds
 * only the log line for a miss to what Match does. Match and All go through the lists in the same
 * order, which decides who wins when records share an id or name.
 */
#include "game/record/CardCollection.h"

#include <string>

#include "engine/core/Log.h"

namespace game {
namespace {

template <class T>
void Append(std::vector<CardPtr>& all, const std::vector<std::shared_ptr<T>>& list) {
    // The records are shared, not copied, and null entries are carried over.
    all.insert(all.end(), list.begin(), list.end());
}

template <class T>
CardPtr FirstMatch(const std::vector<std::shared_ptr<T>>& list, std::string_view idOrName) {
    for (const auto& card : list) {
        // Both fields are tested per card, so an earlier card matching by name beats a later one
        // matching by id.
        if (card != nullptr && (card->id == idOrName || card->cardName == idOrName)) {
            return card;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<CardPtr> CardCollection::All() const {
    std::vector<CardPtr> all;
    // Reserves room for all five lists at once, so that the appends do not reallocate.
    all.reserve(objectCards.size() + upgradeCards.size() + carriageCards.size() +
                craftingCards.size() + apparatusCards.size());
    Append(all, objectCards);
    Append(all, upgradeCards);
    Append(all, carriageCards);
    Append(all, craftingCards);
    Append(all, apparatusCards);
    return all;
}

CardPtr CardCollection::Find(std::string_view idOrName) const {
    CardPtr card = Match(idOrName);
    if (card == nullptr) {
        engine::Debug::Log("未找到资源：" + std::string(idOrName));
    }
    return card;
}

CardPtr CardCollection::Match(std::string_view idOrName) const {
    // Map generation looks up every cell: search the lists in place, not through All().
    if (CardPtr card = FirstMatch(objectCards, idOrName)) {
        return card;
    }
    if (CardPtr card = FirstMatch(upgradeCards, idOrName)) {
        return card;
    }
    if (CardPtr card = FirstMatch(carriageCards, idOrName)) {
        return card;
    }
    if (CardPtr card = FirstMatch(craftingCards, idOrName)) {
        return card;
    }
    if (CardPtr card = FirstMatch(apparatusCards, idOrName)) {
        return card;
    }
    return nullptr;
}

}  // namespace game
