#pragma once
// The face of a card.

#include <cstdint>

namespace game {

enum class CardStatus : std::int32_t {
    Front = 0,  ///< face up
    Back = 1,   ///< face down
};

}  // namespace game
