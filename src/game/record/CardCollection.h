#pragma once
// The catalogue of authored records. Authored records are never changed: every card in
// play is a Clone of one.

#include <memory>
#include <string_view>
#include <vector>

#include "game/record/ApparatusCard.h"
#include "game/record/Card.h"
#include "game/record/CarriageCard.h"
#include "game/record/CraftingCard.h"
#include "game/record/ObjectCard.h"
#include "game/record/UpgradeCard.h"

namespace game {

class CardCollection {
public:
    /// The first record, in search order, whose `id` or `cardName` equals `idOrName`.
    /// A miss writes "未找到资源：" and the identifier to the log and gives null.
    CardPtr Find(std::string_view idOrName) const;

    /// As Find, without the log line: for checks of the data.
    CardPtr Match(std::string_view idOrName) const;

    /// Find, seen as a T; null (without a second log line) when the record is no T.
    template <class T>
    std::shared_ptr<T> FindAs(std::string_view idOrName) const {
        return As<T>(Find(idOrName));
    }

    /// Every record, in search order.
    std::vector<CardPtr> All() const;

    // Search order: these lists in this order, each in list order.
    std::vector<std::shared_ptr<ObjectCard>> objectCards;
    std::vector<std::shared_ptr<UpgradeCard>> upgradeCards;
    std::vector<std::shared_ptr<CarriageCard>> carriageCards;
    std::vector<std::shared_ptr<CraftingCard>> craftingCards;
    std::vector<std::shared_ptr<ApparatusCard>> apparatusCards;
};

}  // namespace game
