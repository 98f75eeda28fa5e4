/*
 * Builds one ordered JSON snapshot of a running session from the board's model, the interface
 * objects and the scene. DumpState looks up the managers, tests the ones it needs and passes them
 * to small helpers; these return a JSON value each, except for AddWayGuide and AddSettingsState,
 * which write into the dump themselves. What a slot holds is taken from the model's Holdings,
 * while paths and names are taken from the interface objects, so an entry can have an identifier
 * and still lack a view. Something absent is either a null value or a key left out, depending on
 * the block, and a reader has to expect both.
 */
#include "app/StateDump.h"

#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/ScreenDump.h"
#include "app/SettingsDump.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/world/VirtualCamera.h"
#include "game/GameManager.h"
#include "game/StoryManager.h"
#include "game/audio/AudioManager.h"
#include "game/board/Holdings.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardDisplay.h"
#include "game/card/CardManager.h"
#include "game/card/CardSlot.h"
#include "game/card/CardWear.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/card/RoundMarks.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CardInfo.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/CraftingDisplay.h"
#include "game/carriage/UpgradeDisplay.h"
#include "game/dialog/Dialog.h"
#include "game/dialog/DialogManager.h"
#include "game/hud/ChatLogPanel.h"
#include "game/hud/EndScreen.h"
#include "game/hud/WayGuide.h"
#include "game/record/ObjectCard.h"
#include "game/screen/PrivacyAgreement.h"
#include "game/sight/ShownScreen.h"
#include "game/ui/NoticeLine.h"
#include "game/ui/PropertylPanel.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"
#include "game/view/ChildComponent.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

Json Pos(engine::Vector2 p) {
    return Json::array({p.x, p.y});
}

// An empty cell becomes null instead of being dropped, which lets Grid keep a cell's place in its
// row equal to its x.
Json Cell(const game::CardPtr& card) {
    if (!card) {
        return nullptr;
    }
    return Json{{"id", card->id},
                {"hide", card->isHide},
                {"front", card->status == game::CardStatus::Front},
                {"count", card->excavationCount},
                {"stack", card->stackCount}};
}

// Being active is not enough: the panel's own CanvasGroup must also have an alpha above zero. A
// panel that is active but faded to 0 is therefore not shown, and neither is one that has no
// CanvasGroup.
bool PanelShown(const engine::GameObject& panel) {
    const auto* group = panel.GetComponent<engine::CanvasGroup>();
    return panel.activeInHierarchy() && group != nullptr && group->alpha() > 0.0f;
}

// Walks the tree depth first and adds to both counters without resetting them, so the caller sets
// them to zero once and can then sum over several roots. A view that is switched off still counts
// in `total`: three views with one inactive give total 3 and active 2.
void CountViews(const engine::GameObject& object, int& total, int& active) {
    if (object.GetComponent<game::CardDisplay>() != nullptr) {
        ++total;
        active += object.activeInHierarchy() ? 1 : 0;
        return;  // a card view holds no card views below it
    }
    for (const auto& child : object.children()) {
        CountViews(*child, total, active);
    }
}

Json Player(const game::PlayerCard& p) {
    Json upgrades = Json::array();
    for (const auto& u : p.upgrades) {
        upgrades.push_back(u->id);
    }
    return Json{{"pos", Pos(p.pos)},
                {"status", p.status == game::CardStatus::Front ? "Front" : "Back"},
                {"fuel", p.fuel},
                {"fuelLimit", p.fuelLimit},
                {"fuelConsumption", p.fuelConsumption},
                {"hp", p.hp},
                {"hpLimit", p.hpLimit},
                {"excavationDepth", p.excavationDepth},
                {"detectionRange", p.detectionRange},
                {"upgrades", upgrades}};
}

/// A cell with the digs left its card shows (null when it shows none).
Json WithWear(const game::CardManager& board, const game::CardPtr& card) {
    Json cell = Cell(card);
    if (card) {
        const int left = game::VisibleDigsLeft(board, *card);
        // Zero is a real count and stays 0; only a negative answer becomes null. The key is set
        // for a card alone, because setting a key on the null of an empty cell would turn that
        // null into an object.
        cell["digsLeft"] = left >= 0 ? Json(left) : Json(nullptr);
    }
    return cell;
}

