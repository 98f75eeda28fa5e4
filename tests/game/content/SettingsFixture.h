#pragma once
// A settings document the game accepts, for tests that break one value at a time.

#include <nlohmann/json.hpp>

namespace game::testing {

inline nlohmann::json ValidSettings() {
    return {{"mapSize", {50, 120}},
            {"cardSize", {0.38, -0.56}},
            {"spacing", {0.03, -0.05}},
            {"targetWidth", 4.5},
            {"showAllMap", true},
            {"createMode", false},
            {"skipStory", false},
            {"privacyLink", "https://example.org/p"},
            {"upgradeSlots", {"Drill", "All"}}};
}

}  // namespace game::testing
