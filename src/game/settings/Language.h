#pragma once
// The languages the game speaks. Chinese is the one its texts are written in; every other
// language is a table of translations over it.

#include <optional>
#include <string_view>

namespace game {

enum class Language { Chinese, English };

/// "zh" or "en": how the command line, the page's address and the settings file name it.
const char* LanguageCode(Language language);

/// The language of a code; none for anything else.
std::optional<Language> ParseLanguage(std::string_view code);

}  // namespace game
