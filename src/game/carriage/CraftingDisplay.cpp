// The crafting panel's list by page and the chosen card's description and needs.

#include "game/carriage/CraftingDisplay.h"

#include <cstddef>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/CraftingPages.h"
#include "game/view/ChildComponent.h"

namespace game {

namespace {

/// Gap between two entries of a list, in canvas units.
float EntryGap() {
    const CarriageManager* manager = CarriageManager::Instance;
    return manager != nullptr ? manager->spacing : 0.0f;
}

/// The first child of a list's content: the inactive template entry.
engine::GameObject* TemplateEntry(const engine::ScrollRect* list) {
    engine::RectTransform* content = list != nullptr ? list->content.Get() : nullptr;
    // A list with no content or no entries has no template; ClearEntries and AddEntry then do
    // nothing.
    if (content == nullptr || content->gameObject().childCount() == 0) {
        return nullptr;
    }
    return content->gameObject().child(0);
}

/// Removes every entry but the template at once, so that the child count is exact.
void ClearEntries(const engine::ScrollRect* list) {
    engine::GameObject* first = TemplateEntry(list);
    engine::Scene* scene = first != nullptr ? first->scene() : nullptr;
    if (scene == nullptr) {
        return;
    }
    engine::GameObject& content = *first->parent();
    // Goes from the last child down to index 1, so the template at index 0 stays. Each removal
    // must lower the count at once, or the loop would not end.
    while (content.childCount() > 1) {
        scene->DestroyImmediate(*content.child(content.childCount() - 1));
    }
}

/// An active clone of the template entry, `index` places along the row, with the row
/// sized to hold it.
engine::GameObject* AddEntry(const engine::ScrollRect* list, std::size_t index) {
    engine::GameObject* first = TemplateEntry(list);
    engine::Scene* scene = first != nullptr ? first->scene() : nullptr;
    if (scene == nullptr) {
        return nullptr;
    }
    engine::GameObject& content = *first->parent();
    engine::GameObject& entry = scene->Instantiate(*first, &content);
    const auto* shape = first->GetComponent<engine::RectTransform>();
    if (auto* rect = entry.GetComponent<engine::RectTransform>(); rect != nullptr && shape) {
        const float width = shape->sizeDelta().x;
        const float gap = EntryGap();
        const auto i = static_cast<float>(index);
        // The x is the entry's centre, half a width past its left edge. With width 100 and gap 20,
        // index 0 sits at 50 and index 2 at 2.5 * 100 + 2 * 20 = 290.
        rect->SetAnchoredPosition({(i + 0.5f) * width + i * gap, shape->anchoredPosition().y});
        if (auto* row = content.GetComponent<engine::RectTransform>()) {
            // The row ends at the right edge of this entry, with no gap after it: in the same
            // example, index 2 gives 3 * 100 + 2 * 20 = 340. Entries are added in rising order, so
            // the last one sets the final width.
            row->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal,
                                           (i + 1.0f) * width + i * gap);
        }
    }
    // The template is inactive and its clone starts out the same way.
    entry.SetActive(true);
    return &entry;
}

void SetPicture(engine::GameObject& object, const CardPtr& card) {
    if (auto* image = object.GetComponent<engine::Image>()) {
        // Without a card the sprite is cleared, so that the template's own picture does not show
        // through.
        image->SetSprite(card != nullptr ? card->frontSprite : nullptr);
    }
}

void SetLabel(const engine::GameObject& root, const char* path, std::string text) {
    if (auto* label = ChildComponent<engine::Text>(root, path)) {
        label->SetText(std::move(text));
    }
}

/// The need's name over its picture, and its info popup on a tap.
void NameNeed(engine::GameObject& entry, const CardPtr& material) {
    SetLabel(entry, "NeedName", material != nullptr ? material->cardName : std::string());
    auto* button = entry.GetComponent<engine::Button>();
    if (button == nullptr || material == nullptr) {
        return;
    }
    button->onClick.Clear();
    // The record is captured by value, so the popup still has it after the list has been rebuilt;
    // the manager is looked up at the tap, not now.
    button->onClick.Subscribe(engine::Notification::MakeKey(button, 0), [material] {
        if (CarriageManager* manager = CarriageManager::Instance) {
            manager->ShowInfo(*material, engine::Vector2::zero());
        }
    });
}

/// One action on the button, replacing what it had.
template <class Action>
void Bind(engine::Button* button, Action action) {
    if (button == nullptr) {
        return;
    }
    // The page, cancel and confirm buttons outlive a refresh and are bound again each time;
    // clearing first leaves just the newest action on them.
    button->onClick.Clear();
    button->onClick.Subscribe(engine::Notification::MakeKey(button, 0), std::move(action));
}

}  // namespace

void CraftingDisplay::Init() {
    pageCount = 1;
    RefreshShop();
}

