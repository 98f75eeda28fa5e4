#include "game/settings/Localizer.h"

#include "engine/core/Log.h"

namespace game {

std::string Localizer::Shown(const std::string& chinese) {
    if (language_ == Language::Chinese || !HasChinese(chinese)) {
        return chinese;
    }
    if (const std::string* english = translations ? translations->English(chinese) : nullptr) {
        return *english;
    }
    if (logged_.insert(chinese).second) {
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
