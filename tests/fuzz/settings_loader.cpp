// The settings loader on arbitrary bytes: it refuses with one short line or gives a board
// and camera the game can build.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "game/content/ContentLimits.h"
#include "game/content/JsonFile.h"
#include "game/content/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Text that is not valid JSON ends here with a short message; only a parsed document goes on
    // to have its values checked.
    const auto document = ParseJsonText(text, "settings.json");
    if (!document) {
        fuzz::RequireOneShortLine(document.error(), 300);
        return 0;
    }
    const auto settings = ReadSettings(document.value(), "settings.json");
    if (!settings) {
        fuzz::RequireOneShortLine(settings.error(), 300);
        return 0;
    }
    const Settings& s = settings.value();
    // The sizes are floats, so being in range is not enough: 7.5 could lie within the bounds but
    // differs from its floor and fails. Whole sizes lose nothing when converted to int column and
    // row counts.
    fuzz::Require(s.mapSize.x >= limits::kFewestColumns && s.mapSize.x <= limits::kMostColumns &&
                      s.mapSize.y >= limits::kFewestRows && s.mapSize.y <= limits::kMostRows &&
                      std::floor(s.mapSize.x) == s.mapSize.x &&
                      std::floor(s.mapSize.y) == s.mapSize.y,
                  "the board is whole and bounded");
    // One test covers all four values, because an infinity or NaN in any of them makes the sum
    // infinite or NaN; even opposite infinities add up to NaN.
    fuzz::Require(std::isfinite(s.cardSize.x + s.cardSize.y + s.spacing.x + s.spacing.y),
                  "card sizes are finite");
    // The reverse of a cell's position divides by the pitch.
    fuzz::Require(std::fabs(s.cardSize.x + s.spacing.x) >= limits::kSmallestCard &&
                      std::fabs(s.cardSize.y + s.spacing.y) >= limits::kSmallestCard,
                  "cells never fold onto each other");
    // A NaN width fails here without a test of its own, since it compares false with both bounds.
    fuzz::Require(s.targetWidth >= limits::kNarrowestView && s.targetWidth <= limits::kWidestView,
                  "the camera width is bounded");
    // size() is unsigned, so the limit is cast to the same type for the comparison. No upgrade
    // slots at all is accepted.
    fuzz::Require(s.upgradeSlots.size() <= static_cast<std::size_t>(limits::kMostSlots),
                  "upgrade slots are bounded");
    return 0;
}
