#pragma once
// A carriage's upgrade panel: slots typed by upgrade kind.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/record/CarriageCard.h"
#include "game/record/UpgradeType.h"
#include "game/ui/CarriageDisplay.h"

namespace engine {
class ScrollRect;
}

namespace game {

class Holdings;
class PlayerCard;
class UICardDisplay;
class UICardSlot;
class UpgradeCard;

class UpgradeDisplay : public engine::Clonable<UpgradeDisplay, CarriageDisplay> {
public:
    void Init();
    void RefreshSlot();
    /// Fits an upgrade: it joins `carriageCard.upgrades` and its effect is applied to the
    /// player (the model's rule; a slot of this panel fits through the model's slots).
    void AddUpgrade(const CardPtr& card);
    /// Takes a fitted upgrade off and its effect back; other cards are ignored.
    void RemoveUpgrade(const CardPtr& card);
    /// Whether the carriage could take one more upgrade of this card's kind: two
    /// attachments, one of every other kind. No drop asks it: a slot's kind decides.
    bool CanGetUpgrade(const UICardDisplay& uICardDisplay) const;
    void CardCame(const CardPtr& record) override;
    void CardWent(const CardPtr& record) override;
    /// The model splits the stack in its slot (the effect follows the records).
    CardPtr SplitStack(const CardPtr& record) override;
    /// The model grows the stack in its slot.
    bool MergeOntoStack(const CardPtr& record, int count) override;

    std::shared_ptr<CarriageCard> carriageCard;
    engine::Ref<engine::ScrollRect> upgradeView;
    std::vector<engine::Ref<UICardSlot>> uiCardSlots;
    /// The kind each slot takes, in order (set by the scene from the settings).
    std::vector<UpgradeType> slotKinds;

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    Holdings* holdings() const;
    /// The board's player, whom an upgrade fitted in another carriage's panel changes.
    static PlayerCard* BoardPlayer();
};

}  // namespace game
