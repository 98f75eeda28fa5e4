#include "game/record/ObjectCard.h"

#include <algorithm>

namespace game {

int ObjectCard::Excavation(int excavationDepth) {
    // Reaching the required strength exactly already cuts one; every point above adds one.
    const int cut = std::max(0, excavationDepth - requiredExcavation + 1);
    excavationCount -= cut;
    return cut;
}

}  // namespace game
