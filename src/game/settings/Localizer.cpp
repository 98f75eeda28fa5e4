#include "game/settings/Localizer.h"

#include "engine/core/Log.h"

namespace game {

std::string Localizer::Shown(const std::string& chinese) {
    if (language_ == Language::Chinese || !HasChinese(chinese)) {
        return chinese;
    }
    if (translations) {
        if (std::optional<std::string> english = translations->EnglishOf(chinese)) {
            return *english;
        }
    }
    // Logged once for each pattern, so that a depth shown row by row is one line.
    if (logged_.insert(PatternOf(chinese).key).second) {
        engine::Debug::LogWarning("No English for \"" + chinese + "\": shown in Chinese");
    }
    return chinese;
}

void Localizer::SetLanguage(Language language) {
    if (language != language_) {
        language_ = language;
        ++generation_;
    }
}

}  // namespace game
