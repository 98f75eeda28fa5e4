/*
 * Answers the soak's questions about a running game: where the train stands, which panels there
 * are, what their slots hold and which control a press would reach. The queries start from the
 * session's scene references, or from a panel or object the caller got earlier, and walk the live
 * objects anew. Nothing is cached, so an answer fits only the moment it was asked, and the
 * pointers in it last no longer than the objects they point to. A missing manager gives an empty
 * list or null.
 */
#include "GameLook.h"

#include <array>
#include <functional>
#include <string_view>

#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/card/CardManager.h"
#include "game/card/CarriageCardDisplay.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/CraftingDisplay.h"
#include "game/carriage/UpgradeDisplay.h"
#include "game/dialog/DialogManager.h"
#include "game/hud/ChatLogPanel.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace soak {
namespace {

// Visits the object itself and then its children, depth first, hidden ones included. The callback
// cannot stop the walk.
void Visit(const engine::GameObject& object,
           const std::function<void(const engine::GameObject&)>& visit) {
    visit(object);
    for (const auto& child : object.children()) {
        Visit(*child, visit);
    }
}

// Serves two queries: `held` gathers the cards and `paths` the slots, and either may be null.
// `shown` is the state of the owning panel and is copied into each held card.
void AddSlots(const std::vector<engine::Ref<game::UICardSlot>>& slots, bool shown,
              std::vector<HeldCard>* held, std::vector<std::string>* paths) {
    for (const auto& slotRef : slots) {
        const game::UICardSlot* slot = slotRef.Get();
        if (slot == nullptr) {
            continue;
        }
        if (paths != nullptr) {
            // Comes before the look at the card, so empty slots are listed too.
            paths->push_back(slot->gameObject().Path());
        }
        const game::UICardDisplay* card = slot->cardDisplay.Get();
        if (held != nullptr && card != nullptr) {
            held->push_back({card, card->gameObject().Path(), slot->gameObject().Path(), shown});
        }
    }
}

}  // namespace

std::vector<std::string> DefaultCloseNames() {
    return {"CloseButton", "CancelButton", "Close", "Cancel"};
}

// Starts at the object itself and climbs, so the nearest panel wins. Null means that the object
// lies in no panel.
const game::CarriageDisplay* GameLook::PanelOf(const engine::GameObject& object) {
    for (const engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (const auto* panel = at->GetComponent<game::CarriageDisplay>()) {
            return panel;
        }
    }
    return nullptr;
}

game::CardManager* GameLook::board() const {
    return session_.refs().cardManager.Get();
}

game::PlayerCardDisplay* GameLook::playerView() const {
    const game::CardManager* b = board();
    return b != nullptr ? b->playerDisplay.Get() : nullptr;
}

std::vector<engine::Vector2> GameLook::TrainCells() const {
    std::vector<engine::Vector2> cells;
    const game::CardManager* b = board();
    if (b != nullptr && b->player() != nullptr) {
        for (const auto& member : b->player()->carriages) {
            // Empty members are skipped, so there may be fewer cells than carriages and an index
            // here need not match one there.
            if (member != nullptr) {
                cells.push_back(member->pos);
            }
        }
    }
    return cells;
}

std::vector<PanelLook> GameLook::Panels() const {
    std::vector<PanelLook> panels;
    const game::CarriageManager* manager = session_.refs().carriageManager.Get();
    if (manager == nullptr) {
        return panels;
    }
    // Generic because the three lists hold different panel types. Hidden panels are added as well,
    // with their state beside them.
    const auto add = [&panels](const auto& list, const char* kind) {
        for (const auto& ref : list) {
            if (const game::CarriageDisplay* panel = ref.Get()) {
                panels.push_back({panel, kind, panel->IsShown()});
            }
        }
    };
    add(manager->backpackDisplays, "backpack");
    add(manager->upgradeDisplays, "upgrade");
    add(manager->craftingDisplays, "crafting");
    return panels;
}

// Cards in hidden panels are included and marked as such. Backpacks come before upgrades, and
// crafting panels are left out.
std::vector<HeldCard> GameLook::HeldCards() const {
    std::vector<HeldCard> held;
    const game::CarriageManager* manager = session_.refs().carriageManager.Get();
    if (manager == nullptr) {
        return held;
    }
    for (const auto& ref : manager->backpackDisplays) {
        if (const game::BackpackDisplay* panel = ref.Get()) {
            AddSlots(panel->uiCardSlots, panel->IsShown(), &held, nullptr);
        }
    }
    for (const auto& ref : manager->upgradeDisplays) {
        if (const game::UpgradeDisplay* panel = ref.Get()) {
            AddSlots(panel->uiCardSlots, panel->IsShown(), &held, nullptr);
        }
    }
    return held;
}

