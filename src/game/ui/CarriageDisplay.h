#pragma once
// The common base of the screen panels: shown or hidden by the canvas group on its object.
// The panels themselves stand above the interface slots; a slot tells its panel that a
// card came or went through the two operations below, which each kind of panel overrides.

#include "engine/core/Component.h"
#include "game/record/Card.h"

namespace game {

class CarriageDisplay : public engine::Clonable<CarriageDisplay> {
public:
    /// Shown: opacity 1, blocks pointer rays. Hidden: opacity 0, lets them through. The
    /// panel stays active in the scene either way.
    void SetCarriageActive(bool status);
    /// Hidden means opacity exactly 0.
    bool IsShown() const;

    /// A slot of this panel has taken in the card showing `record`: the panel records it.
    virtual void CardCame(const CardPtr& record);
    /// A slot of this panel has let go of the card showing `record`: the panel forgets it.
    /// A panel that keeps no cards says so in the log.
    virtual void CardWent(const CardPtr& record);
};

}  // namespace game
