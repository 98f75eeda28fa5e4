#include "game/StoryManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/card/CardManager.h"
#include "game/carriage/CarriageManager.h"

namespace game {

StoryManager* StoryManager::instance = nullptr;

StoryManager::~StoryManager() {
    if (instance == this) {
        instance = nullptr;
        // The board may outlive the story: it must not call into a story that is gone.
        if (CardManager* board = CardManager::instance) {
            board->storyCues = {};
        }
    }
}

void StoryManager::Awake() {
    instance = this;
    CardManager* board = CardManager::instance;
    if (board == nullptr) {
        return;
    }
    board->storyCues.gameStarted = [this](engine::Component& host) {
        host.StartCoroutine(StartStory());
    };
    // The opening waits for the first sensing.
    board->storyCues.sensed = [this] { isScening = true; };
    board->storyCues.playerStepped = [this](PlayerCardDisplay& player, float row) {
        PlayerStepped(player, row);
    };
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

}  // namespace game
