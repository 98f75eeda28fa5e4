#pragma once
// The one short line that says why a tap did nothing (or what it cost), near the car and
// above the panels, gone after a moment. Code anywhere posts to it through PostNotice.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/ui/NoticeReason.h"

namespace engine {
class Text;
}

namespace game {

class Localizer;

class NoticeLine : public engine::Clonable<NoticeLine> {
public:
    static constexpr float kFontSize = 42.0f;
    /// The strip's height for one line of text, margins included.
    static constexpr float kOneLineHeight = 92.0f;
    /// The tallest the strip grows (two lines).
    static constexpr float kTwoLinesHeight = kOneLineHeight + kFontSize * 1.2f;

    NoticeLine();

    /// Shows the reason's line naming `items`, replacing any line still on screen.
    void Show(NoticeReason reason, std::vector<NoticeItem> items = {});

    /// The line on screen now, if any: `text` in the player's language.
    struct Shown {
        NoticeReason reason;
        std::string text;
        float secondsLeft;
        std::vector<NoticeItem> items;
        int generation;
    };
    const std::optional<Shown>& shown() const { return shown_; }

    /// The text child; bound at Awake from "Line/Text".
    engine::Ref<engine::Text> text;

protected:
    void Awake() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void SetVisible(bool visible);
    void FitStrip(std::string_view line);
    /// The language the label's own LocalText shows, or none.
    Localizer* Language() const;
    /// Words the shown line again in the player's language.
    void Say();

    std::optional<Shown> shown_;
};

/// Where the scene's notice line is found; the line registers itself when it wakes.
class NoticeBoard : public engine::SceneService {
public:
    explicit NoticeBoard(engine::Scene&) {}
    engine::Ref<NoticeLine> line;
};

/// The strip's height for `text` in a strip `width` canvas units wide: a second line's room
/// when the text is estimated to wrap (glyph widths are the renderer's; an estimate errs on
/// the wide side so that a wrapped line never runs out of its strip).
float NoticeStripHeight(std::string_view text, float width);

/// Shows a reason on the scene's notice line; nothing when the scene has none.
void PostNotice(engine::Scene* scene, NoticeReason reason, std::string_view name = {},
                int count = 0);
/// The same for a line that names several cards (the death's losses).
void PostNotice(engine::Scene* scene, NoticeReason reason, std::vector<NoticeItem> items);

}  // namespace game
