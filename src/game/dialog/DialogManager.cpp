#include "game/dialog/DialogManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/dialog/Dialog.h"
#include "game/settings/Localizer.h"

namespace game {

DialogManager* DialogManager::instance = nullptr;

// Clears the shared pointer only if it still points here, so destroying an older manager does not
// unhook a newer one that has since awoken.
DialogManager::~DialogManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

void DialogManager::Awake() {
    instance = this;
}

void DialogManager::Start() {
    if (clickPanel) {
        clickPanel->onClick.Subscribe(this, &DialogManager::NextDialog);
    }
}

void DialogManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(dialogArea);
    map.Remap(clickPanel);
}

const Chat* DialogManager::GetChat(const std::string& id) const {
    for (const Chat& chat : chats) {
        if (chat.chatID == id) {
            return &chat;
        }
    }
    return nullptr;
}

void DialogManager::StartChat(const std::string& chatID, engine::Component* cardDisplay) {
    const Chat* chat = GetChat(chatID);
    if (chat == nullptr) {
        engine::Debug::LogError("Chat not found: " + chatID);
        return;
    }
    StartChat(*chat, cardDisplay);
}

// An empty chat is refused before any state changes, which also makes reading contents[0] below
// valid.
void DialogManager::StartChat(const Chat& chat, engine::Component* cardDisplay) {
    if (chat.contents.empty()) {
        engine::Debug::LogError("Chat has no lines: " + chat.chatID);
        return;
    }
    if (clickPanel) {
        clickPanel->gameObject().SetActive(true);
    }
    chatIndex = 0;
    // Holds its own copy, so later changes to `chats` or to the caller's object cannot disturb the
    // chat in progress.
    nowChat = std::make_shared<const Chat>(chat);
    nowCardDisplay = cardDisplay;
    isChating = true;
    CreateDialog(nowChat->contents[0]);
}

// With three lines, StartChat shows index 0, two clicks show 1 and 2, and the third click raises
// the index to 3 and closes. Clicks outside a chat do nothing.
void DialogManager::NextDialog() {
    if (!isChating || nowChat == nullptr) {
        return;
    }
    ++chatIndex;
    if (chatIndex < static_cast<int>(nowChat->contents.size())) {
        CreateDialog(nowChat->contents[static_cast<std::size_t>(chatIndex)]);
        return;
    }
    // nowChat is left set, so nowChatRecord() still gives the last chat played.
    isChating = false;
    CloseDialogPanel();
}

// Refreshes the remembered position while the speaker exists. Once it is gone, later lines are
// aimed at where it last stood when a bubble was made.
engine::Vector2 DialogManager::SpeakerPosition() {
    if (const engine::Component* speaker = nowCardDisplay.Get()) {
        lastSpeakerPos_ = speaker->transform().position().xy();
    }
    return lastSpeakerPos_;
}

void DialogManager::CreateDialog(const std::string& content) {
    engine::Scene* s = scene();
    if (s == nullptr || !dialogPrefab || !dialogArea) {
        return;
    }
    // Read anew for each line and left empty when no bars are set, which lets bubbles rise without
    // a limit.
    std::optional<float> ceilingY;
    if (const engine::RectTransform* bars = ceiling.Get()) {
        ceilingY = bars->CanvasRect().y;
    }
    // Runs before the new bubble joins the list, so that one stays at its starting place.
    for (const auto& older : dialogs) {
        if (Dialog* bubble = older.Get()) {
            bubble->ceiling = ceilingY;
            bubble->MoveUp();
        }
    }
    engine::GameObject& clone = s->Instantiate(*dialogPrefab, dialogArea.Get());
    Dialog* bubble = clone.GetComponent<Dialog>();
    // A template without a Dialog on its root leaves nothing to drive, so the clone is removed at
    // once and not recorded.
    if (bubble == nullptr) {
        s->DestroyImmediate(clone);
        return;
    }
    // The bubble types its line out, so it gets the line whole in the player's language.
    Localizer* language = localizer.Get();
    bubble->Init(language != nullptr ? language->Shown(content) : content, SpeakerPosition());
    dialogs.emplace_back(bubble);
}

// Bubbles already destroyed elsewhere are skipped, and the list is emptied even without a scene,
// so the next chat starts with no old bubbles to push.
void DialogManager::CloseDialogPanel() {
    if (clickPanel) {
        clickPanel->gameObject().SetActive(false);
    }
    if (engine::Scene* s = scene()) {
        for (const auto& shown : dialogs) {
            if (Dialog* bubble = shown.Get()) {
                s->Destroy(bubble->gameObject());
            }
        }
    }
    dialogs.clear();
}

}  // namespace game
