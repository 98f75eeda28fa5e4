/*
 * Turns a typed command into the line a script would hold for it. ScriptLine visits the variant
 * with LineWriter, which has an overload for each command type and writes straight into
 * ScriptLine's stream, so a type added to Command does not compile until it gets its words here.
 * Numbers go through Number, so that reading the line back gives the same floats.
 */
#include "bot/Command.h"

#include <locale>
#include <sstream>

namespace bot {
namespace {

/// The shortest of a few lengths that reads back as the same float ("0.2", not
/// "0.200000003").
std::string Number(float value) {
    // 0.2f passes at six digits; 16777216 prints there as 1.67772e+07, reads back different and
    // needs nine.
    for (int digits : {6, 9}) {
        std::ostringstream out;
        // The classic locale keeps the decimal mark a point, whatever the global locale is.
        out.imbue(std::locale::classic());
        out.precision(digits);
        out << value;
        std::istringstream back(out.str());
        back.imbue(std::locale::classic());
        float read = 0;
        if ((back >> read) && read == value) {
            return out.str();
        }
    }
    // Reached by values that never compare equal after reading, such as NaN.
    return std::to_string(value);
}

/// Writes each command's words after its verb.
struct LineWriter {
    std::ostream& out;

    void operator()(const StartGame&) const { out << "start"; }
    void operator()(const ContinueGame&) const { out << "continue"; }
    void operator()(const RunFrames& c) const { out << "frames " << c.count; }
    void operator()(const Wait& c) const { out << "wait " << Number(c.seconds); }
    void operator()(const Idle&) const { out << "idle"; }
    void operator()(const TapCell& c) const {
        if (c.seconds > 0.0f) {
            out << "press " << Number(c.x) << ' ' << Number(c.y) << ' ' << Number(c.seconds);
        } else {
            out << "tap " << Number(c.x) << ' ' << Number(c.y);
        }
    }
    void operator()(const TapUi& c) const {
        if (c.seconds > 0.0f) {
            out << "press-ui " << c.path << ' ' << Number(c.seconds);
        } else {
            out << "tap-ui " << c.path;
        }
    }
    void operator()(const DragToCell& c) const {
        out << "drag-ui " << c.path << " cell " << Number(c.x) << ' ' << Number(c.y);
    }
    void operator()(const DragToUi& c) const { out << "drag-ui " << c.path << " ui " << c.to; }
    void operator()(const DragToPoint& c) const {
        out << "drag-ui " << c.path << " at " << Number(c.x) << ' ' << Number(c.y);
    }
    // An empty file name leaves the bare word, without a trailing space.
    void operator()(const Dump& c) const { out << "dump" << (c.file.empty() ? "" : " ") << c.file; }
    void operator()(const Screenshot& c) const { out << "screenshot " << c.file; }
};

}  // namespace

std::string ScriptLine(const Command& command) {
    std::ostringstream out;
    std::visit(LineWriter{out}, command);
    return out.str();
}

}  // namespace bot
