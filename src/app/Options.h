#pragma once
// The command line of drilltrain.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class Mode { Window, Offscreen, Headless };

struct Options {
    Mode mode = Mode::Window;
    std::optional<std::uint64_t> seed;
    std::string scriptPath;  ///< "-" reads standard input; empty: no script
    std::string dataDir = "data";
    std::string fontPath;   ///< empty: the default CJK font
    std::string boardPath;  ///< a hand-made board instead of a generated one; empty: none
    std::string screenshotPath;
    std::optional<int> frames;  ///< with --screenshot: frames to run first
    std::optional<long> maxFrames;
    bool showAllMap = false;
    bool createMode = false;
    bool skipStory = false;
    bool bot = false;
    std::string botShotPath;
    std::string botTracePath;
    /// The save's file instead of the data folder's save.json; empty: that one.
    std::string savePath;
    bool noSave = false;
    bool help = false;
    bool verbose = false;
};

struct ParsedOptions {
    Options options;
    std::string error;  ///< one line naming the bad option; empty when fine
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
