#include "game/content/JsonFile.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "game/content/ContentLimits.h"
#include "game/content/TextCheck.h"

namespace game {
namespace {

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; the player
// needs only the rest. It also quotes the file's own bytes ("last read: '...'", "number
// overflow parsing '...'"), however many and whatever they are: only a short, printable
// start of them is kept.
std::string ParseMessage(const std::string& what) {
    std::string_view rest = what;
    if (rest.starts_with('[')) {
        const std::size_t close = rest.find("] ");
        if (close != std::string_view::npos) {
            rest.remove_prefix(close + 2);
        }
    }
    constexpr std::size_t kLongestQuote = 24;
    constexpr std::size_t kLongest = 200;
    std::size_t start = std::string_view::npos;
    for (const std::string_view opening : {"last read: '", "parsing '"}) {
        if (const std::size_t at = rest.find(opening); at != std::string_view::npos) {
            start = at + opening.size();
            break;
        }
    }
    if (start == std::string_view::npos) {
        return Printable(rest, kLongest);
    }
    // The quote runs to the end, or to what the parser expected, which is one of its own
    // token names: the quoted bytes may hold "'; expected" themselves.
    std::size_t end = rest.size() > start && rest.back() == '\'' ? rest.size() - 1 : rest.size();
    for (const std::string_view expected :
         {"'; expected end of input", "'; expected ']'", "'; expected '}'", "'; expected ':'",
          "'; expected ','", "'; expected string literal", "'; expected '[', '{', or a literal"}) {
        if (rest.size() - start >= expected.size() && rest.ends_with(expected)) {
            end = rest.size() - expected.size();
            break;
        }
    }
    return Printable(rest.substr(0, start), kLongest) +
           Printable(rest.substr(start, end - start), kLongestQuote) +
           Printable(rest.substr(end), kLongest);
}

/// The line of the first bracket that opens a level deeper than allowed, or 0 when the
/// text stays within it. Brackets inside strings do not count; malformed text is left
/// for the parser to name.
int LineTooDeep(std::string_view text) {
    int depth = 0;
    int line = 1;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (c == '\n') {
            ++line;
        }
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limits::kDeepestNesting) {
                return line;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return 0;
}

std::string TooLarge(const std::string& name, std::uintmax_t bytes) {
    return name + ": file is larger than " + std::to_string(limits::kMostFileBytes) + " bytes (" +
           std::to_string(bytes) + ")";
}

}  // namespace

std::string DisplayName(const std::filesystem::path& file) {
    return file.generic_string();
}

LoadResult<nlohmann::json> ParseJsonText(std::string_view text, const std::string& name) {
    if (text.size() > limits::kMostFileBytes) {
        return LoadError{TooLarge(name, text.size())};
    }
    if (const int line = LineTooDeep(text); line != 0) {
        return LoadError{name + ": nesting deeper than " + std::to_string(limits::kDeepestNesting) +
                         " levels at line " + std::to_string(line)};
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return LoadError{name + ": not valid JSON: " + ParseMessage(e.what())};
    }
}

LoadResult<nlohmann::json> ReadJsonFile(const std::filesystem::path& file) {
    const std::string name = DisplayName(file);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return LoadError{name + ": file not found"};
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size > limits::kMostFileBytes) {
        return LoadError{TooLarge(name, size)};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        return LoadError{name + ": cannot be read"};
    }
    // Read one byte past the limit, never more: the file may have grown since it was
    // measured.
    std::vector<char> bytes(limits::kMostFileBytes + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) {
        return LoadError{name + ": cannot be read"};
    }
    const auto got = static_cast<std::size_t>(in.gcount());
    return ParseJsonText(std::string_view(bytes.data(), got), name);
}

}  // namespace game
