#include "game/record/ObjectCard.h"

#include <algorithm>

#include "game/record/Saturating.h"

namespace game {

int ObjectCard::Excavation(int excavationDepth) {
    // Reaching the required strength exactly already cuts one; every point above adds one.
    const int cut =
        std::max(0, SaturatingAdd(SaturatingSub(excavationDepth, requiredExcavation), 1));
    excavationCount = SaturatingSub(excavationCount, cut);
    return cut;
}

}  // namespace game
