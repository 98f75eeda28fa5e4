#pragma once
// The language the player reads, and the English of the game's texts. Labels that show a
// text ask it for the text in that language (LocalText); a text with no English shows in
// Chinese, and is logged once.

#include <memory>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "game/settings/Language.h"
#include "game/settings/Translations.h"

namespace game {

class Localizer : public engine::Clonable<Localizer> {
public:
    Localizer() = default;
    Localizer(const Localizer& other)
        : engine::Clonable<Localizer>(other),
          translations(other.translations),
          language_(other.language_) {}

    /// `chinese` in the player's language: itself in Chinese, and for a text without
    /// English, which is logged the first time it is asked for.
    std::string Shown(const std::string& chinese);

    Language language() const { return language_; }
    void SetLanguage(Language language);
    /// Grows with every change of language, so that a label can tell it is out of date.
    int generation() const { return generation_; }

    std::shared_ptr<const Translations> translations;

private:
    Language language_ = Language::Chinese;
    int generation_ = 0;
    std::set<std::string, std::less<>> logged_;
};

}  // namespace game
