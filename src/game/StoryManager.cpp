#include "game/StoryManager.h"

#include "engine/core/Log.h"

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
    PlayStory("Start1");
    // Later work: the music, waiting for the chat, showing the sensing button and "Start2"
    // once the player has sensed.
}

void StoryManager::PlayStory(const std::string& storyName) {
    // Later work: the chat is played through the dialog manager. Until then the story's
    // name goes to the log, so that a run shows which moment came when.
    engine::Debug::Log(storyName);
}

}  // namespace game
