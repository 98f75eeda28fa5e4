/*
 * Loads the data files in the order their contents depend on each other and gathers them into one
 * Content. Settings, cards and chats come first, since the translations are checked against the
 * cards and chats, and the map against the cards and the map size. Each failure returns at once
 * with that loader's message.
 */
#include "game/content/Content.h"

#include <utility>

#include "game/content/EnglishLoader.h"
#include "game/content/MapLoader.h"

namespace game {

LoadResult<Content> LoadContent(const std::filesystem::path& dataDir, SoundData sounds) {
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
    LoadResult<AudioContent> audio = LoadAudio(dataDir / "audio.json", sounds);
    if (!audio) {
        return LoadError{audio.error()};
    }
    // The subjects point at the loaded chats, so they must stay in place until the English is
    // read.
    EnglishSubjects subjects{cards.value().cardCollection.All(), &chats.value()};
    // The player record lives outside the collection and is added by hand, so that it can be
    // translated too.
    subjects.cards.push_back(cards.value().player);
    LoadResult<Translations> english = LoadEnglish(dataDir / "english.json", subjects);
    if (!english) {
        return LoadError{english.error()};
    }
    const MapRules mapRules{&cards.value().cardCollection,
                            static_cast<int>(settings.value().mapSize.x),
                            static_cast<int>(settings.value().mapSize.y)};
    LoadResult<MapTables> map = LoadMap(dataDir / "map.json", mapRules);
    if (!map) {
        return LoadError{map.error()};
    }
    // The moves come last: the subjects and map rules above point into these results, which must
    // not be read after this.
    return Content{std::move(settings).value(),
                   std::move(cards).value(),
                   std::move(chats).value(),
                   std::move(audio).value(),
                   std::make_shared<const Translations>(std::move(english).value()),
                   std::make_shared<const MapTables>(std::move(map).value()),
                   nullptr};
}

}  // namespace game
