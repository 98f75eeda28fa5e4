#pragma once
// Everything the game loads from its data folder before the scene is built.

#include <filesystem>
#include <memory>
#include <vector>

#include "game/content/AudioLoader.h"
#include "game/content/CardLoader.h"
#include "game/content/ChatLoader.h"
#include "game/content/LoadResult.h"
#include "game/content/MapTables.h"
#include "game/content/Settings.h"
#include "game/settings/Translations.h"

namespace game {

struct BoardLayout;

struct Content {
    Settings settings;
    CardContent cards;
    std::vector<Chat> chats;
    AudioContent audio;
    /// The English of the cards, the chats and the interface.
    std::shared_ptr<const Translations> english;
    /// The map generator's row bands and fixed placements.
    std::shared_ptr<const MapTables> map;
    /// A hand-made board that replaces map generation; null for a generated board.
    std::shared_ptr<const BoardLayout> board;
};

/// Loads "settings.json", "cards.json", "chats.json", "audio.json", "english.json" and
/// "map.json" from `dataDir`; the first broken file ends it. `sounds` says whether the
/// sounds' samples are read.
LoadResult<Content> LoadContent(const std::filesystem::path& dataDir,
                                SoundData sounds = SoundData::Samples);

}  // namespace game