// Writes the whole grid of the model, whatever the views show. Rows are the outer list, so the
// cell at (x, y) is `rows[y][x]`: a grid 3 wide and 2 high gives two lists of three entries.
Json Grid(const game::CardManager& board) {
    const game::CardGrid& grid = board.model().grid();
    Json rows = Json::array();
    for (int y = 0; y < grid.height(); ++y) {
        Json row = Json::array();
        for (int x = 0; x < grid.width(); ++x) {
            row.push_back(WithWear(board, grid.At(x, y)));
        }
        rows.push_back(std::move(row));
    }
    return Json{{"width", grid.width()}, {"height", grid.height()}, {"rows", std::move(rows)}};
}

/// The cards whose views are on, which is what the board shows now: each with its cell,
/// and the board's size. Cells not listed show nothing, or nothing the screen draws.
Json OnScreenCells(const game::CardManager& board) {
    const game::ShownBoard shown = game::BoardShown(board);
    Json cells = Json::array();
    // This list has no entries for cells that show nothing, so an entry's index says nothing about
    // its place on the board; that is why each one carries `at`.
    for (const game::ShownCell& c : shown.cells) {
        cells.push_back(Json{{"id", c.id},
                             {"hide", c.hidden},
                             {"front", c.faceUp},
                             {"count", c.digs},
                             {"stack", c.stack},
                             {"at", Json::array({c.x, c.y})}});
    }
    return Json{{"width", shown.width}, {"height", shown.height}, {"cells", std::move(cells)}};
}

const char* KindName(game::UpgradeType kind) {
    // There is no default label, so a compiler that checks switches over enumerations can point
    // out a new kind that has no name here. `All` leaves the switch and shares the final return.
    switch (kind) {
        case game::UpgradeType::Drill:
            return "Drill";
        case game::UpgradeType::Engine:
            return "Engine";
        case game::UpgradeType::Detector:
            return "Detector";
        case game::UpgradeType::Attachment:
            return "Attachment";
        case game::UpgradeType::All:
            break;
    }
    return "All";
}

/// The text of the child at `path` of `root`, or null.
Json ShownText(const engine::GameObject& root, const char* path) {
    const auto* text = game::ChildComponent<engine::Text>(root, path);
    // A Text that exists but is empty gives an empty string, so null means that no Text was found
    // at the path.
    return text != nullptr ? Json(text->text()) : Json(nullptr);
}

/// The notice line on screen: its text, reason and seconds left, or null.
Json Notice(engine::Scene& scene) {
    const auto* board = scene.FindService<game::NoticeBoard>();
    const game::NoticeLine* line = board != nullptr ? board->line.Get() : nullptr;
    if (line == nullptr || !line->shown()) {
        return nullptr;
    }
    const auto& shown = *line->shown();
    return Json{{"text", shown.text},
                {"reason", std::string(game::ReasonId(shown.reason))},
                {"seconds", shown.secondsLeft}};
}

/// What the model keeps in slot `i` of a store, or none.
const game::Card* KeptAt(const game::Holdings::Slots& kept, std::size_t i) {
    // The store can be shorter than the panel's list of slots, and it is empty when the panel has
    // no card. An index past its end therefore reads as an empty slot: with two kept cards, index
    // 2 gives null.
    return i < kept.size() ? kept[i].get() : nullptr;
}

/// A slot's path and, when the model's store holds a card there, the interface card's own
/// path (what the pointer commands take; null when no card shows it), the card's
/// identifier and its stack count.
Json Slot(const game::UICardSlot& slot, const game::Card* kept) {
    Json entry{{"path", slot.gameObject().Path()}};
    // The model decides whether the slot is filled. An empty one gives `path` alone, even if a
    // view is still attached to it. A kept card without a view gives `id` and `stack` as usual,
    // with `card` and `name` null.
    if (kept != nullptr) {
        const game::UICardDisplay* held = slot.cardDisplay.Get();
        entry["card"] = held != nullptr ? Json(held->gameObject().Path()) : Json(nullptr);
        entry["id"] = kept->id;
        entry["stack"] = kept->stackCount;
        entry["name"] =
            held != nullptr ? ShownText(held->gameObject(), "NameStrip/Name") : Json(nullptr);
    }
    return entry;
}

