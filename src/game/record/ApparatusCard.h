#pragma once
// A device that goes off by itself after a countdown.

#include "game/record/ObjectCard.h"

namespace game {

class ApparatusCard : public ObjectCard {
public:
    CardPtr Clone() const override { return std::make_shared<ApparatusCard>(*this); }

    int countdown = 0;  ///< rounds left while face up
    int range = 0;      ///< reach of the blast, in cells
};

}  // namespace game
