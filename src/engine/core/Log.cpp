/*
 * Keeps every written line in one process-wide list that callers can read back, search and clear,
 * and prints new lines to standard error while echo is on.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::vector<LogLine> lines;
    bool echo = false;
};

// The static is built on the first call, so code that runs during static initialisation can
// already log.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        case LogLevel::Info:
            break;
    }
    return "";
}

}  // namespace

void Debug::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    state.lines.push_back({level, std::string(text)});
    if (state.echo) {
        // A string_view need not end in a zero byte, so its length goes in as the precision.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
}

const std::vector<LogLine>& Debug::Lines() {
    return State().lines;
}

void Debug::Clear() {
    State().lines.clear();
}

void Debug::SetEcho(bool echo) {
    State().echo = echo;
}

bool Debug::Contains(std::string_view fragment) {
    for (const LogLine& line : State().lines) {
        if (line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
