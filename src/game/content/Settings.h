#pragma once
// The board's and the camera's numbers, the two test switches, the privacy policy link
// and the kinds of the player's upgrade slots.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "game/content/LoadResult.h"
#include "game/record/UpgradeType.h"

namespace game {

struct Settings {
    engine::Vector2 mapSize{50.0f, 120.0f};   ///< columns, rows; whole numbers
    engine::Vector2 cardSize{0.38f, -0.56f};  ///< negative y: rows run down the screen
    engine::Vector2 spacing{0.03f, -0.05f};
    float targetWidth = 4.5f;  ///< world width the camera keeps in view
    bool showAllMap = false;
    bool createMode = false;
    /// Chats go to the debug log instead of the screen (for tests and a second play).
    bool skipStory = false;
    std::string privacyLink;
    /// One entry per slot of the player's upgrade panel, in panel order.
    std::vector<UpgradeType> upgradeSlots;
};

LoadResult<Settings> LoadSettings(const std::filesystem::path& file);

/// The same from a parsed document; `fileName` names it in messages.
LoadResult<Settings> ReadSettings(const nlohmann::json& document, const std::string& fileName);

}  // namespace game
