#pragma once
// The desktop's folder for what the game keeps between runs (the save, the settings).

#include <filesystem>

namespace app {

/// `$XDG_DATA_HOME/drilltrain`, or `~/.local/share/drilltrain` without it (a relative
/// XDG_DATA_HOME is ignored, as the base directory rules ask); empty when neither is set.
std::filesystem::path UserDataFolder();

}  // namespace app
