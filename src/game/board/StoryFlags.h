#pragma once
// Which of the story's moments have come in this game: each plays once, so a game that
// goes on from a saved one must know them all. Kept, copied and saved as one value.

namespace game {

struct StoryFlags {
    /// The player has sensed once; the opening's second chat waits for it.
    bool isScening = false;
    bool isBackHome = false;
    bool isMakeDill = false;
    bool isMakeCarriage = false;
    bool isInGravity = false;
    bool isInDeathSea = false;
    bool isTheEnd = false;
    /// The opening's first wait is over and its first chat has begun; before, a game is
    /// not saved, since the wait cannot be resumed part-way.
    bool openingBegun = false;

    bool operator==(const StoryFlags&) const = default;
};

}  // namespace game
