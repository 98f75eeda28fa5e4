#pragma once
// Shows the text label of its object in the player's language. Whatever code sets the
// label sets the Chinese text; before the frame is drawn this puts the text of the
// player's language in its place, and again when the language changes.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class Localizer;

class LocalText : public engine::Clonable<LocalText> {
public:
    LocalText() { SetWantsUpdate(true); }
    LocalText(const LocalText& other)
        : engine::Clonable<LocalText>(other), localizer(other.localizer) {}

    /// Puts the label's text in the player's language now.
    void Refresh();
    /// The Chinese text the label shows in the player's language.
    const std::string& source() const { return source_; }

    engine::Ref<Localizer> localizer;

protected:
    /// Right as it is shown, though it was set or the language changed while it was hidden.
    void OnEnable() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::Text> label_;
    std::string source_;
    /// What this put on the label last: anything else there was set since, in Chinese.
    std::string shown_;
    int generation_ = -1;
};

}  // namespace game
