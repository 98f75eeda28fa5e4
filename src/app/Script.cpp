/*
 * Reads a driver script into commands, each with its line number. ParseScript splits the stream
 * into lines, cuts comments, breaks the rest into words and passes them to ReadCommand, which
 * picks a reader by the first word. A reader returns no command when the words do not fit, and may
 * set `why` to say more; if it stays empty, ParseScript writes a general message. The first bad
 * line ends the parse with an error and no commands.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>

#include "game/content/TextCheck.h"

namespace app {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr double kFramesPerSecond = 60.0;

// Splits at white space with no quoting, so a path in a script cannot contain spaces.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) {
        words.push_back(w);
    }
    return words;
}

// The whole word must be the number: "12x" stops early and is refused, as are an empty word, a
// leading '+' and a value too large for an int.
bool ToInt(const std::string& s, int& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ToFloat(const std::string& s, float& out) {
    // from_chars for floats is missing from older standard libraries.
    std::istringstream in(s);
    // The classic locale keeps '.' as the decimal point whatever locale the program runs in.
    in.imbue(std::locale::classic());
    in >> out;
    // Reaching the end of the text proves nothing follows the number, so "1.5s" is refused.
    return !in.fail() && in.eof() && std::isfinite(out);
}

/// A duration the driver can run: finite, not negative, and no more frames than a run
/// can ever be given (past that the frame count would overflow).
bool ToDuration(const std::string& s, float& out) {
    // The product is taken in double, where the frame limit is exact; a float would round it.
    // ToFloat must come first, as it fills `out`.
    return ToFloat(s, out) && out >= 0.0f &&
           static_cast<double>(out) * kFramesPerSecond <= static_cast<double>(kMostFrames);
}

/// The line as a message shows it: control characters and malformed bytes as '?', cut
/// when long, so that the message stays one short line.
std::string ShowLine(std::string_view line) {
    constexpr std::size_t kLongest = 80;
    return game::Printable(line, kLongest);
}

/// Splits the stream into lines ending in LF, CRLF or CR.
std::vector<std::string> Lines(std::istream& in) {
    // getline splits at LF and the inner loop at each CR, so "a\rb" gives two lines and "a\r\n"
    // gives one. An empty line is kept, because ParseScript counts lines by this list.
    std::vector<std::string> lines;
    std::string chunk;
    bool first = true;
    while (std::getline(in, chunk)) {
        if (first && std::string_view(chunk).starts_with(kByteOrderMark)) {
            chunk.erase(0, kByteOrderMark.size());
        }
        first = false;
        std::size_t start = 0;
        for (std::size_t cr = chunk.find('\r'); cr != std::string::npos;
             cr = chunk.find('\r', start)) {
            lines.push_back(chunk.substr(start, cr - start));
            start = cr + 1;
        }
        // A CR just before the LF was one line end with it.
        if (start < chunk.size() || start == 0) {
            lines.push_back(chunk.substr(start));
        }
    }
    return lines;
}

using WordList = std::vector<std::string>;
using Reading = std::optional<bot::Command>;

Reading ReadCellCommand(const WordList& w) {
    const std::size_t n = w.size();
    bot::TapCell c;
    const bool press = w[0] == "press";
    // The word count is tested first, so the reads of w[1] to w[3] that follow stay in range: "tap
    // 3 4" has three words, "press 3 4 0.5" has four.
    const bool ok = n == (press ? 4u : 3u) && ToFloat(w[1], c.x) && ToFloat(w[2], c.y) &&
                    (!press || ToDuration(w[3], c.seconds));
    return ok ? Reading(c) : std::nullopt;
}

Reading ReadUiCommand(const WordList& w) {
    const std::size_t n = w.size();
    bot::TapUi c;
    const bool press = w[0] == "press-ui";
    const bool ok = n == (press ? 3u : 2u) && (!press || ToDuration(w[2], c.seconds));
    // This runs even when the count was wrong, hence the size check before reading the path.
    c.path = w.size() > 1 ? w[1] : "";
    return ok ? Reading(c) : std::nullopt;
}

/// drag-ui PATH cell X Y, drag-ui PATH ui PATH2 or drag-ui PATH at SX SY.
Reading ReadDrag(const WordList& w, std::string& why) {
    const std::size_t n = w.size();
    if (n < 3) {
        return std::nullopt;
    }
    const std::string& how = w[2];
    if (how == "ui") {
        return n == 4 ? Reading(bot::DragToUi{w[1], w[3]}) : std::nullopt;
    }
    float x = 0;
    float y = 0;
    // Shared by 'cell' and 'at', which both take two numbers. A known target word with bad numbers
    // leaves `why` empty and gets the general message; only an unknown one sets it.
    const bool at = n == 5 && ToFloat(w[3], x) && ToFloat(w[4], y);
    if (how == "cell") {
        return at ? Reading(bot::DragToCell{w[1], x, y}) : std::nullopt;
    }
    if (how == "at") {
        return at ? Reading(bot::DragToPoint{w[1], x, y}) : std::nullopt;
    }
    why = "drag-ui takes 'cell X Y', 'ui PATH' or 'at SX SY'";
    return std::nullopt;
}

/// The commands of one word or of a count or a duration.
Reading ReadPlainCommand(const WordList& w, std::string& why) {
    const std::string& verb = w[0];
    const std::size_t n = w.size();
    if (verb == "start" || verb == "continue" || verb == "idle") {
        if (n != 1) {
            return std::nullopt;
        }
        return verb == "start"      ? Reading(bot::StartGame{})
               : verb == "continue" ? Reading(bot::ContinueGame{})
                                    : Reading(bot::Idle{});
    }
    if (verb == "frames") {
        bot::RunFrames c;
        // Zero frames is accepted, a negative count is not.
        const bool ok = n == 2 && ToInt(w[1], c.count) && c.count >= 0;
        return ok ? Reading(c) : std::nullopt;
    }
    if (verb == "wait") {
        bot::Wait c;
        return n == 2 && ToDuration(w[1], c.seconds) ? Reading(c) : std::nullopt;
    }
    why = "unknown command '" + ShowLine(verb) + "'";
    return std::nullopt;
}

Reading ReadCommand(const WordList& w, std::string& why) {
    const std::string& verb = w[0];
    const std::size_t n = w.size();
    if (verb == "tap" || verb == "press") {
        return ReadCellCommand(w);
    }
    if (verb == "tap-ui" || verb == "press-ui") {
        return ReadUiCommand(w);
    }
    if (verb == "drag-ui") {
        return ReadDrag(w, why);
    }
    if (verb == "dump") {
        // The file name is optional: a bare "dump" carries an empty one.
        return n <= 2 ? Reading(bot::Dump{n == 2 ? w[1] : ""}) : std::nullopt;
    }
    if (verb == "screenshot") {
        return n == 2 ? Reading(bot::Screenshot{w[1]}) : std::nullopt;
    }
    return ReadPlainCommand(w, why);
}

}  // namespace

long FramesFor(float seconds) {
    // Rounds to the nearest frame: 0.51 s is 30.6 frames and becomes 31.
    return std::lround(static_cast<double>(seconds) * kFramesPerSecond);
}

ParsedScript ParseScript(std::istream& in) {
    ParsedScript parsed;
    int lineNumber = 0;
    for (const std::string& raw : Lines(in)) {
        // Blank and comment lines are counted too, so the number matches what an editor shows.
        ++lineNumber;
        const std::size_t hash = raw.find('#');
        // A '#' cuts the line wherever it stands, even inside a word, so no path can contain one.
        const WordList w = Words(hash == std::string::npos ? raw : raw.substr(0, hash));
        if (w.empty()) {
            continue;
        }
        std::string why;
        Reading command = ReadCommand(w, why);
        if (!command) {
            if (why.empty()) {
                why = "malformed '" + ShowLine(w[0]) + "' command";
            }
            parsed.error =
                "script line " + std::to_string(lineNumber) + ": " + why + ": " + ShowLine(raw);
            // The commands already read are dropped, so a faulty script is never run halfway.
            parsed.commands.clear();
            return parsed;
        }
        parsed.commands.push_back({lineNumber, std::move(*command)});
    }
    return parsed;
}

}  // namespace app
