/*
 * Answers lookups in the map tables by scanning each list in order, so the first match decides.
 */
#include "game/content/MapTables.h"

namespace game {

bool RowBand::IsSolid(int x, int y) const {
    if (columns.empty()) {
        return true;
    }
    for (const CaveColumn& column : columns) {
        if (column.x == x) {
            return y < column.airFrom;
        }
    }
    return false;
}

// Entries must ascend by `upTo`: with 4 and 9, draw 4 gives the first card, 5 the second, 10 null.
const std::string* RowBand::Pick(int draw) const {
    if (draw < 0) {
        return nullptr;
    }
    for (const BandDraw& entry : table) {
        if (draw <= entry.upTo) {
            return &entry.card;
        }
    }
    return nullptr;
}

const RowBand* MapTables::BandAt(int y) const {
    for (const RowBand& band : bands) {
        if (band.HoldsRow(y)) {
            return &band;
        }
    }
    return nullptr;
}

}  // namespace game
