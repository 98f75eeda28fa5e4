#pragma once
// The common base of the screen panels: shown or hidden by the canvas group on its object.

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
    /// Hides the panel: what its own close button does.
    void Close() { SetCarriageActive(false); }

    /// A slot of this panel took in (came) or let go of (went) a card; each kind of panel
    /// keeps its own record. Without one, a card that went is logged.
    virtual void CardCame(const CardPtr& record);
    virtual void CardWent(const CardPtr& record);
    /// Splits one card off the stack `record`, held in a slot of this panel, where the
    /// panel keeps its record: the slot's new record of the rest, `record` left as one
    /// card in no slot. None where the panel keeps no such record: then the slot's own
    /// comings and goings do.
    virtual CardPtr SplitStack(const CardPtr& record);
    /// Puts `count` more cards onto the stack `record` in a slot of this panel, whatever
    /// its limit (a card split off it coming back). False where the panel keeps no such
    /// record: then the interface card's own count does.
    virtual bool MergeOntoStack(const CardPtr& record, int count);

protected:
    /// Binds the panel's close button, its child "Close", when it has one.
    void Awake() override;
};

}  // namespace game
