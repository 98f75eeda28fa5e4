#pragma once
// The options of what the game keeps and speaks: --lang and --save. The rest of the command
// line reads them only through these.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/platform/Storage.h"
#include "game/settings/Language.h"

namespace app {

/// Reads the option at `args[i]` (moving `i` past its value) when it is --lang or --save;
/// false when it is another option. `error` names a bad value.
bool ParseSettingsOption(const std::vector<std::string>& args, std::size_t& i, Options& options,
                         std::string& error);

/// The language --lang chose; none leaves the kept one.
std::optional<game::Language> ChosenLanguage(const Options& options);

/// Where the run keeps its settings (and its save): the folder of --save's file; without it
/// a window's run keeps them in the desktop's data folder, and headless and offscreen runs
/// (tests, bots, screenshots) in memory only, so that they stay hermetic.
std::shared_ptr<engine::Storage> MakeUserStorage(const Options& options);

}  // namespace app
