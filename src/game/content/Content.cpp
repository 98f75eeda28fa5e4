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
    return Content{std::move(settings).value(), std::move(cards).value(), nullptr};
}

}  // namespace game
