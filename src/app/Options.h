#pragma once
// The command line of drilltrain.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class Mode { Window, Offscreen, Headless };

/// A window or surface size in pixels.
struct ScreenSize {
    int width = 0;
    int height = 0;
};

/// The smallest and largest side --size takes.
inline constexpr int kSmallestSide = 120;
inline constexpr int kLargestSide = 8192;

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
    std::optional<ScreenSize> size;  ///< the window, offscreen surface or headless screen
    bool showAllMap = false;
    bool createMode = false;
    bool skipStory = false;
    bool bot = false;
    std::string botShotPath;
    std::string botTracePath;
    /// Cards taken off every station's crafting pages (--withhold); checked against the
    /// catalogue once it is loaded.
    std::vector<std::string> withheld;
    std::string language;  ///< --lang: "zh" or "en"; empty: the kept choice
    /// The save's file instead of the data folder's save.json (the settings beside it);
    /// empty: that one.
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
