#include "game/ui/NoticeLine.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/settings/LocalText.h"
#include "game/settings/Localizer.h"
#include "game/view/ChildComponent.h"

namespace game {

namespace {

/// Margins of the text inside the strip, each side.
constexpr float kTextInset = 12.0f;
/// Advance of a glyph in font sizes: Chinese characters are square, Latin ones about half.
constexpr float kWideGlyph = 1.0f;
constexpr float kNarrowGlyph = 0.56f;

float EstimatedWidth(std::string_view text, float fontSize) {
    float ems = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) {
            continue;  // a continuation byte of a character already counted
        }
        // Three- and four-byte characters are the wide scripts and punctuation.
        ems += byte >= 0xE0 ? kWideGlyph : kNarrowGlyph;
    }
    return ems * fontSize;
}

}  // namespace

float NoticeStripHeight(std::string_view text, float width) {
    const float room = width - 2.0f * kTextInset;
    const bool wraps = room <= 0.0f || EstimatedWidth(text, NoticeLine::kFontSize) > room;
    return wraps ? NoticeLine::kTwoLinesHeight : NoticeLine::kOneLineHeight;
}

NoticeLine::NoticeLine() {
    // The countdown runs every frame while a line is shown.
    SetWantsUpdate(true);
}

void NoticeLine::Awake() {
    text = ChildComponent<engine::Text>(gameObject(), "Line/Text");
    if (engine::Scene* s = scene()) {
        s->Service<NoticeBoard>().line = this;
    }
    SetVisible(false);
}

void NoticeLine::Show(NoticeReason reason, std::vector<NoticeItem> items) {
    shown_ = Shown{reason, {}, NoticeSeconds(reason), std::move(items), 0};
    Say();
    // In front of every panel and overlay, the death's black included.
    gameObject().SetAsLastSibling();
    SetVisible(true);
}

Localizer* NoticeLine::Language() const {
    const LocalText* local = text ? text->gameObject().GetComponent<LocalText>() : nullptr;
    return local != nullptr ? local->localizer.Get() : nullptr;
}

void NoticeLine::Say() {
    Localizer* language = Language();
    shown_->text = SayNotice(shown_->reason, shown_->items, language);
    shown_->generation = language != nullptr ? language->generation() : 0;
    if (text) {
        text->SetText(shown_->text);
    }
    FitStrip(shown_->text);
}

void NoticeLine::Update() {
    if (!shown_) {
        return;
    }
    // The names are worded anew when the player changes the language meanwhile.
    if (const Localizer* language = Language();
        language != nullptr && language->generation() != shown_->generation) {
        Say();
    }
    const engine::Scene* s = scene();
    shown_->secondsLeft -= s != nullptr ? s->deltaTime() : 0.0f;
    if (shown_->secondsLeft <= 0.0f) {
        shown_.reset();
        SetVisible(false);
    }
}

void NoticeLine::FitStrip(std::string_view line) {
    engine::GameObject* strip = gameObject().Find("Line");
    auto* holder = gameObject().GetComponent<engine::RectTransform>();
    auto* rect = strip != nullptr ? strip->GetComponent<engine::RectTransform>() : nullptr;
    if (holder != nullptr && rect != nullptr) {
        rect->SetSizeDelta({rect->sizeDelta().x, NoticeStripHeight(line, holder->size().x)});
    }
}

void NoticeLine::SetVisible(bool visible) {
    if (engine::GameObject* line = gameObject().Find("Line")) {
        line->SetActive(visible);
    }
}

void NoticeLine::RemapReferences(const engine::CloneMap& map) {
    map.Remap(text);
}

void PostNotice(engine::Scene* scene, NoticeReason reason, std::string_view name, int count) {
    NoticeBoard* board = scene != nullptr ? scene->FindService<NoticeBoard>() : nullptr;
    if (NoticeLine* line = board != nullptr ? board->line.Get() : nullptr) {
        line->Show(reason, {NoticeItem{std::string(name), count}});
    }
}

void PostNotice(engine::Scene* scene, NoticeReason reason, std::vector<NoticeItem> items) {
    NoticeBoard* board = scene != nullptr ? scene->FindService<NoticeBoard>() : nullptr;
    if (NoticeLine* line = board != nullptr ? board->line.Get() : nullptr) {
        line->Show(reason, std::move(items));
    }
}

}  // namespace game
