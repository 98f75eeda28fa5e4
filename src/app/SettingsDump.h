#pragma once
// The state dump's part of the settings: the language, the volumes and the panel.

#include <nlohmann/json.hpp>

namespace game {
struct GameSceneRefs;
}

namespace app {

/// Adds "language", "volumes" and "settings" (the panel, its paths and whether it is shown).
void AddSettingsState(nlohmann::ordered_json& dump, const game::GameSceneRefs& refs);

}  // namespace app