// Rebuilds the list for the current pageCount, binds the buttons anew and chooses the page's first
// card. It starts by clearing the old entries, so it can be run again at each turn of the page.
void CraftingDisplay::RefreshShop() {
    ClearEntries(craftingView.Get());
    pageCards_ = craftingCard != nullptr
                     ? CraftingPageCards(craftingCard->craftableCards, pageCount)
                     : std::vector<CardPtr>{};
    // A page without a title leaves the previous title standing.
    if (const char* title = CraftingPageTitle(pageCount); title != nullptr && craftTypeText) {
        craftTypeText->SetText(title);
    }
    std::size_t listed = 0;
    for (const CardPtr& card : pageCards_) {
        engine::GameObject* entry = AddEntry(craftingView.Get(), listed);
        if (entry == nullptr) {
            break;
        }
        ++listed;
        SetPicture(*entry, card);
        // The card is captured by value because pageCards_ is replaced at the next refresh.
        Bind(entry->GetComponent<engine::Button>(), [this, card] { ShowNeed(card); });
    }
    // Cut to the entries really made, since FrameChosenEntry pairs pageCards_[i] with child i + 1
    // of the content.
    pageCards_.resize(listed);
    // pageCount is read when the button is tapped, so the turn starts from the page shown at that
    // time.
    Bind(leftPageButton.Get(), [this] { TurnPage(PreviousCraftingPage(pageCount)); });
    Bind(rightPageButton.Get(), [this] { TurnPage(NextCraftingPage(pageCount)); });
    // The panel closes by its own cancel button even before it has shown a card: it
    // covers the station that opened it.
    BindCancel();
    // An empty page leaves the description, the needs and the buttons as they were.
    if (listed > 0) {
        ShowNeed(pageCards_.front());
    }
}

void CraftingDisplay::TurnPage(int page) {
    pageCount = page;
    RefreshShop();
}

void CraftingDisplay::FrameChosenEntry() {
    const engine::GameObject* first = TemplateEntry(craftingView.Get());
    if (first == nullptr) {
        return;
    }
    const engine::GameObject& content = *first->parent();
    // Child 0 is the template, so child 3 stands for pageCards_[2]. The frame goes on where that
    // entry is the very record chosen, and off on the others.
    for (std::size_t i = 1; i < content.childCount(); ++i) {
        if (engine::GameObject* frame = content.child(i)->Find("Chosen")) {
            frame->SetActive(i - 1 < pageCards_.size() && pageCards_[i - 1] == chosenCard_);
        }
    }
}

void CraftingDisplay::BindCancel() {
    // Only hides the panel: its page and chosen card are still there when it is shown again.
    Bind(cancelButton.Get(), [this] { SetCarriageActive(false); });
}

// Makes `card` the chosen one and redraws what depends on it: the frame in the list, the
// description, the needs and the confirm button. Called by a tap on an entry and by RefreshShop
// for the first card of a page.
void CraftingDisplay::ShowNeed(const CardPtr& card) {
    if (card == nullptr) {
        return;
    }
    // Set before FrameChosenEntry, which compares the entries with it; CraftRefusalButton reads it
    // too.
    chosenCard_ = card;
    FrameChosenEntry();
    ClearEntries(needView.Get());
    if (const engine::GameObject* area = description.Get()) {
        if (engine::GameObject* picture = area->Find("Image")) {
            SetPicture(*picture, card);
        }
        SetLabel(*area, "Text", card->description);
        SetLabel(*area, "Name", card->cardName);
    }
    for (std::size_t i = 0; i < card->needCards.size(); ++i) {
        const CardPtr& material = card->needCards[i];
        engine::GameObject* entry = AddEntry(needView.Get(), i);
        if (entry == nullptr) {
            break;
        }
        SetPicture(*entry, material);
        const int carried = material != nullptr ? Carried(*material) : 0;
        // needCards and needNumber are matched by index. With three materials and the numbers {2,
        // 1}, the third is needed 0 times, and with 5 carried its label reads "5/0".
        const int needed = i < card->needNumber.size() ? card->needNumber[i] : 0;
        SetLabel(*entry, "NeedNum", std::to_string(carried) + "/" + std::to_string(needed));
        NameNeed(*entry, material);
    }
    if (confirmButton) {
        // Worked out when the card is shown. While the button is greyed out, a tap on it goes to
        // CraftRefusalButton's explanation instead.
        confirmButton->SetInteractable(CanMake(*card));
    }
    // Bound to this card by value, so confirming makes the card whose needs are on show.
    Bind(confirmButton.Get(), [this, card] { MarkCard(card); });
    BindCancel();
}

// Points a cloned panel's references at its own lists, buttons and texts instead of the
// template's. A new Ref to something inside the panel needs its line here too; craftingCard is
// left out, as CreateCrafting sets it on the clone.
void CraftingDisplay::RemapReferences(const engine::CloneMap& map) {
    map.Remap(craftingView);
    map.Remap(needView);
    map.Remap(leftPageButton);
    map.Remap(rightPageButton);
    map.Remap(craftTypeText);
    map.Remap(description);
    map.Remap(cancelButton);
    map.Remap(confirmButton);
}

}  // namespace game
