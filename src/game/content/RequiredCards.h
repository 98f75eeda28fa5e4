#pragma once
// The identifiers the game's rules name, each with the class the rules need it to be.
// The catalogue must hold all of them or the game cannot be played.

#include <span>
#include <string_view>

#include "game/record/Card.h"

namespace game {

struct RequiredCard {
    std::string_view id;
    std::string_view className;  ///< for messages
    bool (*isKind)(const Card& card);
};

std::span<const RequiredCard> RequiredCards();

}  // namespace game
