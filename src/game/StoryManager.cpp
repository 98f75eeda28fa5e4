#include "game/StoryManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/card/CardManager.h"
#include "game/carriage/CarriageManager.h"
#include "game/record/CarriageCard.h"

namespace game {

StoryManager* StoryManager::instance = nullptr;

StoryManager::~StoryManager() {
    if (instance == this) {
        instance = nullptr;
        // The board may outlive the story: it must not call into a story that is gone.
        if (CardManager* board = CardManager::instance) {
            board->storyCues = {};
        }
        if (CarriageManager* carriages = CarriageManager::Instance) {
            carriages->craftingCues.cardMade = nullptr;
        }
    }
}

void StoryManager::Awake() {
    instance = this;
    if (CarriageManager* carriages = CarriageManager::Instance) {
        carriages->craftingCues.cardMade = [this](const Card& made) { CardMade(made); };
    }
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

void StoryManager::PlayMakeDrillStory() {
    PlayStory("MakeDrill");
}

void StoryManager::CardMade(const Card& card) {
    // The first card made, whatever its kind.
    if (!isMakeDill) {
        isMakeDill = true;
        PlayMakeDrillStory();
    }
    if (!isMakeCarriage && Is<CarriageCard>(card)) {
        isMakeCarriage = true;
        PlayStory("MarkCarriage");
    }
}

}  // namespace game
