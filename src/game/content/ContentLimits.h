#pragma once
// The ranges the data files are held to: what the game can run with on a phone, with room
// for content far beyond the shipped files. A value outside is refused at load, so the
// rules never see it.

#include <cstddef>
#include <cstdint>

namespace game::limits {

// Files: read whole into memory, so bounded before they are read; the deepest format
// (a recipe list in an entry in a list in the catalogue) needs four levels.
inline constexpr std::size_t kMostFileBytes = 4 * 1024 * 1024;
inline constexpr int kDeepestNesting = 8;

// Texts, in bytes of UTF-8.
inline constexpr std::size_t kLongestId = 64;
inline constexpr std::size_t kLongestName = 120;
inline constexpr std::size_t kLongestDescription = 2000;
inline constexpr std::size_t kLongestLink = 2000;

// The board: room for every fixed placement (up to column 40, row 22) and the start cell;
// wide enough for ninety thousand card views on the generated rows, no more.
inline constexpr int kFewestColumns = 41;
inline constexpr int kFewestRows = 23;
inline constexpr int kMostColumns = 1024;
inline constexpr int kMostRows = 1024;
inline constexpr float kSmallestCard = 0.01f;  ///< world units, either side
inline constexpr float kLargestCard = 100.0f;
inline constexpr float kLargestSpacing = 100.0f;
inline constexpr float kNarrowestView = 0.1f;
inline constexpr float kWidestView = 10000.0f;

// Lists.
inline constexpr std::size_t kMostCardsInAList = 500;
inline constexpr std::size_t kMostReferences = 200;  ///< ids named by one list field
inline constexpr int kMostSlots = 32;                ///< slots of a panel, upgrade slots

// The map's tables: a band's draw has at most this many outcomes.
inline constexpr int kMostDrawOutcomes = 10000;
inline constexpr std::size_t kMostFixedPlacements = 4096;

// Chats and sounds.
inline constexpr std::size_t kMostChats = 500;
inline constexpr std::size_t kMostChatLines = 200;
inline constexpr std::size_t kLongestChatLine = 2000;
inline constexpr std::size_t kMostSounds = 100;  ///< in one group
inline constexpr std::size_t kLongestSoundPath = 260;
inline constexpr std::uintmax_t kMostSoundBytes = 64 * 1024 * 1024;

// Translations: the interface's texts (its cards and chats are bounded as above).
inline constexpr std::size_t kMostTexts = 2000;

// Card numbers.
inline constexpr int kMostStack = 999;
inline constexpr int kMostExcavationCount = 100000;
inline constexpr int kMostExcavation = 10000;  ///< required strength, and the player's own
inline constexpr int kMostFuelPerCard = 100000;
inline constexpr int kMostNeeded = 999;  ///< of one material in a recipe
inline constexpr int kMostCountdown = 10000;
inline constexpr int kMostBlastRange = 32;
inline constexpr float kLongestProcess = 3600.0f;  ///< seconds, either sign

// The player's numbers.
inline constexpr int kMostFuel = 1000000;  ///< fuel limit and fuel per dig
inline constexpr int kMostHp = 1000000;
inline constexpr int kMostDetectionRange = 32;

}  // namespace game::limits
