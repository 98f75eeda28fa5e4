/*
 * Maps the browser's physical key names to the game's keys through a small fixed table, searched
 * from top to bottom.
 */
#include "backend/web/KeyInput.h"

#include <array>
#include <utility>

namespace backend {

// Both "Escape" and "BrowserBack" give Escape. The match is exact and case-sensitive, so "keyw"
// finds nothing.
std::optional<KeyCode> KeyOfCode(std::string_view code) {
    static constexpr std::array<std::pair<std::string_view, KeyCode>, 11> kKeys{{
        {"Escape", KeyCode::Escape},
        {"BrowserBack", KeyCode::Escape},
        {"ArrowUp", KeyCode::Up},
        {"ArrowDown", KeyCode::Down},
        {"ArrowLeft", KeyCode::Left},
        {"ArrowRight", KeyCode::Right},
        {"KeyW", KeyCode::W},
        {"KeyA", KeyCode::A},
        {"KeyS", KeyCode::S},
        {"KeyD", KeyCode::D},
        {"Space", KeyCode::Space},
    }};
    for (const auto& [name, key] : kKeys) {
        if (name == code) {
            return key;
        }
    }
    return std::nullopt;
}

}  // namespace backend
