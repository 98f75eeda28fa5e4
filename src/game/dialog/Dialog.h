#pragma once
// One speech bubble: its line typed out a character at a time, and a line drawn from its
// lower corner to where the speaker stood when the bubble was made.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class CanvasGroup;
class EffectPlayer;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Dialog : public engine::Clonable<Dialog> {
public:
    Dialog() { SetWantsUpdate(true); }

    /// Prepares and shows a bubble for `content`, spoken from world position `pos`.
    void Init(const std::string& content, engine::Vector2 pos);
    /// Places the line at the bubble's lower corner nearer the speaker and aims it at the
    /// world position.
    void SetLine(engine::Vector2 worldPos);
    /// Starts the appearance and the typing.
    void ShowContent();
    /// Pushes the bubble up a step and fades it a step, when a newer line is shown; a bubble
    /// that would rise over the ceiling fades out instead of covering what lies there.
    void MoveUp();

    /// Seconds between two characters.
    static constexpr float kTypingInterval = 0.02f;
    /// How far one MoveUp pushes the bubble, in canvas units.
    engine::Vector2 moveUpStep{0.0f, 240.0f};

    engine::Ref<engine::Text> contentText;
    std::string content;
    engine::Ref<engine::EffectPlayer> showEffect;
    engine::Ref<engine::EffectPlayer> moveEffect;
    engine::Ref<engine::Image> line;
    /// The lowest canvas y the bubble's top edge may rise to (the status bars' lower
    /// edge); none lets it rise off the screen.
    std::optional<float> ceiling;

    /// True while the text is still being typed.
    bool isTyping() const { return typing_; }

protected:
    void Update() override;

private:
    /// Appends the text's characters one by one, `waitTime` seconds of game time apart.
    engine::Routine PopText(std::string text, float waitTime);
    engine::CanvasGroup* Group() const;

    engine::Ref<engine::RectTransform> rect_;
    engine::Ref<engine::RectTransform> lineRect_;
    engine::Vector2 targetPos;
    /// Where the last MoveUp sends the bubble, so that quick clicks push it a full step each.
    engine::Vector2 restPosition_;
    /// The alpha the last MoveUp fades the bubble to.
    float restAlpha_ = 1.0f;
    bool typing_ = false;
};

}  // namespace game
