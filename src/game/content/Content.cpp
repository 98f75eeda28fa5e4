#include "game/content/Content.h"

#include <utility>

namespace game {

LoadResult<Content> LoadContent(const std::filesystem::path& dataDir) {
    LoadResult<Settings> settings = LoadSettings(dataDir / "settings.json");
    if (!settings) {
        return LoadError{settings.error()};
    }
    LoadResult<CardContent> cards = LoadCards(dataDir / "cards.json");
    if (!cards) {
        return LoadError{cards.error()};
    }
    LoadResult<std::vector<Chat>> chats = LoadChats(dataDir / "chats.json");
    if (!chats) {
        return LoadError{chats.error()};
    }
    LoadResult<AudioContent> audio = LoadAudio(dataDir / "audio.json");
    if (!audio) {
        return LoadError{audio.error()};
    }
    return Content{std::move(settings).value(), std::move(cards).value(), std::move(chats).value(),
                   std::move(audio).value(), nullptr};
}

}  // namespace game
