/*
 * Turns the argument list into an Options value, or into one line saying what is wrong with it.
 * ParseOptions walks the list, offering each argument first to the settings options, then to the
 * save options, then to its own chain of names; an option with a value moves the index past it.
 * Rules between options are checked after the walk, so they hold in whatever order the options
 * were given.
 */
#include "app/Options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>

#include "app/SavePlace.h"
#include "app/Script.h"
#include "app/SettingsOptions.h"

namespace app {
namespace {

// Takes the text only as a whole: from_chars must stop at its very end, so "12x", a leading space
// and a '+' fail, and so does a number too large for T. A '-' is read only for a signed T. On
// false, out may still have changed: "12x" leaves 12 in it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto result = std::from_chars(begin, end, out);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

/// "WxH" with both sides whole numbers within the limits.
bool ParseSize(const std::string& text, ScreenSize& out) {
    // Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2"
    // for the height, which ParseNumber refuses.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    const auto inRange = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    return ParseNumber(text.substr(0, x), out.width) &&
           ParseNumber(text.substr(x + 1), out.height) && inRange(out.width) && inRange(out.height);
}

/// --save FILE and --no-save; false when `arg` is neither. `error` is set for a bad one.
bool ParseSaveOption(const std::string& arg, const std::function<bool(std::string&)>& value,
                     Options& o, std::string& error) {
    // The result tells whether arg was recognised, not whether it was good: a bad --save returns
    // true with error set, which keeps the caller from trying its other names.
    if (arg == "--no-save") {
        o.noSave = true;
    } else if (arg == "--save") {
        if (!value(o.savePath) || o.savePath.empty()) {
            error = "--save needs a file name";
        }
    } else {
        return false;
    }
    return true;
}

/// "ID[,ID...]": identifiers of letters, digits and '_', as the catalogue writes them.
bool ParseIdList(const std::string& text, std::vector<std::string>& out) {
    std::size_t start = 0;
    // The <= gives a trailing comma one more turn: in "A," start reaches 2, the size, so the piece
    // is empty and the list is refused. "A,B" ends with start at 4, past its size of 3. An empty
    // text is refused in the same way.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string id = text.substr(start, comma - start);
        // The cast is needed because isalnum is undefined for negative values other than EOF, and
        // a plain char may be negative for bytes above 127.
        const bool plain = std::all_of(id.begin(), id.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
        });
        if (id.empty() || !plain) {
            return false;
        }
        // Appends, so the ids of a repeated --withhold add up. Ids before a bad piece stay in out
        // although the result is false.
        out.push_back(id);
        start = comma + 1;
    }
    return true;
}

/// What the save options cannot go with.
std::string CheckSaveOptions(const Options& o) {
    if (o.noSave && !o.savePath.empty()) {
        return "--save and --no-save go one without the other";
    }
    if (!o.savePath.empty() && !IsSaveFileName(o.savePath)) {
        return "--save needs a file name of letters, digits, '.', '-' and '_', got '" + o.savePath +
               "'";
    }
    return "";
}

}  // namespace

// Exit code 3 and the default of 60 frames are repeated here as text; Run.cpp sets them, and
// Options.h the default data folder, so a change there needs one here.
std::string UsageText() {
    return "usage: drilltrain [options]\n"
           "\n"
           "  --seed N          play board N (default: a new board every run)\n"
           "  --data DIR        folder with the game's data files (default: data)\n"
           "  --show-all-map    place every card uncovered and keep every card view on\n"
           "  --create-mode     craft without materials\n"
           "  --board FILE      play the hand-made board in FILE instead of a generated one\n"
           "  --skip-story      write the story's chats to the debug log instead of showing them\n"
           "  --save FILE       keep the saved game in FILE and the settings beside it\n"
           "                    (default: the user's data folder, ~/.local/share/drilltrain;\n"
           "                    headless and offscreen runs keep nothing without it)\n"
           "  --no-save         save nothing\n"
           "  --font FILE       font file with Chinese glyphs (default: the system's CJK font)\n"
           "  --headless        run without a window (for scripts, tests and bots)\n"
           "  --offscreen       draw into an offscreen surface (screenshots without a display)\n"
           "  --size WxH        the window's (or offscreen surface's) size in pixels\n"
           "  --script FILE|-   run the commands in FILE (or standard input), then quit\n"
           "  --max-frames N    stop with exit code 3 after N frames\n"
           "  --screenshot FILE write a PNG of the frame after --frames N frames, then quit\n"
           "  --frames N        frames to run before --screenshot (default 60)\n"
           "  --bot             let the bot play; with --headless it prints one JSON line\n"
           "                    of how far it got when it stops\n"
           "  --bot-shot FILE   with --bot: a PNG of the deepest moment (needs drawing)\n"
           "  --bot-trace FILE  with --bot: a line a round (what it was, row, fuel, hp, ...)\n"
           "  --withhold ID,... take these cards off every station's crafting pages\n"
           "  --lang zh|en      the language of the game's texts (default: the kept choice)\n"
           "  --verbose         echo the debug log to standard error\n"
           "  --help            show this text\n";
}

