// The moments the player's movement starts: the home-coming and the ending.

#include "game/StoryManager.h"

#include "game/card/PlayerCardDisplay.h"
#include "game/record/Rules.h"

namespace game {

void StoryManager::PlayerStepped(PlayerCardDisplay& player, float row) {
    if (!isBackHome && row < rules::kSurfaceRows) {
        isBackHome = true;
        player.StartCoroutine(BackHomeStory());
    } else if (!isInGravity && row >= rules::kGravityRow) {
        isInGravity = true;
        PlayStory("InGravity");
    } else if (!isInDeathSea && row >= rules::kDeathSeaRow) {
        isInDeathSea = true;
        PlayStory("InDeathSea");
    }
    // The cameras have already turned to the ending when it starts.
    if (!isTheEnd && row >= rules::kTheEndRow) {
        isTheEnd = true;
        player.StartCoroutine(EndStory());
    }
}

engine::Routine StoryManager::BackHomeStory() {
    PlayStory("BackHome");
    co_await engine::WaitFrame{};
}

engine::Routine StoryManager::EndStory() {
    // Later work: the panels closed, the music, waiting for the chat and the end effect.
    // Until then only the chat is started, which writes the story's name to the log.
    PlayStory("TheEnd");
    co_return;
}

}  // namespace game
