/*
 * Turns cues from the board and from crafting into chats. Awake hooks lambdas that hold this
 * object into both managers, so the destructor has to unhook them. The progress flags that the
 * handlers test and set live in the board's model. Chats go through PlayStory, which records them,
 * then hands them to the dialog manager or, with skipStory, writes them to the debug log. The
 * opening is a coroutine that waits on the chat status and the sensing flag between its steps.
 */
#include "game/StoryManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/ui/Canvas.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundNames.h"
#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/CarriageManager.h"
#include "game/dialog/DialogManager.h"
#include "game/hud/ChatLogPanel.h"
#include "game/hud/EndScreen.h"
#include "game/record/CarriageCard.h"
#include "game/record/ChatIds.h"

namespace game {

StoryManager* StoryManager::instance = nullptr;

StoryManager::~StoryManager() {
    // Another story manager may have woken since and put its own cues in place; those must stay.
    if (instance != this) {
        return;
    }
    instance = nullptr;
    // The board and the panels may outlive the story: they must not call into it.
    if (CardManager* board = CardManager::instance) {
        board->storyCues = {};
    }
    if (CarriageManager* carriages = CarriageManager::Instance) {
        carriages->craftingCues.cardMade = nullptr;
    }
}

void StoryManager::Awake() {
    instance = this;
    if (CardManager* board = CardManager::instance) {
        board_ = board;
        // The opening runs on the component the board hands in, while the first-make story runs on
        // this one.
        board->storyCues.gameStarted = [this](engine::Component& host) {
            host.StartCoroutine(StartStory());
        };
        // The opening waits for the first sensing.
        board->storyCues.sensed = [this] { flags().isScening = true; };
        board->storyCues.playerStepped = [this](PlayerCardDisplay& player, float row) {
            PlayerStepped(player, row);
        };
        SetFigureCues();
    }
    if (CarriageManager* carriages = CarriageManager::Instance) {
        carriages->craftingCues.cardMade = [this](const Card& made) { CardMade(made); };
    }
}

// Writes go straight into the board's model, so board_ must be set here; only the const overload
// falls back to default flags.
StoryFlags& StoryManager::flags() {
    return board_->model().storyFlags();
}

const StoryFlags& StoryManager::flags() const {
    // Read while the scene is taken down, no board reads as a game with none come yet.
    static const StoryFlags none;
    const CardManager* board = board_.Get();
    return board != nullptr ? board->model().storyFlags() : none;
}

void StoryManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(board_);
    map.Remap(theEndEffect);
    map.Remap(chatLog);
    map.Remap(endScreen);
}

engine::WaitWhile StoryManager::ChatInProgress() {
    // The dialog manager is looked up at each check rather than captured, and a null one counts as
    // no chat, which ends the wait.
    return engine::WaitWhile{[] {
        const DialogManager* dialogs = DialogManager::instance;
        return dialogs != nullptr && dialogs->GetChatStatus();
    }};
}

void StoryManager::PlayStory(const std::string& storyName) {
    DialogManager* dialogs = DialogManager::instance;
    if (dialogs == nullptr) {
        engine::Debug::LogError("No dialog manager for the story " + storyName);
        return;
    }
    // Noted before the skipStory branch, so a skipped chat still reaches the story log and the
    // chat panel; a name with no chat enters neither.
    if (const Chat* chat = dialogs->GetChat(storyName); chat != nullptr) {
        if (CardManager* board = CardManager::instance) {
            board->model().storyLog().Note(storyName);
        }
        if (chatLog) {
            chatLog->Add(*chat);
        }
    }
    if (!skipStory) {
        const CardManager* board = CardManager::instance;
        dialogs->StartChat(storyName, board != nullptr ? board->playerDisplay.Get() : nullptr);
        return;
    }
    const Chat* chat = dialogs->GetChat(storyName);
    if (chat == nullptr) {
        engine::Debug::LogError("Chat not found: " + storyName);
        return;
    }
    // The story's name on a line of its own, so that a run shows which moment came when.
    engine::Debug::Log(storyName);
    for (const std::string& line : chat->contents) {
        engine::Debug::Log(storyName + ": " + line);
    }
}

void StoryManager::PlayMusic(const char* name) {
    AudioManager* audio = AudioManager::instance;
    const engine::AudioSource* playing = audio != nullptr ? audio->FindAudio(name, false) : nullptr;
    // The title already plays it: the tune goes on rather than starting over.
    if (audio != nullptr && (playing == nullptr || !playing->isPlaying())) {
        audio->PlayBGM(name, true);
    }
}

void StoryManager::ShowSensingButton() {
    const CarriageManager* carriages = CarriageManager::Instance;
    const engine::Canvas* canvas = carriages != nullptr ? carriages->canvas.Get() : nullptr;
    if (canvas == nullptr) {
        return;
    }
    if (engine::GameObject* sensing = canvas->gameObject().Find("SensingButton")) {
        sensing->SetActive(true);
    }
}

engine::Routine StoryManager::StartStory() {
    co_await engine::WaitSeconds{1.0f};
    // Set after the wait and before the chat, so while it is false the first chat has not begun.
    flags().openingBegun = true;
    PlayStory(chat::kStart1);
    PlayMusic(sound::kCoreBgm);
    co_await ChatInProgress();
    ShowSensingButton();
    // Sensing may have come before this point, for instance during the first chat; the opening
    // then goes straight on.
    if (!isScening()) {
        co_await engine::WaitUntil{[this] { return isScening(); }};
    }
    PlayStory(chat::kStart2);
}

engine::Routine StoryManager::MakeDrillStory() {
    PlayStory(chat::kMakeDrill);
    co_await ChatInProgress();
}

void StoryManager::PlayMakeDrillStory() {
    StartCoroutine(MakeDrillStory());
}

void StoryManager::CardMade(const Card& made) {
    figures_.made.push_back(made.id);
    madeNames_.push_back(made.cardName);
    // Each flag is set before its chat starts, so a later card cannot start it again. The two
    // tests are independent: a carriage card made first sets both flags in this one call.
    if (!isMakeDill()) {
        flags().isMakeDill = true;
        PlayMakeDrillStory();
    }
    if (!isMakeCarriage() && dynamic_cast<const CarriageCard*>(&made) != nullptr) {
        flags().isMakeCarriage = true;
        PlayStory(chat::kMarkCarriage);
    }
}

}  // namespace game
