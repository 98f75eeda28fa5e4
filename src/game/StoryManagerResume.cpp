// A saved game's story: its moments stay played, and the opening goes on where it stood.

#include "game/StoryManager.h"
#include "game/audio/SoundNames.h"
#include "game/dialog/DialogManager.h"
#include "game/hud/ChatLogPanel.h"
#include "game/record/ChatIds.h"

namespace game {

void StoryManager::ResumeStory() {
    if (!openingBegun()) {
        StartCoroutine(StartStory());
        return;
    }
    // A chat in progress when the game was saved is not played again: the button it
    // leads to is there at once.
    ShowSensingButton();
    PlayMusic(isTheEnd() ? sound::kTheEndBgm : sound::kCoreBgm);
    if (!isScening()) {
        StartCoroutine(AfterFirstSensing());
    }
}

void StoryManager::ResumeChatLog(const std::vector<std::string>& chatIds) {
    const DialogManager* dialogs = DialogManager::instance;
    if (dialogs == nullptr || !chatLog) {
        return;
    }
    for (const std::string& id : chatIds) {
        if (const Chat* chat = dialogs->GetChat(id)) {
            chatLog->Add(*chat);
        }
    }
}

engine::Routine StoryManager::AfterFirstSensing() {
    co_await engine::WaitUntil{[this] { return isScening(); }};
    PlayStory(chat::kStart2);
}

}  // namespace game
