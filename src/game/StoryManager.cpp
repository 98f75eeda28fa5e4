#include "game/StoryManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/carriage/CarriageManager.h"

namespace game {

StoryManager* StoryManager::instance = nullptr;

StoryManager::~StoryManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

void StoryManager::Awake() {
    instance = this;
}

engine::Routine StoryManager::StartStory() {
    co_await engine::WaitSeconds{1.0f};
    // Later work: the music, and waiting for the chat once chats are played.
    PlayStory("Start1");
    if (CarriageManager* carriages = CarriageManager::Instance) {
        if (engine::Canvas* canvas = carriages->canvas.Get()) {
            if (engine::GameObject* sensing = canvas->gameObject().Find("SensingButton")) {
                sensing->SetActive(true);
            }
        }
    }
    if (!isScening) {
        co_await engine::WaitUntil{[this] { return isScening; }};
    }
    PlayStory("Start2");
}

void StoryManager::PlayStory(const std::string& storyName) {
    // Later work: the chat is played through the dialog manager. Until then the story's
    // name goes to the log, so that a run shows which moment came when.
    engine::Debug::Log(storyName);
}

void StoryManager::PlayMakeDrillStory() {
    PlayStory("MakeDrill");
}

}  // namespace game
