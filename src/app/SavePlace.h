#pragma once
// Where a desktop run keeps its saved game, as the options ask.

#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/platform/Storage.h"
#include "game/save/SaveGame.h"

namespace app {

struct SavePlace {
    std::unique_ptr<engine::Storage> storage;  ///< none: this run saves nothing
    std::string name;
};

/// `--save FILE`: that file; `--no-save`, headless and offscreen runs and the bot without
/// --save: nothing, so that tests stay hermetic; otherwise save.json in the user's data
/// folder.
SavePlace DesktopSavePlace(const Options& options);

/// What board a new game of these options is, as a save names it.
game::SavedOrigin SaveOriginOf(const Options& options);

/// Whether the last part of a --save path is a name a storage takes.
bool IsSaveFileName(const std::string& path);

}  // namespace app
