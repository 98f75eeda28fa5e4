#pragma once
// A saved game as plain data: what the board, the player, the train and the story hold at
// rest, apart from how the running game keeps it. Written as versioned JSON (SaveWriter)
// and read back with every value checked (SaveReader).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/board/PlayerStatistics.h"
#include "game/board/StoryFlags.h"

namespace game {

/// The format this build writes; a save of a later version is refused, not guessed at.
inline constexpr int kSaveVersion = 1;

/// One card record: on the board, in a slot or in the train.
struct SavedCard {
    std::string id;
    bool front = false;  ///< face up
    bool hide = true;    ///< still covered
    bool on = false;     ///< its view is switched on
    int digs = 1;        ///< what is left to dig
    int stack = 1;
    std::optional<int> countdown;  ///< a device's rounds left
    std::optional<int> slotMax;    ///< a carriage's slots

    bool operator==(const SavedCard&) const = default;
};

/// A panel's slots in slot order; an empty slot is none.
using SavedSlots = std::vector<std::optional<SavedCard>>;

struct SavedCell {
    int x = 0;
    int y = 0;
    SavedCard card;

    bool operator==(const SavedCell&) const = default;
};

struct SavedPlayer {
    int x = 0;
    int y = 0;
    PlayerStatistics statistics;
    /// The hover engine has put the next fall off once already.
    bool hoverHeld = false;
    /// The upgrade panel's slots in panel order: the identifier fitted, or none.
    std::vector<std::optional<std::string>> upgrades;
    SavedSlots backpack;

    bool operator==(const SavedPlayer&) const = default;
};

/// A carriage behind the player, in train order.
struct SavedMember {
    int x = 0;
    int y = 0;
    SavedCard card;
    SavedSlots backpack;  ///< empty for a carriage without a store

    bool operator==(const SavedMember&) const = default;
};

struct SavedStory {
    /// The moments come, the opening's first chat among them (written as "opened").
    StoryFlags flags;
    /// The chats played, in order (what the chat log shows).
    std::vector<std::string> chats;

    bool operator==(const SavedStory&) const = default;
};

/// What board the game was begun on, for the player's information: a resumed game is laid
/// from the cells below, whatever board it came from.
struct SavedOrigin {
    std::optional<std::uint64_t> seed;
    std::string boardFile;  ///< the hand-made board's file name; empty for a generated one

    bool operator==(const SavedOrigin&) const = default;
};

struct SaveGame {
    int version = kSaveVersion;
    SavedOrigin origin;
    int width = 0;
    int height = 0;
    /// Every occupied cell but the train's: the crafting stations first, in the order the
    /// game made their panels, then the rest row by row.
    std::vector<SavedCell> cells;
    SavedPlayer player;
    std::vector<SavedMember> train;
    SavedStory story;
    long rounds = 0;
    engine::Random::State random{1, 0};

    bool operator==(const SaveGame&) const = default;
};

}  // namespace game
