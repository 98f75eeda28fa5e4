#include "game/content/JsonFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace game {
namespace {

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; the player
// needs only the rest.
std::string WithoutExceptionTag(const std::string& what) {
    if (!what.empty() && what.front() == '[') {
        const std::size_t close = what.find("] ");
        if (close != std::string::npos) {
            return what.substr(close + 2);
        }
    }
    return what;
}

}  // namespace

std::string DisplayName(const std::filesystem::path& file) {
    return file.generic_string();
}

LoadResult<nlohmann::json> ReadJsonFile(const std::filesystem::path& file) {
    const std::string name = DisplayName(file);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return LoadError{name + ": file not found"};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        return LoadError{name + ": cannot be read"};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseJsonText(text.str(), name);
}

LoadResult<nlohmann::json> ParseJsonText(std::string_view text, const std::string& name) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return LoadError{name + ": not valid JSON: " + WithoutExceptionTag(e.what())};
    }
}

}  // namespace game