/// The drop slots laid on the board now, in the order they were laid, and the one the
/// dragged card is over.
Json DropSlots(const game::CardManager& board) {
    Json cells = Json::array();
    Json selected = nullptr;
    for (const auto& slotRef : board.slotList) {
        if (const game::CardSlot* slot = slotRef.Get()) {
            cells.push_back(Pos(slot->pos));
            // Several slots can overlap the dragged card at once, and the null test keeps the
            // first of them. If the second and third slots both overlap, `selected` is the
            // position of the second.
            if (slot->isOverlap && selected.is_null()) {
                selected = Pos(slot->pos);
            }
        }
    }
    return Json{{"cells", std::move(cells)}, {"selected", std::move(selected)}};
}

/// The path of a panel's own close button, or null.
Json CloseButton(const engine::GameObject& panel) {
    const engine::GameObject* close = panel.Find("Close");
    return close != nullptr ? Json(close->Path()) : Json(nullptr);
}

/// The info popup on screen: the last one made, if one is still there.
Json Popup(engine::Scene& scene) {
    const engine::GameObject* canvas = scene.Find("Canvas");
    if (canvas == nullptr) {
        return nullptr;
    }
    std::vector<game::CardInfo*> popups;
    canvas->GetComponentsInChildren(popups, false);
    if (popups.empty()) {
        return nullptr;
    }
    const game::CardInfo& popup = *popups.back();
    // A popup whose text object is missing gives an empty string for it; null as the whole result
    // is kept for the case of no popup.
    return Json{{"name", popup.nameText ? popup.nameText->text() : ""},
                {"description", popup.descriptionText ? popup.descriptionText->text() : ""}};
}

// Describes each upgrade slot by what it accepts (`kind`, `cardID`, `label`) and, when the model
// has a card there, by that card. The panel is described even when it is hidden; `shown` tells the
// difference.
Json UpgradePanel(const game::UpgradeDisplay& panel, const game::Holdings& holdings) {
    // The empty alternative makes the whole expression a temporary value, and binding it to a
    // const reference keeps it alive until the function returns. The card pointers that KeptAt
    // hands out below rely on `kept` lasting that long.
    const game::Holdings::Slots& kept =
        panel.carriageCard != nullptr
            ? holdings.SlotsOf(*panel.carriageCard, game::HoldingKind::Upgrades)
            : game::Holdings::Slots{};
    Json slots = Json::array();
    // Slot `i` of the panel belongs to place `i` of the store, so the index has to advance past a
    // slot reference that is gone as well. Such a slot is left out of the output, whose indexes
    // can then differ from those of the store.
    for (std::size_t i = 0; i < panel.uiCardSlots.size(); ++i) {
        if (const game::UICardSlot* slot = panel.uiCardSlots[i].Get()) {
            Json entry{{"path", slot->gameObject().Path()},
                       {"kind", KindName(slot->canUseUpgrade)},
                       {"cardID", slot->canUseCardID},
                       {"label", ShownText(slot->gameObject(), "Label")}};
            if (const game::Card* fitted = KeptAt(kept, i)) {
                const game::UICardDisplay* held = slot->cardDisplay.Get();
                entry["card"] = held != nullptr ? Json(held->gameObject().Path()) : Json(nullptr);
                entry["id"] = fitted->id;
                entry["name"] = held != nullptr ? ShownText(held->gameObject(), "NameStrip/Name")
                                                : Json(nullptr);
            }
            slots.push_back(std::move(entry));
        }
    }
    return Json{{"panel", panel.gameObject().Path()},
                {"shown", PanelShown(panel.gameObject())},
                {"close", CloseButton(panel.gameObject())},
                {"slots", std::move(slots)}};
}

