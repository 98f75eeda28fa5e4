// The moments the player's movement starts: the home-coming, the depths and the ending.

#include "engine/fx/EffectPlayer.h"
#include "game/StoryManager.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundNames.h"
#include "game/carriage/CarriageManager.h"
#include "game/record/ChatIds.h"
#include "game/record/Rules.h"

namespace game {

namespace {

constexpr float kClosingCardSeconds = 3.0f;

}  // namespace

// The routines run on the story manager rather than on the player's view: a story is not
// a move of the train, and whoever waits for the train to settle should not wait for it.
void StoryManager::PlayerStepped(PlayerCardDisplay& /*player*/, float row) {
    NoteRow(row);
    if (!isBackHome() && row < rules::kSurfaceRows) {
        flags().isBackHome = true;
        StartCoroutine(BackHomeStory());
    } else if (!isInGravity() && row >= rules::kGravityRow) {
        flags().isInGravity = true;
        PlayStory(chat::kInGravity);
    } else if (!isInDeathSea() && row >= rules::kDeathSeaRow) {
        flags().isInDeathSea = true;
        PlayStory(chat::kInDeathSea);
    }
    // The cameras have already turned to the ending when it starts.
    if (!isTheEnd() && row >= rules::kTheEndRow) {
        flags().isTheEnd = true;
        StartCoroutine(EndStory());
    }
}

engine::Routine StoryManager::BackHomeStory() {
    PlayStory(chat::kBackHome);
    co_await engine::WaitFrame{};
}

engine::Routine StoryManager::EndStory() {
    if (CarriageManager* carriages = CarriageManager::Instance) {
        carriages->CloseAllBackpack();
        carriages->CloseAllUpgradeView();
    }
    if (AudioManager* audio = AudioManager::instance) {
        audio->StopAllBGM();
    }
    co_await engine::WaitSeconds{2.0f};
    PlayMusic(sound::kTheEndBgm);
    co_await engine::WaitSeconds{3.0f};
    PlayStory(chat::kTheEnd);
    co_await ChatInProgress();
    co_await engine::WaitSeconds{2.0f};
    if (engine::EffectPlayer* effect = theEndEffect.Get()) {
        effect->PlayFeedbacks();
        while (effect->enabled()) {
            co_await engine::WaitFrame{};
        }
    }
    // The closing card stays a moment before the figures come up over it.
    co_await engine::WaitSeconds{kClosingCardSeconds};
    ShowFigures();
}

}  // namespace game
