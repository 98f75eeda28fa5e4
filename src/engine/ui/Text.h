#pragma once
// A text label: UTF-8 text laid out in the rect by the renderer. Not a ray cast target
// unless asked.

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// 0 left / 0.5 centre / 1 right of an anchor; and 1 upper / 0.5 middle / 0 lower.
Vector2 AnchorFraction(TextAnchor anchor);

class Text final : public Clonable<Text, Graphic> {
public:
    Text() : Clonable<Text, Graphic>() { SetRaycastTarget(false); }

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    /// Adds to the end of the text; no allocation while the text's capacity holds it (set
    /// with SetText of a string reserved long enough).
    void AppendText(std::string_view more) { text_.append(more); }
    /// Height of a line's glyphs in canvas units.
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    /// Wraps lines at the rect's width (else lines run over).
    bool wrap() const { return wrap_; }
    void SetWrap(bool w) { wrap_ = w; }
    /// Keeps the text on one line and draws it smaller where it would be wider than the
    /// rect (a name on a small card); wrap is then off.
    bool shrinkToFit() const { return shrinkToFit_; }
    void SetShrinkToFit(bool s) { shrinkToFit_ = s; }
    /// Line advance as a multiple of the font size.
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }

private:
    std::string text_;
    float fontSize_ = 40.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    bool shrinkToFit_ = false;
    float lineSpacing_ = 1.0f;
};

}  // namespace engine