Json Backpacks(const game::PlayerCardDisplay& playerView, const game::Holdings& holdings) {
    Json list = Json::array();
    for (const auto& member : playerView.carriageCardDisplays()) {
        // The list mixes kinds of carriage displays, and the cast picks out the backpacks. It
        // gives null for another kind and for a reference that is gone, so the one test below
        // covers both.
        const auto* backpack = dynamic_cast<const game::BackpackCardDisplay*>(member.Get());
        if (backpack == nullptr) {
            continue;
        }
        Json entry{{"owner", backpack->card ? backpack->card->id : ""},
                   {"pos", Pos(backpack->card ? backpack->card->pos : engine::Vector2{})}};
        // Without a panel the entry ends after `owner` and `pos`: the keys from `panel` to `slots`
        // are then missing, not null.
        if (const game::BackpackDisplay* panel = backpack->backpackDisplay.Get()) {
            entry["panel"] = panel->gameObject().Path();
            entry["title"] = ShownText(panel->gameObject(), "Title");
            entry["shown"] = PanelShown(panel->gameObject());
            entry["close"] = CloseButton(panel->gameObject());
            const game::Holdings::Slots& kept =
                panel->backpackCard != nullptr
                    ? holdings.SlotsOf(*panel->backpackCard, game::HoldingKind::Backpack)
                    : game::Holdings::Slots{};
            Json slots = Json::array();
            for (std::size_t i = 0; i < panel->uiCardSlots.size(); ++i) {
                // As in UpgradePanel, the slot and the store are matched by index, so the loop
                // counts the slots that are gone but does not list them.
                if (const game::UICardSlot* slot = panel->uiCardSlots[i].Get()) {
                    slots.push_back(Slot(*slot, KeptAt(kept, i)));
                }
            }
            entry["slots"] = std::move(slots);
        }
        list.push_back(std::move(entry));
    }
    return list;
}

Json PathOf(const engine::Component* part) {
    return part != nullptr ? Json(part->gameObject().Path()) : Json(nullptr);
}

/// The entries of a list besides its template, in order.
std::vector<const engine::GameObject*> ListEntries(const engine::ScrollRect* list) {
    std::vector<const engine::GameObject*> entries;
    const engine::RectTransform* content = list != nullptr ? list->content.Get() : nullptr;
    if (content != nullptr) {
        const engine::GameObject& row = content->gameObject();
        // Child 0 of the content is the template, so the walk starts at 1. A content with four
        // children gives three entries; one with only the template, or with no children at all,
        // gives none.
        for (std::size_t i = 1; i < row.childCount(); ++i) {
            entries.push_back(row.child(i));
        }
    }
    return entries;
}

/// The name each shown need carries over its picture, in the order of the needs.
Json NeedNames(const std::vector<const engine::GameObject*>& shownNeeds) {
    Json names = Json::array();
    for (const engine::GameObject* need : shownNeeds) {
        names.push_back(ShownText(*need, "NeedName"));
    }
    return names;
}

// Describes one crafting panel: the cards of the page it is on, the chosen card with its needs,
// and the paths of its buttons. It pairs the rows on screen with the panel's cards by position, so
// it relies on both being in the same order.
Json CraftingPanel(const game::CraftingDisplay& panel) {
    Json entries = Json::array();
    const auto listed = ListEntries(panel.craftingView.Get());
    // The loop stops at the shorter of the two lists, since rows and page cards need not be equal
    // in number: five rows and three cards give three entries.
    for (std::size_t i = 0; i < listed.size() && i < panel.pageCards().size(); ++i) {
        entries.push_back(Json{{"path", listed[i]->Path()}, {"id", panel.pageCards()[i]->id}});
    }
    const game::CardPtr& chosen = panel.chosenCard();
    Json needs = Json::array();
    const auto shownNeeds = ListEntries(panel.needView.Get());
    // Testing `chosen` in the loop condition keeps `needCards` from being read when no card is
    // chosen, and `needs` then stays empty. `needNames` is built from all the rows on screen
    // instead, so it can be longer than `needs`.
    for (std::size_t i = 0; chosen && i < shownNeeds.size() && i < chosen->needCards.size(); ++i) {
        const engine::GameObject* number = shownNeeds[i]->Find("NeedNum");
        const auto* text = number != nullptr ? number->GetComponent<engine::Text>() : nullptr;
        needs.push_back(Json{{"id", chosen->needCards[i] ? chosen->needCards[i]->id : ""},
                             {"text", text != nullptr ? text->text() : ""}});
    }
    const engine::Button* confirm = panel.confirmButton.Get();
    return Json{{"pos", Pos(panel.craftingCard ? panel.craftingCard->pos : engine::Vector2{})},
                {"panel", panel.gameObject().Path()},
                {"shown", PanelShown(panel.gameObject())},
                {"page", panel.pageCount},
                {"title", panel.craftTypeText ? panel.craftTypeText->text() : ""},
                {"entries", std::move(entries)},
                {"chosen", chosen ? Json(chosen->id) : Json(nullptr)},
                {"needs", std::move(needs)},
                {"needNames", NeedNames(shownNeeds)},
                {"confirm", Json{{"path", PathOf(confirm)},
                                 {"interactable", confirm != nullptr && confirm->interactable()}}},
                {"left", PathOf(panel.leftPageButton.Get())},
                {"right", PathOf(panel.rightPageButton.Get())},
                {"cancel", PathOf(panel.cancelButton.Get())}};
}

