#pragma once
// A place for one interface card in a panel, limited to a kind of upgrade or one card.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/record/SlotLimit.h"
#include "game/record/UpgradeType.h"

namespace game {

class CarriageDisplay;
class UICardDisplay;

class UICardSlot : public engine::Clonable<UICardSlot> {
public:
    /// A slot whose card was destroyed holds none.
    bool HasCard() const { return static_cast<bool>(cardDisplay); }
    /// Whether the slot takes this card now: free, and of its kind or identifier.
    bool CanUseCardType(const UICardDisplay& uICardDisplay) const;
    /// What the slot takes, by kind and identifier.
    SlotLimit Limit() const { return {canUseUpgrade, canUseCardID}; }
    /// Puts the card into the slot and records it in the panel's carriage record; false
    /// (and "槽位重复" in the log) when the slot is taken.
    bool Add(UICardDisplay& uiCard);
    /// Shows the card in the slot, telling the panel nothing: for a card the model has put
    /// there already. False (and "槽位重复" in the log) when the slot is taken.
    bool Hold(UICardDisplay& uiCard);
    /// Takes the card out of the slot and out of the panel's record; destroys it when
    /// `isDestory`.
    void Remove(UICardDisplay& uiCard, bool isDestory);
    /// Stops showing the card, telling the panel nothing: for a card the model has taken
    /// out already. A slot showing another card keeps it.
    void Release(const UICardDisplay& uiCard);

    engine::Ref<UICardDisplay> cardDisplay;
    /// The panel the slot belongs to; set when the panel builds its slots.
    engine::Ref<CarriageDisplay> carriageDisplay;
    /// `All` puts no limit by kind.
    UpgradeType canUseUpgrade = UpgradeType::All;
    /// "" puts no limit by identifier.
    std::string canUseCardID;

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
