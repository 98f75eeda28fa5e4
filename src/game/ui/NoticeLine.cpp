#include "game/ui/NoticeLine.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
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

void NoticeLine::Show(NoticeReason reason, std::string line) {
    if (text) {
        text->SetText(line);
    }
    shown_ = Shown{reason, std::move(line), NoticeSeconds(reason)};
    // In front of every panel and overlay, the death's black included.
    gameObject().SetAsLastSibling();
    SetVisible(true);
}

void NoticeLine::Update() {
    if (!shown_) {
        return;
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
        line->Show(reason, NoticeText(reason, name, count));
    }
}

}  // namespace game
