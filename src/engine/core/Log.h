#pragma once
// The debug log. One per process, like the engine's console; tests read it back.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    static void Log(std::string_view text) { Write(LogLevel::Info, text); }
    static void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void LogError(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static const std::vector<LogLine>& Lines();
    static void Clear();
    /// Whether new lines are echoed to standard error as they are written.
    static void SetEcho(bool echo);
    /// True when some line contains `fragment`.
    static bool Contains(std::string_view fragment);
};

}  // namespace engine
