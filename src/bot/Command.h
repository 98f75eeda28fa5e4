#pragma once
// What a finger and the driver can do, one value type per command: the bot gives these to
// its hands and a script's lines read into them, and one executor carries both out.

#include <string>
#include <variant>

#include "bot/Pos.h"

namespace bot {

/// Passes the consent screen and presses start.
struct StartGame {
    friend bool operator==(const StartGame&, const StartGame&) = default;
};
/// Passes the consent screen and continues the saved game.
struct ContinueGame {
    friend bool operator==(const ContinueGame&, const ContinueGame&) = default;
};
/// Runs `count` frames.
struct RunFrames {
    int count = 0;
    friend bool operator==(const RunFrames&, const RunFrames&) = default;
};
/// Runs `seconds` of game time.
struct Wait {
    float seconds = 0;
    friend bool operator==(const Wait&, const Wait&) = default;
};
/// Runs until no walk, fall, pick-up, unload or death is under way.
struct Idle {
    friend bool operator==(const Idle&, const Idle&) = default;
};
/// Taps board cell (x, y), held for `seconds` (0 for a tap).
struct TapCell {
    float x = 0;
    float y = 0;
    float seconds = 0;
    friend bool operator==(const TapCell&, const TapCell&) = default;
};
/// Taps the interface object at `path`, held for `seconds` (0 for a tap).
struct TapUi {
    std::string path;
    float seconds = 0;
    friend bool operator==(const TapUi&, const TapUi&) = default;
};
/// Drags the interface object at `path` onto board cell (x, y).
struct DragToCell {
    std::string path;
    float x = 0;
    float y = 0;
    friend bool operator==(const DragToCell&, const DragToCell&) = default;
};
/// Drags the interface object at `path` onto the one at `to`.
struct DragToUi {
    std::string path;
    std::string to;
    friend bool operator==(const DragToUi&, const DragToUi&) = default;
};
/// Drags the interface object at `path` to screen pixel (x, y).
struct DragToPoint {
    std::string path;
    float x = 0;
    float y = 0;
    friend bool operator==(const DragToPoint&, const DragToPoint&) = default;
};
/// Writes the state dump to `file`, or to the output when it is empty.
struct Dump {
    std::string file;
    friend bool operator==(const Dump&, const Dump&) = default;
};
/// Draws the frame into the picture `file`.
struct Screenshot {
    std::string file;
    friend bool operator==(const Screenshot&, const Screenshot&) = default;
};

using Command = std::variant<StartGame, ContinueGame, RunFrames, Wait, Idle, TapCell, TapUi,
                             DragToCell, DragToUi, DragToPoint, Dump, Screenshot>;

/// A tap on board cell `cell`.
inline TapCell TapAt(Pos cell) {
    return {static_cast<float>(cell.x), static_cast<float>(cell.y), 0.0f};
}
/// A drag of the interface object at `path` onto board cell `cell`.
inline DragToCell DragTo(const std::string& path, Pos cell) {
    return {path, static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

/// The command as a script line says it ("tap 25 15", "drag-ui PATH cell 3 4"): for logs,
/// and read back by the script reader into the same command.
std::string ScriptLine(const Command& command);

}  // namespace bot
