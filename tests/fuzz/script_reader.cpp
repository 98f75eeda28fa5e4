// The script reader on arbitrary bytes: it refuses with one short line or gives commands
// the driver can run without its frame count overflowing.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <variant>

#include "FuzzCheck.h"
#include "app/Script.h"

namespace {

/// Whatever the command has of a point, a duration and a count, the driver can run.
template <typename C>
void CheckRunnable(const C& c) {
    if constexpr (requires { c.x; }) {
        fuzz::Require(std::isfinite(c.x) && std::isfinite(c.y), "points are finite");
    }
    if constexpr (requires { c.seconds; }) {
        fuzz::Require(std::isfinite(c.seconds) && c.seconds >= 0.0f, "durations are finite");
        const long frames = app::FramesFor(c.seconds);
        fuzz::Require(frames >= 0 && frames <= app::kMostFrames, "durations fit a run");
    }
    if constexpr (requires { c.count; }) {
        fuzz::Require(c.count >= 0, "counts are not negative");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const app::ParsedScript script = app::ParseScript(in);
    if (!script.error.empty()) {
        fuzz::Require(script.commands.empty(), "a broken script runs nothing");
        fuzz::RequireOneShortLine(script.error, 300);
        return 0;
    }
    for (const app::ScriptCommand& line : script.commands) {
        fuzz::Require(line.line >= 1, "commands know their line");
        std::visit([](const auto& c) { CheckRunnable(c); }, line.command);
    }
    return 0;
}
