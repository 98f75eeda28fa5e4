#include "game/settings/Translations.h"

namespace game {

bool Translations::Add(const std::string& chinese, const std::string& english) {
    const auto [at, added] = english_.emplace(chinese, english);
    return added || at->second == english;
}

const std::string* Translations::English(const std::string& chinese) const {
    const auto found = english_.find(chinese);
    return found != english_.end() ? &found->second : nullptr;
}

namespace {

/// The byte length of a glyph that stands for a number or a direction in a text made at
/// run time (a run of digits, or one arrow of U+2190 to U+21FF), or 0.
std::size_t FillerLength(const std::string& text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
        ++end;
    }
    if (end > at) {
        return end - at;
    }
    const auto lead = static_cast<unsigned char>(text[at]);
    const bool arrow = lead == 0xE2 && at + 2 < text.size() &&
                       static_cast<unsigned char>(text[at + 1]) >= 0x86 &&
                       static_cast<unsigned char>(text[at + 1]) <= 0x87;
    return arrow ? 3 : 0;
}

}  // namespace

TextPattern PatternOf(const std::string& text) {
    TextPattern pattern;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = FillerLength(text, at); length > 0) {
            pattern.key += "{}";
            pattern.fillers.push_back(text.substr(at, length));
            at += length;
        } else {
            pattern.key += text[at++];
        }
    }
    return pattern;
}

std::optional<std::string> Translations::EnglishOf(const std::string& chinese) const {
    if (const std::string* whole = English(chinese)) {
        return *whole;
    }
    const TextPattern pattern = PatternOf(chinese);
    const std::string* english = pattern.fillers.empty() ? nullptr : English(pattern.key);
    if (english == nullptr) {
        return std::nullopt;
    }
    // The numbers and arrows go back in the order they came, one for each "{}".
    std::string filled;
    std::size_t next = 0;
    for (std::size_t at = 0; at < english->size(); ++at) {
        if (english->compare(at, 2, "{}") == 0 && next < pattern.fillers.size()) {
            filled += pattern.fillers[next++];
            ++at;
        } else {
            filled += (*english)[at];
        }
    }
    return filled;
}

bool HasChinese(const std::string& text) {
    // U+3000 to U+9FFF (Chinese punctuation, kana and the unified ideographs) are the
    // three-byte forms whose lead byte is 0xE3 to 0xE9.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0xE3 && byte <= 0xE9) {
            return true;
        }
    }
    return false;
}

}  // namespace game