// Stops at the first bad argument. A later option overwrites an earlier one that sets the same
// field, as --headless and --offscreen do with mode. --help only sets its flag, so a bad option
// after it is still an error.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    auto fail = [&](const std::string& message) {
        parsed.error = message;
        return parsed;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument whatever it looks like and moves i onto it, so the loop's ++i
        // goes on after the value. In "--seed --bot" the value is "--bot", which then fails as a
        // number. At the end of the list it returns false and leaves out alone.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        // Here v brings back the error of a settings option; the branches below use it for the
        // option's value.
        if (ParseSettingsOption(args, i, o, v)) {
            if (!v.empty()) {
                return fail(v);
            }
        } else if (std::string error; ParseSaveOption(arg, value, o, error)) {
            if (!error.empty()) {
                return fail(error);
            }
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.mode = Mode::Headless;
        } else if (arg == "--offscreen") {
            o.mode = Mode::Offscreen;
        } else if (arg == "--show-all-map") {
            o.showAllMap = true;
        } else if (arg == "--create-mode") {
            o.createMode = true;
        } else if (arg == "--skip-story") {
            o.skipStory = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--seed") {
            // Parsed into a local, so o.seed stays unset unless the number is good. Being
            // optional, it tells seed 0 from no seed.
            std::uint64_t seed = 0;
            if (!value(v) || !ParseNumber(v, seed)) {
                return fail("--seed needs a whole number, got '" + v + "'");
            }
            o.seed = seed;
        } else if (arg == "--max-frames") {
            long n = 0;
            // ParseNumber reads a '-' for the signed n, hence the separate test for n < 0. Zero
            // passes.
            if (!value(v) || !ParseNumber(v, n) || n < 0 || n > kMostFrames) {
                return fail("--max-frames needs a whole number of frames up to " +
                            std::to_string(kMostFrames) + ", got '" + v + "'");
            }
            o.maxFrames = n;
        } else if (arg == "--frames") {
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0) {
                return fail("--frames needs a whole number of frames, got '" + v + "'");
            }
            o.frames = n;
        } else if (arg == "--size") {
            ScreenSize size;
            if (!value(v) || !ParseSize(v, size)) {
                return fail("--size needs WIDTHxHEIGHT in pixels, each from " +
                            std::to_string(kSmallestSide) + " to " + std::to_string(kLargestSide) +
                            ", got '" + v + "'");
            }
            o.size = size;
        } else if (arg == "--script") {
            // The second test refuses an argument that is there but empty, since an empty path
            // stands for no script.
            if (!value(o.scriptPath) || o.scriptPath.empty()) {
                return fail("--script needs a file name or -");
            }
        } else if (arg == "--data") {
            if (!value(o.dataDir) || o.dataDir.empty()) {
                return fail("--data needs a folder");
            }
        } else if (arg == "--board") {
            if (!value(o.boardPath) || o.boardPath.empty()) {
                return fail("--board needs a board file");
            }
        } else if (arg == "--font") {
            if (!value(o.fontPath) || o.fontPath.empty()) {
                return fail("--font needs a font file");
            }
        } else if (arg == "--bot") {
            o.bot = true;
        } else if (arg == "--bot-shot") {
            if (!value(o.botShotPath) || o.botShotPath.empty()) {
                return fail("--bot-shot needs a file name");
            }
        } else if (arg == "--bot-trace") {
            if (!value(o.botTracePath) || o.botTracePath.empty()) {
                return fail("--bot-trace needs a file name");
            }
        } else if (arg == "--withhold") {
            if (!value(v) || !ParseIdList(v, o.withheld)) {
                return fail("--withhold needs card ids joined by commas, got '" + v + "'");
            }
        } else if (arg == "--screenshot") {
            if (!value(o.screenshotPath) || o.screenshotPath.empty()) {
                return fail("--screenshot needs a file name");
            }
        } else {
            return fail("unknown option '" + arg + "' (see drilltrain --help)");
        }
    }
    // RunSession turns to the bot before it looks for a script or a screenshot, so either would be
    // silently ignored.
    if (o.bot && (!o.scriptPath.empty() || !o.screenshotPath.empty())) {
        return fail("--bot plays by itself: it goes without --script and --screenshot");
    }
    if (!o.bot && (!o.botShotPath.empty() || !o.botTracePath.empty())) {
        return fail("--bot-shot and --bot-trace go with --bot");
    }
    // Tests whether the option was given, not its number: --frames 0 without --screenshot is
    // refused too.
    if (o.frames && o.screenshotPath.empty()) {
        return fail("--frames goes with --screenshot");
    }
    if (std::string error = CheckSaveOptions(o); !error.empty()) {
        return fail(error);
    }
    return parsed;
}

}  // namespace app