Json Consent(const game::PrivacyAgreement* consent) {
    if (consent == nullptr) {
        return nullptr;
    }
    const engine::Toggle* toggle = consent->toggle.Get();
    const engine::Button* confirm = consent->confirm.Get();
    // The parameter is generic because the toggle and the buttons are of different types; a
    // missing one gives null.
    auto path = [](const auto* component) {
        return component != nullptr ? Json(component->gameObject().Path()) : Json(nullptr);
    };
    return Json{{"panel", consent->gameObject().Path()},
                {"ticked", toggle != nullptr && toggle->isOn()},
                {"toggle", path(toggle)},
                {"confirm", Json{{"path", path(confirm)},
                                 {"interactable", confirm != nullptr && confirm->interactable()}}},
                {"privacy", path(consent->privacy.Get())},
                {"cancel", path(consent->cancel.Get())}};
}

Json Audio(const game::AudioManager& audio) {
    Json playing = Json::array();
    // A run that plays nothing aloud reads the sounds' lengths alone.
    bool samplesLoaded = false;
    // The braced list holds pointers, so neither list of sources is copied. This works only while
    // both lists have the same type.
    for (const auto* group : {&audio.bgmSource, &audio.seSource}) {
        for (const auto& ref : *group) {
            const engine::AudioSource* source = ref.Get();
            if (source == nullptr) {
                continue;
            }
            if (source->isPlaying()) {
                // One name is added for each playing source, so a name can appear twice when two
                // playing sources share it.
                playing.push_back(source->gameObject().name());
            }
            // One source whose clip has samples is enough, and the flag never goes back to false.
            // A clip that has no samples leaves it as it was.
            samplesLoaded = samplesLoaded || (source->clip && !source->clip->samples().empty());
        }
    }
    return Json{{"playing", std::move(playing)},
                {"bgmVolume", audio.GetBgmVolume()},
                {"seVolume", audio.GetSEVolume()},
                {"samplesLoaded", samplesLoaded}};
}

Json Dialogs(const game::DialogManager& dialogs) {
    Json lines = Json::array();
    for (const auto& ref : dialogs.shownDialogs()) {
        if (const game::Dialog* bubble = ref.Get()) {
            lines.push_back(bubble->content);
        }
    }
    const game::Chat* chat = dialogs.nowChatRecord();
    // The chat's identifier is given only while `isChating` is set. Outside a chat `chat` is null,
    // even if the manager still returns a record.
    return Json{{"isChating", dialogs.isChating},
                {"chat", dialogs.isChating && chat != nullptr ? Json(chat->chatID) : Json(nullptr)},
                {"lines", std::move(lines)},
                {"clickPanel", dialogs.clickPanel ? Json(dialogs.clickPanel->gameObject().Path())
                                                  : Json(nullptr)}};
}

/// The way guide: depth, the arrow home, the fuel of the way home, the gravity sign.
void AddWayGuide(Json& dump, const game::WayGuide* guide) {
    // Without a guide the keys `depth`, `home`, `homeFuel` and `gravitySign` are all left out.
    // With one they are all there, and a depth or fuel that has no value is null, which keeps it
    // apart from a real 0.
    if (guide == nullptr) {
        return;
    }
    const game::WayGuide::Shown& shown = guide->shown();
    dump["depth"] = shown.depth ? Json(*shown.depth) : Json(nullptr);
    dump["home"] = Json{
        {"shown", shown.arrow},
        {"direction", shown.direction},
        {"rows", shown.rows},
        {"warning", shown.warning},
        {"path", guide->homeArrow ? Json(guide->homeArrow->gameObject().Path()) : Json(nullptr)}};
    dump["homeFuel"] = shown.homeFuel ? Json(*shown.homeFuel) : Json(nullptr);
    dump["gravitySign"] = shown.gravity;
}

