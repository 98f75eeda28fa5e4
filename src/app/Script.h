#pragma once
// The headless driver's scripts: one command per line (LF, CRLF or CR), '#' starts a
// comment, a leading UTF-8 byte-order mark is skipped.

#include <istream>
#include <string>
#include <vector>

#include "bot/Command.h"

namespace app {

/// The most frames a run can be given, by --max-frames or by one command of a script:
/// about 414 days of game time.
inline constexpr long kMostFrames = 2147483647;

/// The frames of 1/60 s a duration takes, rounded; the reader lets through only
/// durations of 0 to kMostFrames frames.
long FramesFor(float seconds);

/// A command of a script with the line it was read from.
struct ScriptCommand {
    int line = 0;  ///< line number in the script, from 1
    bot::Command command;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;  ///< "script line 3: ..." when a line is malformed
};

ParsedScript ParseScript(std::istream& in);

}  // namespace app
