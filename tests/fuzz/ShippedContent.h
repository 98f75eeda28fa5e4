#pragma once
// The shipped catalogue and settings, for the targets that check what they read against
// them. Loaded on the first input and kept for the whole run (never freed, so that no
// destructor runs while the fuzzer exits).

#include <utility>

#include "FuzzCheck.h"
#include "game/content/CardLoader.h"
#include "game/content/Settings.h"

namespace fuzz {

struct ShippedContent {
    game::CardContent cards;
    game::Settings settings;
};

inline const ShippedContent& Shipped() {
    static const ShippedContent* shipped = [] {
        auto cards = game::LoadCards(DRILLTRAIN_DATA_DIR "/cards.json");
        auto settings = game::LoadSettings(DRILLTRAIN_DATA_DIR "/settings.json");
        Require(cards.ok() && settings.ok(), "the shipped data loads");
        return new ShippedContent{std::move(cards).value(), std::move(settings).value()};
    }();
    return *shipped;
}

}  // namespace fuzz
