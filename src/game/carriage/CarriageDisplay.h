#pragma once
// The common base of the screen panels: shown or hidden by the canvas group on its object.

#include "engine/core/Component.h"

namespace game {

class CarriageDisplay : public engine::Clonable<CarriageDisplay> {
public:
    /// Shown: opacity 1, blocks pointer rays. Hidden: opacity 0, lets them through. The
    /// panel stays active in the scene either way.
    void SetCarriageActive(bool status);
    /// Hidden means opacity exactly 0.
    bool IsShown() const;
};

}  // namespace game
