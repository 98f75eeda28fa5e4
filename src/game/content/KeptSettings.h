#pragma once
// The player's settings as kept between runs: "settings.json" in the game's storage, read
// with the same limits and one-line errors as the data files. A file that cannot be read is
// moved aside ("settings.json.bad") and the game starts with the defaults.

#include <string>
#include <string_view>

#include "engine/platform/Storage.h"
#include "game/content/LoadResult.h"
#include "game/settings/PlayerSettings.h"

namespace game {

inline constexpr const char* kSettingsName = "settings.json";

/// The settings in `text`; `name` names it in messages.
LoadResult<PlayerSettings> ReadPlayerSettings(std::string_view text, const std::string& name);
/// The text ReadPlayerSettings reads back as `settings`.
std::string PlayerSettingsText(const PlayerSettings& settings);

/// The kept settings, or the defaults when none are kept; a broken text is logged and
/// moved aside.
PlayerSettings LoadKeptSettings(engine::Storage& storage);
/// Replaces the kept settings; false (logged by the storage) when they could not be written.
bool KeepSettings(engine::Storage& storage, const PlayerSettings& settings);

}  // namespace game