/// The end screen's figures and buttons, or null until it is shown.
Json Ending(const game::EndScreen* screen) {
    // The figures decide whether there is an ending to report. Once they exist the object is
    // written, and its `shown` tells separately whether the view is active at the moment.
    if (screen == nullptr || !screen->figures()) {
        return nullptr;
    }
    const game::RunFigures& f = *screen->figures();
    return Json{{"seed", f.seed},
                {"deepest", f.deepest},
                {"rounds", f.rounds},
                {"deaths", f.deaths},
                {"made", f.made},
                {"seconds", f.seconds},
                {"digs", f.digs},
                {"shown", screen->view && screen->view->activeInHierarchy()},
                {"newBoard", PathOf(screen->newBoardButton.Get())},
                {"sameSeed", PathOf(screen->sameSeedButton.Get())}};
}

/// The chats played so far, in order, and the log panel's controls.
Json ChatLog(const game::ChatLogPanel* log) {
    if (log == nullptr) {
        return nullptr;
    }
    Json chats = Json::array();
    for (const game::Chat& chat : log->chats()) {
        chats.push_back(Json{{"id", chat.chatID}, {"lines", chat.contents}});
    }
    return Json{{"chats", std::move(chats)},
                {"open", log->isOpen()},
                {"openButton", PathOf(log->openButton.Get())},
                {"closeButton", PathOf(log->closeButton.Get())}};
}

/// The title's way back into a saved game: whether 继续 is offered, and the line saying
/// why a save could not be continued.
Json TitleContinue(const game::GameManager& title) {
    const engine::Button* resume = title.continueButton.Get();
    const engine::Text* note = title.continueNote.Get();
    // `activeSelf` reads the button's own switch, so `continue` can be true while a parent object
    // is off. The note is treated the same way: text left in a note that is switched off is
    // reported as null.
    return Json{{"continue", resume != nullptr && resume->gameObject().activeSelf()},
                {"path", PathOf(resume)},
                {"note", note != nullptr && note->gameObject().activeSelf() ? Json(note->text())
                                                                            : Json(nullptr)}};
}

/// What the next round will do, as its marks show it: the cards that move, and the devices
/// that count down with the cells their blasts reach (null before play).
Json Preview(game::RoundMarks* marks) {
    // The marks are asked for a preview only once the board has the player's display, the same
    // condition on which Phase answers "play". Here the board is reached through its static
    // instance, not through the session.
    if (marks == nullptr || game::CardManager::instance == nullptr ||
        !game::CardManager::instance->playerDisplay) {
        return nullptr;
    }
    const game::RoundPreview& preview = marks->Current();
    Json falls = Json::array();
    for (const game::FallPreview& fall : preview.falls) {
        const engine::Vector2 step = fall.to - fall.from;
        // Board y grows downwards, and y is tested before x. A fall from (3, 4) to (3, 5) has the
        // step (0, 1) and reads "down"; one from (3, 4) to (2, 4) has the step (-1, 0) and reads
        // "left".
        const char* direction = step.y < 0.0f   ? "up"
                                : step.y > 0.0f ? "down"
                                : step.x < 0.0f ? "left"
                                                : "right";
        // The mark is looked up by card and may be missing; the fall is still listed then, with a
        // null `mark`. The devices below follow the same rule.
        const engine::GameObject* mark = marks->FallMarkOf(*fall.card);
        falls.push_back(Json{{"id", fall.card->id},
                             {"from", Pos(fall.from)},
                             {"to", Pos(fall.to)},
                             {"direction", direction},
                             {"mark", mark != nullptr ? Json(mark->Path()) : Json(nullptr)}});
    }
    Json devices = Json::array();
    for (const game::DevicePreview& device : preview.devices) {
        Json cells = Json::array();
        for (const engine::Vector2 cell : device.blastCells) {
            cells.push_back(Pos(cell));
        }
        const engine::GameObject* mark = marks->CountdownMarkOf(*device.device);
        devices.push_back(Json{{"id", device.device->id},
                               {"cell", Pos(device.cell)},
                               {"countdown", device.countdown},
                               {"goesOff", device.goesOff},
                               {"blastCells", std::move(cells)},
                               {"mark", mark != nullptr ? Json(mark->Path()) : Json(nullptr)}});
    }
    // `blastFrames` is only the number of frames, unlike the two lists beside it.
    return Json{{"falls", std::move(falls)},
                {"devices", std::move(devices)},
                {"blastFrames", marks->blastFrames().size()}};
}

}  // namespace

