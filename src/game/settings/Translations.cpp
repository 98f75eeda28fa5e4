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
