#include "game/ui/NoticeLine.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/settings/LocalText.h"
#include "game/settings/Localizer.h"
#include "game/view/ChildComponent.h"

namespace game {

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
