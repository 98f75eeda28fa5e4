#pragma once
// A crafting station's panel: what it makes, by page, and what each needs.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/board/Crafting.h"
#include "game/carriage/CraftingCues.h"
#include "game/record/CraftingCard.h"
#include "game/ui/CarriageDisplay.h"

namespace engine {
class Button;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class CraftingDisplay : public engine::Clonable<CraftingDisplay, CarriageDisplay> {
public:
    void Init();
    /// Rebuilds the current page's list and title and binds the page buttons; shows the
    /// page's first card when it lists any.
    void RefreshShop();
    /// Shows the card's picture, name, description and carried/needed counts, and binds
    /// confirm to making it.
    void ShowNeed(const CardPtr& card);
    /// Creative mode, or every material carried and a backpack slot free (the model's rule).
    bool CanMake(const Card& card) const;
    /// Says on the notice line why `card` cannot be made: the first material missing and
    /// how many, else no free slot (see CraftingRefusal.cpp).
    void ExplainCannotMake(const Card& card) const;
    /// Has the model make the card from the train's backpacks into the first free slot,
    /// shows it and tells the story; when it can no longer be made (the backpacks changed
    /// while the panel was open) only redraws.
    void MarkCard(const CardPtr& card);

    /// The cards the current list shows, in entry order.
    const std::vector<CardPtr>& pageCards() const { return pageCards_; }
    /// The card the description shows; none before the panel has shown one.
    const CardPtr& chosenCard() const { return chosenCard_; }

    std::shared_ptr<CraftingCard> craftingCard;
    engine::Ref<engine::ScrollRect> craftingView;
    engine::Ref<engine::ScrollRect> needView;
    engine::Ref<engine::Button> leftPageButton;
    engine::Ref<engine::Button> rightPageButton;
    engine::Ref<engine::Text> craftTypeText;
    engine::Ref<engine::GameObject> description;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Button> confirmButton;
    int pageCount = 1;

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    /// What the board and the story have told the panels; none without a manager.
    static const CraftingCues* Cues();
    static bool Creative();
    static int Carried(const Card& material);
    static CraftCheck Check(const Card& card);

    void TurnPage(int page);
    void BindCancel();
    /// Frames the entry of the chosen card, if the list shows it.
    void FrameChosenEntry();

    std::vector<CardPtr> pageCards_;
    CardPtr chosenCard_;
};

}  // namespace game
