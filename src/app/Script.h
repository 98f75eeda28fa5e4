#pragma once
// The headless driver's scripts: one command per line (LF, CRLF or CR), '#' starts a
// comment, a leading UTF-8 byte-order mark is skipped.

#include <istream>
#include <string>
#include <variant>
#include <vector>

namespace app {

/// The most frames a run can be given, by --max-frames or by one command of a script:
/// about 414 days of game time.
inline constexpr long kMostFrames = 2147483647;

/// The frames of 1/60 s a duration takes, rounded; the reader lets through only
/// durations of 0 to kMostFrames frames.
long FramesFor(float seconds);

struct Command {
    enum class Kind {
        Start,        ///< start
        Continue,     ///< continue
        Frames,       ///< frames N
        Wait,         ///< wait S
        Idle,         ///< idle
        Tap,          ///< tap X Y
        Press,        ///< press X Y S
        TapUi,        ///< tap-ui PATH
        PressUi,      ///< press-ui PATH S
        DragToCell,   ///< drag-ui PATH cell X Y
        DragToUi,     ///< drag-ui PATH ui PATH2
        DragToPoint,  ///< drag-ui PATH at SX SY
        Dump,         ///< dump [FILE]
        Screenshot,   ///< screenshot FILE
    };
    Kind kind = Kind::Frames;
    int line = 0;        ///< line number in the script, from 1
    std::string path;    ///< PATH, or FILE for dump/screenshot
    std::string path2;   ///< PATH2
    int count = 0;       ///< N
    float x = 0, y = 0;  ///< X Y or SX SY
    float seconds = 0;   ///< S
};

struct ParsedScript {
    std::vector<Command> commands;
    std::string error;  ///< "script line 3: ..." when a line is malformed
};

ParsedScript ParseScript(std::istream& in);

}  // namespace app