// The order of the tests is the rule, since several can hold at once. An active consent panel wins
// over everything, a board with its player's display wins over a title view that is still active,
// and "loading" is what remains when no other test holds.
const char* Phase(GameSession& session) {
    const auto& refs = session.refs();
    if (const game::PrivacyAgreement* consent = refs.privacyAgreement.Get();
        consent != nullptr && consent->gameObject().activeInHierarchy()) {
        return "consent";
    }
    const game::CardManager* board = refs.cardManager.Get();
    if (board != nullptr && board->playerDisplay) {
        return "play";
    }
    const game::GameManager* gm = refs.gameManager.Get();
    if (gm != nullptr && gm->TitleView && gm->TitleView->activeSelf()) {
        return "title";
    }
    return "loading";
}

nlohmann::ordered_json DumpState(GameSession& session, DumpParts parts) {
    engine::Scene& scene = session.scene();
    const auto& refs = session.refs();
    // Keys keep the order in which they are first set, so moving a block changes the text of the
    // dump, though not a lookup by key.
    Json dump;
    dump["phase"] = Phase(session);
    dump["frame"] = scene.frameCount();
    dump["time"] = scene.time();

    // Both blocks depend on the game manager alone and not on the phase, so `loading` and `title`
    // are also written during play; their own flags tell what is on.
    if (const game::GameManager* gm = refs.gameManager.Get()) {
        Json loading{{"text", gm->loadText ? gm->loadText->text() : ""},
                     {"reports", gm->reports()},
                     {"shown", gm->LoadView && gm->LoadView->activeInHierarchy()}};
        dump["loading"] = std::move(loading);
        dump["title"] = TitleContinue(*gm);
    }

    const game::CardManager* board = refs.cardManager.Get();
    const game::PlayerCardDisplay* playerView = board ? board->playerDisplay.Get() : nullptr;
    const game::PlayerCard* player = board ? board->model().player().get() : nullptr;
    // Both the player's view and the player in the model are needed, so a player that has no view
    // yet adds neither `player` nor `train`.
    if (playerView != nullptr && player != nullptr) {
        dump["player"] = Player(*player);
        Json train = Json::array();
        for (const auto& member : player->carriages) {
            if (member != nullptr) {
                train.push_back(Json{{"id", member->id}, {"pos", Pos(member->pos)}});
            }
        }
        dump["train"] = std::move(train);
    }
    if (board != nullptr) {
        dump["rounds"] = board->roundsPlayed();
        dump["onScreen"] = OnScreenCells(*board);
        // The full grid is optional because it grows with the board's area. `onScreen` is written
        // either way, so a dump without the grid still tells what the board shows.
        if (parts.grid) {
            dump["grid"] = Grid(*board);
        }
        int total = 0;
        int active = 0;
        // The counters run on across all the roots of the scene, so card views outside the board,
        // wherever they hang, are part of the sums.
        for (const auto& root : scene.roots()) {
            CountViews(*root, total, active);
        }
        dump["views"] = Json{{"total", total}, {"active", active}};
        dump["dropSlots"] = DropSlots(*board);
    }
    if (playerView != nullptr) {
        // `board` needs no test of its own here: `playerView` was read through it and can be
        // non-null only when the board is.
        const game::Holdings& holdings = board->model().holdings();
        dump["backpacks"] = Backpacks(*playerView, holdings);
        if (const game::UpgradeDisplay* upgrades = playerView->upgradeDisplay.Get()) {
            dump["upgradePanel"] = UpgradePanel(*upgrades, holdings);
        }
    }

    // `crafting` is written only while the board has its player's display; before that the key is
    // missing. Panels that are gone are skipped, so a station's place in this list can differ from
    // its place in the manager's.
    if (const game::CarriageManager* carriages = refs.carriageManager.Get();
        carriages != nullptr && board != nullptr && board->playerDisplay) {
        Json stations = Json::array();
        for (const auto& panel : carriages->craftingDisplays) {
            if (panel) {
                stations.push_back(CraftingPanel(*panel));
            }
        }
        dump["crafting"] = std::move(stations);
    }
    dump["popup"] = Popup(scene);
    dump["notice"] = Notice(scene);
    // The test has to come before the rectangle is added: setting a key on a null value would make
    // it an object, and a reader could no longer tell that there is no notice.
    if (!dump["notice"].is_null()) {
        dump["notice"]["rect"] = NoticeRect(session);
    }

    Json buttons = Json::object();
    // The button is looked up by its path in the scene. If it is not there, `sensing` is left out,
    // whereas `upgrade` is always written, as an empty list if need be.
    if (const engine::GameObject* sensing = scene.Find("Canvas/SensingButton")) {
        buttons["sensing"] =
            Json{{"path", sensing->Path()}, {"shown", sensing->activeInHierarchy()}};
    }
    Json upgradeButtons = Json::array();
    if (board != nullptr && board->buttonLayout) {
        for (const auto& child : board->buttonLayout->children()) {
            upgradeButtons.push_back(child->Path());
        }
    }
    buttons["upgrade"] = std::move(upgradeButtons);
    dump["buttons"] = std::move(buttons);

    if (const game::PropertylPanel* bars = refs.propertylPanel.Get()) {
        dump["bars"] = Json{{"fuelText", bars->fuelTextValue()}, {"hpText", bars->hpTextValue()}};
    }
    if (board != nullptr) {
        Json cameras;
        // With a board both camera keys are present, and a camera that is missing has a null
        // priority.
        cameras["player"] =
            board->playerCamera ? Json(board->playerCamera->priority) : Json(nullptr);
        cameras["end"] = board->theEndCamera ? Json(board->theEndCamera->priority) : Json(nullptr);
        dump["cameras"] = std::move(cameras);
    }
    // The flags come from the board's model; the story manager is only tested for presence, and
    // without it the block is left out.
    if (board != nullptr && refs.storyManager) {
        const game::StoryFlags& story = board->model().storyFlags();
        dump["story"] =
            Json{{"isScening", story.isScening},     {"isBackHome", story.isBackHome},
                 {"isMakeDill", story.isMakeDill},   {"isMakeCarriage", story.isMakeCarriage},
                 {"isInGravity", story.isInGravity}, {"isInDeathSea", story.isInDeathSea},
                 {"isTheEnd", story.isTheEnd}};
    }
    // These helpers test for null themselves, so the references go in unchecked. `preview`,
    // `ending`, `chatLog` and `consent` are therefore present in every dump, if only as null,
    // while a missing way guide adds no keys.
    AddWayGuide(dump, refs.wayGuide.Get());
    dump["preview"] = Preview(refs.roundMarks.Get());
    dump["ending"] = Ending(refs.endScreen.Get());
    dump["chatLog"] = ChatLog(refs.chatLog.Get());
    dump["consent"] = Consent(refs.privacyAgreement.Get());
    if (const game::DialogManager* dialogs = refs.dialogManager.Get()) {
        dump["dialog"] = Dialogs(*dialogs);
    }
    if (const game::AudioManager* audio = refs.audioManager.Get()) {
        dump["audio"] = Audio(*audio);
    }
    AddSettingsState(dump, refs);
    dump["screen"] = ScreenDump(session);
    if (parts.log) {
        Json log = Json::array();
        // The lines come from the static engine::Debug and not from the session; only their text
        // is kept.
        for (const engine::LogLine& line : engine::Debug::Lines()) {
            log.push_back(line.text);
        }
        dump["log"] = std::move(log);
    }
    return dump;
}

}  // namespace app
