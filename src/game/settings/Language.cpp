/*
 * Maps a language to its two-letter code and back; codes match exactly, so "EN" or an empty text
 * gives none.
 */
#include "game/settings/Language.h"

namespace game {

const char* LanguageCode(Language language) {
    return language == Language::English ? "en" : "zh";
}

std::optional<Language> ParseLanguage(std::string_view code) {
    if (code == "zh") {
        return Language::Chinese;
    }
    if (code == "en") {
        return Language::English;
    }
    return std::nullopt;
}

}  // namespace game