// Unlike HeldCards, this takes only panels that are shown, and it lists their slots whether or not
// they hold a card.
std::vector<std::string> GameLook::SlotPaths() const {
    std::vector<std::string> paths;
    const game::CarriageManager* manager = session_.refs().carriageManager.Get();
    if (manager == nullptr) {
        return paths;
    }
    for (const auto& ref : manager->backpackDisplays) {
        if (const game::BackpackDisplay* panel = ref.Get(); panel != nullptr && panel->IsShown()) {
            AddSlots(panel->uiCardSlots, true, nullptr, &paths);
        }
    }
    for (const auto& ref : manager->upgradeDisplays) {
        if (const game::UpgradeDisplay* panel = ref.Get(); panel != nullptr && panel->IsShown()) {
            AddSlots(panel->uiCardSlots, true, nullptr, &paths);
        }
    }
    return paths;
}

std::vector<std::string> GameLook::ButtonsOf(const game::CarriageDisplay& panel) const {
    std::vector<std::string> paths;
    Visit(panel.gameObject(), [&paths](const engine::GameObject& object) {
        const auto* button = object.GetComponent<engine::Button>();
        // Hidden children are visited too, so IsInteractable alone decides what is listed.
        if (button != nullptr && button->IsInteractable()) {
            paths.push_back(object.Path());
        }
    });
    return paths;
}

const engine::GameObject* GameLook::CloseControlOf(const game::CarriageDisplay& panel) const {
    const engine::GameObject* found = nullptr;
    Visit(panel.gameObject(), [this, &found](const engine::GameObject& object) {
        // The walk runs on after a match, so this test keeps the first one. A parent therefore
        // wins over its children, and the order of the names does not matter.
        if (found != nullptr || object.GetComponent<engine::Button>() == nullptr ||
            !object.activeInHierarchy()) {
            return;
        }
        for (const std::string& name : closeNames_) {
            if (object.name() == name) {
                found = &object;
                return;
            }
        }
    });
    return found;
}

const engine::GameObject* GameLook::ChatClickPanel() const {
    const game::DialogManager* dialogs = session_.refs().dialogManager.Get();
    // Null covers both no chat under way and a chat without its click panel.
    if (dialogs == nullptr || !dialogs->isChating || !dialogs->clickPanel) {
        return nullptr;
    }
    return &dialogs->clickPanel->gameObject();
}

// `name` is written only when an overlay is open. Null with a name set means an open overlay
// without a close button; null with the name untouched means that none is open. The settings are
// asked first, so they win if both are open.
const engine::GameObject* GameLook::OpenOverlayClose(std::string& name) const {
    const game::GameSceneRefs& refs = session_.refs();
    if (const game::SettingsPanel* settings = refs.settingsPanel.Get();
        settings != nullptr && settings->isOpen()) {
        name = "settings";
        return settings->closeButton ? &settings->closeButton->gameObject() : nullptr;
    }
    if (const game::ChatLogPanel* log = refs.chatLog.Get(); log != nullptr && log->isOpen()) {
        name = "chat log";
        return log->closeButton ? &log->closeButton->gameObject() : nullptr;
    }
    return nullptr;
}

// Gives the object itself when a press at its centre would reach it, otherwise whatever lies in
// front. Null means that it has no rectangle or that nothing was hit.
const engine::GameObject* GameLook::FrontMostAtCentreOf(const engine::GameObject& object) const {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return nullptr;
    }
    std::vector<engine::RaycastResult> hits;
    session_.scene().Service<engine::EventSystem>().RaycastUI(rect->ScreenRect().center(), hits);
    if (hits.empty() || hits.front().gameObject.Get() == nullptr) {
        return nullptr;
    }
    // A hit on the control or on a picture or label inside it reaches the control.
    const engine::GameObject* front = hits.front().gameObject.Get();
    // For example, a hit on a label inside a button climbs to the button and returns it, while a
    // hit on a panel drawn over the button climbs to the root without meeting it.
    for (const engine::GameObject* hit = front; hit != nullptr; hit = hit->parent()) {
        if (hit == &object) {
            return &object;
        }
    }
    return front;
}

}  // namespace soak
