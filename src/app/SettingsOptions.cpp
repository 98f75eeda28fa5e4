/*
 * Reads the language option and picks the storage of a run. ParseSettingsOption keeps the language
 * as text in Options, and ChosenLanguage parses that text when it is asked for.
 */
#include "app/SettingsOptions.h"

#include <filesystem>

#include "app/UserDataFolder.h"

namespace app {

bool ParseSettingsOption(const std::vector<std::string>& args, std::size_t& i, Options& options,
                         std::string& error) {
    // --save FILE, which also places the settings, is read with the save's options.
    if (args[i] != "--lang") {
        return false;
    }
    const std::string value = i + 1 < args.size() ? args[++i] : std::string();
    // A bad value still counts as an option that was read: the result is true, and only `error`
    // tells of the failure.
    if (!game::ParseLanguage(value)) {
        error = "--lang needs zh or en, got '" + value + "'";
    }
    options.language = value;
    return true;
}

std::optional<game::Language> ChosenLanguage(const Options& options) {
    return game::ParseLanguage(options.language);
}

std::shared_ptr<engine::Storage> MakeUserStorage(const Options& options) {
    if (!options.savePath.empty()) {
        const std::filesystem::path folder = std::filesystem::path(options.savePath).parent_path();
        // A bare file name has no parent path, so `--save game.json` uses the current directory.
        return std::make_shared<engine::FileStorage>(folder.empty() ? "." : folder);
    }
    if (options.mode == Mode::Window) {
        if (std::filesystem::path folder = UserDataFolder(); !folder.empty()) {
            return std::make_shared<engine::FileStorage>(std::move(folder));
        }
    }
    return std::make_shared<engine::MemoryStorage>();
}

}  // namespace app
