#include "game/dialog/Dialog.h"

#include <cmath>
#include <numbers>

#include "engine/core/Scene.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/AnchoredPositionFeedback.h"
#include "engine/fx/feedbacks/CanvasGroupAlphaFeedback.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "game/dialog/Utf8.h"

namespace game {
namespace {

/// How far the line's end sits in from the bubble's lower corner.
constexpr float kLineInset = 10.0f;
constexpr float kAlphaStep = 0.1f;

template <class T>
engine::Ref<T> ChildComponent(engine::GameObject& object, const char* path) {
    engine::GameObject* child = object.Find(path);
    return engine::Ref<T>(child != nullptr ? child->GetComponent<T>() : nullptr);
}

}  // namespace

void Dialog::Init(const std::string& text, engine::Vector2 pos) {
    content = text;
    line = ChildComponent<engine::Image>(gameObject(), "Line");
    showEffect = ChildComponent<engine::EffectPlayer>(gameObject(), "Effect/Show");
    moveEffect = ChildComponent<engine::EffectPlayer>(gameObject(), "Effect/Move");
    contentText = ChildComponent<engine::Text>(gameObject(), "Text");
    rect_ = gameObject().GetComponent<engine::RectTransform>();
    if (rect_) {
        rect_->SetAnchoredPosition({0.0f, 0.0f});
    }
    restPosition_ = {0.0f, 0.0f};
    if (const engine::CanvasGroup* group = Group()) {
        restAlpha_ = group->alpha();
    }
    lineRect_ = line ? line->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    targetPos = pos;
    SetLine(pos);
    ShowContent();
}

void Dialog::Update() {
    // The speaker stays where it stood; the camera may move, so the line is aimed anew.
    SetLine(targetPos);
}

void Dialog::SetLine(engine::Vector2 worldPos) {
    engine::Scene* s = scene();
    engine::Camera* camera = s != nullptr ? engine::Camera::main(*s) : nullptr;
    engine::Canvas* canvas = engine::Canvas::RootOf(gameObject());
    if (camera == nullptr || canvas == nullptr || !rect_ || !lineRect_) {
        return;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint({worldPos.x, worldPos.y, 0.0f});
    // Half the width in whole pixels, as the screen reports it: a speaker on the middle
    // column counts as left.
    const int halfWidth = static_cast<int>(canvas->screenSize().x) / 2;
    const float side = screen.x <= static_cast<float>(halfWidth) ? -1.0f : 1.0f;
    const engine::Vector2 bubble = rect_->size();
    lineRect_->SetAnchoredPosition({side * (bubble.x * 0.5f - kLineInset), -(bubble.y * 0.5f)});

    // Both points relative to the canvas centre, in canvas units.
    const engine::Vector2 centre = canvas->rect().center();
    const engine::Vector2 target = canvas->ScreenToCanvasPoint(screen.xy()) - centre;
    const engine::RectFrame frame = lineRect_->CanvasFrame();
    const engine::Vector2 d = target - (frame.origin - centre);
    const float degrees = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float> + 90.0f;
    line->transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    // The height is in the line's own units: while the bubble pops in at a smaller scale,
    // the line is longer in them, so that it still reaches the speaker.
    const float scale = frame.scale.y > 0.0f ? frame.scale.y : 1.0f;
    lineRect_->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, d.Magnitude() / scale);
}

void Dialog::ShowContent() {
    if (contentText) {
        contentText->SetText("");
    }
    if (showEffect) {
        showEffect->PlayFeedbacks();
    }
    StartCoroutine(PopText(content, kTypingInterval));
}

engine::Routine Dialog::PopText(std::string text, float waitTime) {
    typing_ = true;
    // Each character is due a fixed time after the first, in game time: a long frame
    // shows several at once instead of slowing the typing down.
    const double start = scene()->time();
    const std::vector<std::string> characters = SplitCharacters(text);
    if (contentText) {
        // Room for the whole line at once, so that the frames that type it allocate nothing.
        std::string shown = contentText->text();
        shown.reserve(shown.size() + text.size());
        contentText->SetText(std::move(shown));
    }
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (contentText) {
            contentText->AppendText(characters[i]);
        }
        const double due = start + static_cast<double>(i + 1) * waitTime;
        if (scene()->time() < due) {
            co_await engine::WaitUntil{[this, due] { return scene()->time() >= due - 1e-6; }};
        }
    }
    typing_ = false;
}

engine::CanvasGroup* Dialog::Group() const {
    return gameObject().GetComponent<engine::CanvasGroup>();
}

void Dialog::MoveUp() {
    if (line) {
        line->gameObject().SetActive(false);
    }
    engine::CanvasGroup* group = Group();
    if (moveEffect == nullptr || group == nullptr) {
        return;
    }
    if (auto* rise = moveEffect->GetFeedback<engine::AnchoredPositionFeedback>()) {
        restPosition_ = restPosition_ + moveUpStep;
        rise->FromCurrent().To(restPosition_);
    }
    // A step down from where the last push left it, not from where its fade has got to:
    // quick clicks still fade each older bubble a full step per newer line.
    restAlpha_ = engine::Clamp01(restAlpha_ - kAlphaStep);
    if (auto* fade = moveEffect->GetFeedback<engine::CanvasGroupAlphaFeedback>()) {
        fade->start = group->alpha();
        fade->end = restAlpha_;
    }
    group->SetAlpha(restAlpha_);
    if (ceiling && rect_ &&
        rect_->CanvasRect().yMax() + (restPosition_ - rect_->anchoredPosition()).y > *ceiling) {
        // Where the push leaves its top (the area is a child of the canvas, so anchored
        // units are canvas units) it would cover the bars: it fades out as it rises.
        restAlpha_ = 0.0f;
        if (auto* fade = moveEffect->GetFeedback<engine::CanvasGroupAlphaFeedback>()) {
            fade->end = 0.0f;
        }
    }
    moveEffect->Initialization();
    moveEffect->PlayFeedbacks();
}

}  // namespace game
