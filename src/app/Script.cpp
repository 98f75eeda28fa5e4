#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

#include "game/content/TextCheck.h"

namespace app {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr double kFramesPerSecond = 60.0;

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) {
        words.push_back(w);
    }
    return words;
}

bool ToInt(const std::string& s, int& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ToFloat(const std::string& s, float& out) {
    // from_chars for floats is missing from older standard libraries.
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    in >> out;
    return !in.fail() && in.eof() && std::isfinite(out);
}

/// A duration the driver can run: finite, not negative, and no more frames than a run
/// can ever be given (past that the frame count would overflow).
bool ToDuration(const std::string& s, float& out) {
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

}  // namespace

long FramesFor(float seconds) {
    return std::lround(static_cast<double>(seconds) * kFramesPerSecond);
}

ParsedScript ParseScript(std::istream& in) {
    ParsedScript parsed;
    int lineNumber = 0;
    for (const std::string& raw : Lines(in)) {
        ++lineNumber;
        const std::size_t hash = raw.find('#');
        const std::vector<std::string> w =
            Words(hash == std::string::npos ? raw : raw.substr(0, hash));
        if (w.empty()) {
            continue;
        }
        Command c;
        c.line = lineNumber;
        const std::string& verb = w[0];
        const std::size_t n = w.size();
        bool ok = false;
        std::string why;
        if (verb == "start" || verb == "idle") {
            c.kind = verb == "start" ? Command::Kind::Start : Command::Kind::Idle;
            ok = n == 1;
        } else if (verb == "continue") {
            c.kind = Command::Kind::Continue;
            ok = n == 1;
        } else if (verb == "frames") {
            c.kind = Command::Kind::Frames;
            ok = n == 2 && ToInt(w[1], c.count) && c.count >= 0;
        } else if (verb == "wait") {
            c.kind = Command::Kind::Wait;
            ok = n == 2 && ToDuration(w[1], c.seconds);
        } else if (verb == "tap") {
            c.kind = Command::Kind::Tap;
            ok = n == 3 && ToFloat(w[1], c.x) && ToFloat(w[2], c.y);
        } else if (verb == "press") {
            c.kind = Command::Kind::Press;
            ok = n == 4 && ToFloat(w[1], c.x) && ToFloat(w[2], c.y) && ToDuration(w[3], c.seconds);
        } else if (verb == "tap-ui") {
            c.kind = Command::Kind::TapUi;
            ok = n == 2;
            c.path = ok ? w[1] : "";
        } else if (verb == "press-ui") {
            c.kind = Command::Kind::PressUi;
            ok = n == 3 && ToDuration(w[2], c.seconds);
            c.path = w.size() > 1 ? w[1] : "";
        } else if (verb == "drag-ui") {
            if (n >= 3) {
                c.path = w[1];
                const std::string& how = w[2];
                if (how == "cell") {
                    c.kind = Command::Kind::DragToCell;
                    ok = n == 5 && ToFloat(w[3], c.x) && ToFloat(w[4], c.y);
                } else if (how == "ui") {
                    c.kind = Command::Kind::DragToUi;
                    ok = n == 4;
                    c.path2 = ok ? w[3] : "";
                } else if (how == "at") {
                    c.kind = Command::Kind::DragToPoint;
                    ok = n == 5 && ToFloat(w[3], c.x) && ToFloat(w[4], c.y);
                } else {
                    why = "drag-ui takes 'cell X Y', 'ui PATH' or 'at SX SY'";
                }
            }
        } else if (verb == "dump") {
            c.kind = Command::Kind::Dump;
            ok = n <= 2;
            c.path = n == 2 ? w[1] : "";
        } else if (verb == "screenshot") {
            c.kind = Command::Kind::Screenshot;
            ok = n == 2;
            c.path = ok ? w[1] : "";
        } else {
            why = "unknown command '" + ShowLine(verb) + "'";
        }
        if (!ok) {
            if (why.empty()) {
                why = "malformed '" + ShowLine(verb) + "' command";
            }
            parsed.error =
                "script line " + std::to_string(lineNumber) + ": " + why + ": " + ShowLine(raw);
            parsed.commands.clear();
            return parsed;
        }
        parsed.commands.push_back(std::move(c));
    }
    return parsed;
}

}  // namespace app
