// The board model's dig: what it pays, the drill's cut, and what breaks.

#include <array>
#include <string_view>

#include "game/board/BoardModel.h"
#include "game/record/CardIds.h"
#include "game/record/ObjectCard.h"

namespace game {

namespace {

bool IsLightStone(std::string_view id) {
    constexpr std::array<std::string_view, 4> kLightStones{
        ids::kDarkLightStone, ids::kLittleLightStone, ids::kWhiteLightStone, ids::kSkullLightStone};
    for (const std::string_view stone : kLightStones) {
        if (stone == id) {
            return true;
        }
    }
    return false;
}

}  // namespace

DigPrice BoardModel::PriceDig(const ObjectCard& object, const PlayerCard& player) {
    DigPrice price;
    // The gravity device adds one strength to a dig straight down, for the payment only.
    int payingDepth = player.excavationDepth;
    if (player.HaveUpgrade(ids::kYinLiQi) && player.pos == object.pos + engine::Vector2::up()) {
        ++payingDepth;
    }
    price.isFree = object.excavationCount <= 0 || payingDepth < object.requiredExcavation;
    if (!price.isFree) {
        price.clearsWideFog = player.HaveUpgrade(ids::kWeiGuangTanCeQi) && IsLightStone(object.id);
        price.bonusStack = player.HaveUpgrade(ids::kisWeiGuangFaDongJi);
    }
    return price;
}

DigCut BoardModel::CutDig(const std::shared_ptr<ObjectCard>& object, const DigPrice& price,
                          const PlayerCard& player) {
    DigCut result;
    if (object == nullptr) {
        return result;
    }
    if (object->id == ids::kAir) {
        // Air only looks like a card while hidden: the dig uncovers empty space.
        Uncover(object);
        result.vanished = true;
        return result;
    }
    result.cut = object->Excavation(player.excavationDepth);
    result.broken = result.cut >= 1 && object->excavationCount <= 0;
    // A card that does not stack is one card, however it was dug.
    if (result.broken && price.bonusStack && object->canStack) {
        ++object->stackCount;
    }
    return result;
}

}  // namespace game
