// A saved game's story: its moments stay played, and the opening goes on where it stood.

#include "engine/ui/Canvas.h"
#include "game/StoryManager.h"
#include "game/audio/SoundNames.h"
#include "game/carriage/CarriageManager.h"
#include "game/record/ChatIds.h"

namespace game {

void StoryManager::ResumeStory(bool opened) {
    if (!opened) {
        StartCoroutine(StartStory());
        return;
    }
    ShowSensingButton();
    PlayMusic(isTheEnd ? sound::kTheEndBgm : sound::kCoreBgm);
    if (!isScening) {
        StartCoroutine(AfterFirstSensing());
    }
}

engine::Routine StoryManager::AfterFirstSensing() {
    co_await engine::WaitUntil{[this] { return isScening; }};
    PlayStory(chat::kStart2);
}

bool StoryManager::OpeningShown() const {
    const CarriageManager* carriages = CarriageManager::Instance;
    const engine::Canvas* canvas = carriages != nullptr ? carriages->canvas.Get() : nullptr;
    const engine::GameObject* sensing =
        canvas != nullptr ? canvas->gameObject().Find("SensingButton") : nullptr;
    return sensing != nullptr && sensing->activeSelf();
}

}  // namespace game
