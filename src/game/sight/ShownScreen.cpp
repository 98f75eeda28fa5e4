/*
 * Builds a snapshot of the running game as plain numbers, flags and scene paths, so the result
 * holds no pointers into the scene. Three readers fill one ShownScreen: the play state, the info
 * popup and the front screens. They write separate fields, and the last two run even when no board
 * exists. A missing object leaves its fields at their defaults, which is why some parts carry a
 * flag of their own saying that they are there.
 */
#include "game/sight/ShownScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/world/VirtualCamera.h"
#include "game/StoryManager.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardManager.h"
#include "game/card/CardSlot.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CardInfo.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/CraftingDisplay.h"
#include "game/carriage/UpgradeDisplay.h"
#include "game/dialog/DialogManager.h"
#include "game/hud/EndScreen.h"
#include "game/record/PlayerCard.h"
#include "game/scene/GameScene.h"
#include "game/screen/PrivacyAgreement.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {
namespace {

// Cuts the fraction off toward zero and does not round: 2.9 gives 2 and -0.5 gives 0.
int Whole(float v) {
    return static_cast<int>(v);
}

// An empty path stands for a missing part, so callers can pass a null pointer straight from an
// unset reference.
std::string PathOf(const engine::Component* part) {
    return part != nullptr ? part->gameObject().Path() : std::string();
}

// Being active is not enough, since CarriageDisplay hides a panel by setting its alpha to 0 and
// leaves it active. A panel without a canvas group counts as hidden.
bool PanelShown(const engine::GameObject& panel) {
    const auto* group = panel.GetComponent<engine::CanvasGroup>();
    return panel.activeInHierarchy() && group != nullptr && group->alpha() > 0.0f;
}

const char* KindName(UpgradeType kind) {
    switch (kind) {
        case UpgradeType::Drill:
            return "Drill";
        case UpgradeType::Engine:
            return "Engine";
        case UpgradeType::Detector:
            return "Detector";
        case UpgradeType::Attachment:
            return "Attachment";
        // All leaves the switch for the return below, which also catches a value outside the enum.
        // With no default label, a compiler that checks switches can warn when a new type is not
        // handled.
        case UpgradeType::All:
            break;
    }
    return "All";
}

ShownPlayer PlayerShown(const PlayerCard& p) {
    // These values fill ShownPlayer by position. Most are plain ints, so a changed field order in
    // the struct would still compile but put figures under the wrong names.
    ShownPlayer v{
        Whole(p.pos.x), Whole(p.pos.y),    p.fuel,           p.fuelLimit, p.fuelConsumption, p.hp,
        p.hpLimit,      p.excavationDepth, p.detectionRange, {}};
    for (const auto& u : p.upgrades) {
        v.upgrades.push_back(u->id);
    }
    return v;
}

ShownSlot SlotShown(const UICardSlot& slot) {
    ShownSlot v{slot.gameObject().Path(), {}, {}, 0};
    // A display without a card counts as a free slot too: only the slot's own path is filled, and
    // the stack stays 0.
    if (const UICardDisplay* held = slot.cardDisplay.Get(); held != nullptr && held->card) {
        v.card = held->gameObject().Path();
        v.id = held->card->id;
        v.stack = held->card->stackCount;
    }
    return v;
}

void ReadBackpacks(const PlayerCardDisplay& playerView, ShownScreen& s) {
    for (const auto& member : playerView.carriageCardDisplays()) {
        // The cast picks the backpacks out of the player's carriage displays; other kinds give
        // null and are passed over, as does a null entry.
        const auto* backpack = dynamic_cast<const BackpackCardDisplay*>(member.Get());
        if (backpack == nullptr) {
            continue;
        }
        // The card and the panel are read independently, so a backpack lacking either is still
        // listed, with that half left at its defaults.
        ShownBackpack v;
        if (backpack->card) {
            v.owner = backpack->card->id;
            v.x = Whole(backpack->card->pos.x);
            v.y = Whole(backpack->card->pos.y);
        }
        if (const BackpackDisplay* panel = backpack->backpackDisplay.Get()) {
            v.panel = panel->gameObject().Path();
            v.shown = PanelShown(panel->gameObject());
            for (const auto& slotRef : panel->uiCardSlots) {
                if (const UICardSlot* slot = slotRef.Get()) {
                    v.slots.push_back(SlotShown(*slot));
                }
            }
        }
        s.backpacks.push_back(std::move(v));
    }
}

void ReadUpgradePanel(const UpgradeDisplay& panel, ShownScreen& s) {
    // Lets a reader tell a panel that exists but is hidden from one that is missing. The slots are
    // listed in both cases.
    s.upgradePanelThere = true;
    s.upgradePanel = panel.gameObject().Path();
    s.upgradePanelShown = PanelShown(panel.gameObject());
    for (const auto& slotRef : panel.uiCardSlots) {
        if (const UICardSlot* slot = slotRef.Get()) {
            ShownUpgradeSlot v{slot->gameObject().Path(), KindName(slot->canUseUpgrade), {}, {}};
            if (const UICardDisplay* held = slot->cardDisplay.Get(); held && held->card) {
                v.card = held->gameObject().Path();
                v.id = held->card->id;
            }
            s.upgradeSlots.push_back(std::move(v));
        }
    }
}

ShownCrafting CraftingShown(const CraftingDisplay& panel) {
    ShownCrafting v;
    // Without a crafting card the position stays 0, 0, which looks the same as a card lying at
    // that cell.
    if (panel.craftingCard) {
        v.x = Whole(panel.craftingCard->pos.x);
        v.y = Whole(panel.craftingCard->pos.y);
    }
    v.panel = panel.gameObject().Path();
    v.shown = PanelShown(panel.gameObject());
    v.page = panel.pageCount;
    v.title = panel.craftTypeText ? panel.craftTypeText->text() : "";
    // The list's first child is its template; the entries follow in page order.
    const engine::ScrollRect* list = panel.craftingView.Get();
    const engine::RectTransform* content = list != nullptr ? list->content.Get() : nullptr;
    if (content != nullptr) {
        const engine::GameObject& row = content->gameObject();
        // Child 1 pairs with card 0, child 2 with card 1, and so on. The loop stops at the shorter
        // of the two lists, so neither a leftover row nor a card without a row is reported.
        for (std::size_t i = 1; i < row.childCount() && i - 1 < panel.pageCards().size(); ++i) {
            v.entries.emplace_back(row.child(i)->Path(), panel.pageCards()[i - 1]->id);
        }
    }
    v.chosen = panel.chosenCard() ? panel.chosenCard()->id : "";
    const engine::Button* confirm = panel.confirmButton.Get();
    v.confirm = PathOf(confirm);
    v.confirmInteractable = confirm != nullptr && confirm->interactable();
    v.left = PathOf(panel.leftPageButton.Get());
    v.right = PathOf(panel.rightPageButton.Get());
    v.cancel = PathOf(panel.cancelButton.Get());
    return v;
}

void ReadBoardParts(engine::Scene& scene, const CardManager& board, ShownScreen& s) {
    s.rounds = board.roundsPlayed();
    s.board = BoardShown(board);
    for (const auto& slotRef : board.slotList) {
        if (const CardSlot* slot = slotRef.Get()) {
            s.dropSlots.emplace_back(Whole(slot->pos.x), Whole(slot->pos.y));
        }
    }
    if (board.buttonLayout) {
        for (const auto& child : board.buttonLayout->children()) {
            s.upgradeButtons.push_back(child->Path());
        }
    }
    // The button is looked up by its fixed scene path, so renaming or moving that object leaves
    // the path empty and the button reported as not shown.
    if (const engine::GameObject* sensing = scene.Find("Canvas/SensingButton")) {
        s.sensingButton = sensing->Path();
        s.sensingShown = sensing->activeInHierarchy();
    }
    const int player = board.playerCamera ? board.playerCamera->priority : 0;
    const int end = board.theEndCamera ? board.theEndCamera->priority : 0;
    // A missing camera counts as priority 0 and a tie stays with the player: 10 against 10 is
    // false, 11 against 10 is true.
    s.endCamera = end > player;
}

void ReadPlay(engine::Scene& scene, const GameSceneRefs& refs, ShownScreen& s) {
    const CardManager* board = refs.cardManager.Get();
    if (board == nullptr) {
        return;
    }
    // Read before the player is checked, so the cells, rounds and drop slots are filled even when
    // inPlay stays false.
    ReadBoardParts(scene, *board, s);
    const PlayerCardDisplay* playerView = board->playerDisplay.Get();
    if (playerView == nullptr || !board->player()) {
        return;
    }
    // Set only once both the player and its display are known to exist. While it is false, the
    // player's figures, the train and the panels are defaults and not a real state.
    s.inPlay = true;
    s.player = PlayerShown(*board->player());
    for (const auto& member : board->player()->carriages) {
        if (member != nullptr) {
            s.train.push_back({member->id, Whole(member->pos.x), Whole(member->pos.y)});
        }
    }
    ReadBackpacks(*playerView, s);
    if (const UpgradeDisplay* upgrades = playerView->upgradeDisplay.Get()) {
        ReadUpgradePanel(*upgrades, s);
    }
    if (const CarriageManager* carriages = refs.carriageManager.Get()) {
        for (const auto& panel : carriages->craftingDisplays) {
            if (panel) {
                s.crafting.push_back(CraftingShown(*panel));
            }
        }
    }
}

void ReadPopup(engine::Scene& scene, ShownScreen& s) {
    const engine::GameObject* canvas = scene.Find("Canvas");
    if (canvas == nullptr) {
        return;
    }
    std::vector<CardInfo*> popups;
    canvas->GetComponentsInChildren(popups, false);
    if (!popups.empty()) {
        // With several popups, the last one in search order gives the name. A popup without a name
        // label yields an empty string, which differs from no popup at all, where the optional
        // stays unset.
        const CardInfo& popup = *popups.back();
        s.popup = popup.nameText ? popup.nameText->text() : "";
    }
}

void ReadFrontScreens(const GameSceneRefs& refs, ShownScreen& s) {
    if (const PrivacyAgreement* consent = refs.privacyAgreement.Get()) {
        s.consentThere = true;
        const engine::Toggle* toggle = consent->toggle.Get();
        s.consentToggle = PathOf(toggle);
        s.consentTicked = toggle != nullptr && toggle->isOn();
        s.consentConfirm = PathOf(consent->confirm.Get());
    }
    if (const DialogManager* dialogs = refs.dialogManager.Get()) {
        s.chatting = dialogs->isChating;
        s.chatClick = PathOf(dialogs->clickPanel.Get());
    }
    if (const StoryManager* story = refs.storyManager.Get()) {
        s.theEnd = story->isTheEnd();
    }
    // An end screen that exists but has no figures yet does not count as up, and its rounds and
    // seconds stay 0.
    if (const EndScreen* end = refs.endScreen.Get(); end != nullptr && end->figures()) {
        s.endScreen = true;
        s.endRounds = end->figures()->rounds;
        s.endSeconds = end->figures()->seconds;
    }
}

}  // namespace

ShownBoard BoardShown(const CardManager& board) {
    const CardGrid& grid = board.cardGrid();
    ShownBoard shown{grid.width(), grid.height(), {}};
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            const CardPtr& card = grid.At(x, y);
            // Cells without a card, or whose card has no cardAction, are left out, so an entry's
            // index says nothing of its place. With cards shown only at (2, 0) and (1, 1), the
            // list holds those two in that order.
            if (card && card->cardAction) {
                shown.cells.push_back({x, y, card->id, card->isHide,
                                       card->status == CardStatus::Front, card->excavationCount,
                                       card->stackCount});
            }
        }
    }
    return shown;
}

ShownScreen ReadShownScreen(engine::Scene& scene, const GameSceneRefs& refs) {
    ShownScreen s;
    ReadPlay(scene, refs, s);
    ReadPopup(scene, s);
    ReadFrontScreens(refs, s);
    return s;
}

}  // namespace game
