#pragma once
// The English of the game's texts, looked up by the Chinese text it translates. The data
// keep card texts by card id and chat lines by chat id and line; loading turns them into
// this one table, so that a label shows its text in English whatever code set it.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

class Translations {
public:
    /// Adds the English of `chinese`; false (and nothing changed) when `chinese` already has
    /// a different English, which one text on screen could not show both of.
    bool Add(const std::string& chinese, const std::string& english);
    /// The English of `chinese`, or null.
    const std::string* English(const std::string& chinese) const;
    /// The same, or for a text made at run time ("深度 17") the English of its pattern
    /// ("深度 {}") with its numbers and arrows put back in order; none when neither is known.
    std::optional<std::string> EnglishOf(const std::string& chinese) const;
    std::size_t size() const { return english_.size(); }

private:
    std::map<std::string, std::string, std::less<>> english_;
};

/// A text with its numbers and arrows taken out: `key` holds "{}" where each stood.
struct TextPattern {
    std::string key;
    std::vector<std::string> fillers;
};
TextPattern PatternOf(const std::string& text);

/// Whether `text` holds a Chinese character: a text without one (a number, "3/5") needs no
/// translation.
bool HasChinese(const std::string& text);

}  // namespace game
