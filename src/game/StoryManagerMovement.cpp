// The moments the player's movement starts: the home-coming and the ending.

#include "game/StoryManager.h"

namespace game {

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
