/*
 * Turns the options into a storage folder, a file name and the origin a save records. A place
 * without storage means the run saves nothing.
 */
#include "app/SavePlace.h"

#include <filesystem>

#include "app/UserDataFolder.h"

namespace app {

bool IsSaveFileName(const std::string& path) {
    return engine::Storage::IsPlainName(std::filesystem::path(path).filename().string());
}

game::SavedOrigin SaveOriginOf(const Options& options) {
    game::SavedOrigin origin;
    origin.seed = options.seed;
    if (!options.boardPath.empty()) {
        origin.boardFile = std::filesystem::path(options.boardPath).filename().string();
    }
    return origin;
}

// The order of the tests is the precedence: noSave beats a given path, and a given path beats the
// mode and bot test. "saves/run1.json" gives folder "saves" and name "run1.json"; a bare name
// gives folder ".".
SavePlace DesktopSavePlace(const Options& options) {
    SavePlace place;
    if (options.noSave) {
        return place;
    }
    if (!options.savePath.empty()) {
        const std::filesystem::path file(options.savePath);
        const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
        place.storage = std::make_unique<engine::FileStorage>(folder);
        place.name = file.filename().string();
        return place;
    }
    if (options.mode != Mode::Window || options.bot) {
        return place;
    }
    const std::filesystem::path folder = UserDataFolder();
    if (!folder.empty()) {
        place.storage = std::make_unique<engine::FileStorage>(folder);
        place.name = "save.json";
    }
    return place;
}

}  // namespace app
