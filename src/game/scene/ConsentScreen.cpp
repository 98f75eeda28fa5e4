// The privacy consent screen, in front of the title: a short text, the consent box, a
// button for the policy itself, and confirm and cancel.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/scene/CanvasSections.h"
#include "game/scene/SceneLook.h"
#include "game/scene/ScenePictures.h"
#include "game/scene/UiParts.h"
#include "game/screen/PrivacyAgreement.h"

namespace game::scene {

namespace {

constexpr engine::Vector2 kBoxSize{88.0f, 88.0f};
constexpr engine::Color kBox{0.92f, 0.93f, 0.97f, 1.0f};
constexpr engine::Color kCheck{0.80f, 0.45f, 0.14f, 1.0f};

/// The consent box and its label, one row that a tap anywhere on ticks or unticks.
engine::Toggle& AddConsentBox(engine::GameObject& view) {
    engine::GameObject& row =
        UiChild(view, "Toggle", At({0.5f, 0.5f}, {0.0f, -120.0f}, {820.0f, 120.0f}));
    AddImage(row, {1.0f, 1.0f, 1.0f, 0.06f}, RoundedFill({820.0f, 120.0f}, 20.0f));
    auto& toggle = row.AddComponent<engine::Toggle>();
    // The box spans 26 to 114 units from the row's left edge and the label 150 to 790 of its 820,
    // so they don't overlap.
    engine::GameObject& box = UiChild(row, "Box", At({0.0f, 0.5f}, {70.0f, 0.0f}, kBoxSize));
    // The box and its mark let taps through to the row, which carries the toggle.
    AddImage(box, kBox, RoundedFill(kBoxSize, 14.0f)).SetRaycastTarget(false);
    // The mark is 88 - 28 = 60 units a side, which leaves a 14 unit rim of the box around it. The
    // fill below repeats the 60, so it must follow any change to kBoxSize.
    engine::GameObject& mark =
        UiChild(box, "Checkmark", At({0.5f, 0.5f}, {}, kBoxSize - engine::Vector2{28.0f, 28.0f}));
    engine::Image& check = AddImage(mark, kCheck, RoundedFill({60.0f, 60.0f}, 10.0f));
    check.SetRaycastTarget(false);
    toggle.checkmark = &check;
    Label(row, "Label", "我已阅读并同意隐私政策",
          At({0.0f, 0.5f}, {470.0f, 0.0f}, {640.0f, 100.0f}), 48.0f,
          engine::TextAnchor::MiddleLeft);
    return toggle;
}

}  // namespace

// Builds the whole view first and wires it last, since the agreement component needs the address
// of each control. Those controls live in the same tree as the component that points to them.
void AddConsentScreen(engine::GameObject& canvas, CanvasParts& parts, std::string privacyLink) {
    engine::GameObject& view = UiChild(canvas, "PrivacyAgreement", Stretch());
    AddImage(view, look::kTitleBackground);
    Label(view, "Title", "隐私政策", Band(0.5f, 560.0f, 130.0f, 0.5f), 90.0f);
    Label(view, "Text",
          "钻探列车不收集、不保存任何个人信息，游戏进度也只留在本次运行中。"
          "继续之前，请阅读并同意我们的隐私政策。",
          Band(0.5f, 250.0f, 360.0f, 0.5f, 110.0f), 50.0f, engine::TextAnchor::UpperLeft,
          look::kTextDim);
    engine::Toggle& toggle = AddConsentBox(view);
    // The controls are stacked by their centres: the consent row ends at -180, this button covers
    // -235 to -365, confirm -425 to -575 and cancel -615 to -745. A taller button needs the ones
    // below it moved.
    engine::Button& privacy =
        ButtonChild(view, "PrivacyButton", "查看隐私政策",
                    At({0.5f, 0.5f}, {0.0f, -300.0f}, {560.0f, 130.0f}), look::kButton, 50.0f);
    engine::Button& confirm =
        ButtonChild(view, "ConfirmButton", "同意并继续",
                    At({0.5f, 0.5f}, {0.0f, -500.0f}, {560.0f, 150.0f}), look::kButtonWarm, 56.0f);
    engine::Button& cancel =
        ButtonChild(view, "CancelButton", "不同意并退出",
                    At({0.5f, 0.5f}, {0.0f, -680.0f}, {560.0f, 130.0f}), look::kButtonMuted, 50.0f);
    // The box starts unticked, so confirm starts switched off.
    confirm.SetInteractable(false);

    auto& agreement = view.AddComponent<PrivacyAgreement>();
    agreement.confirm = &confirm;
    agreement.privacy = &privacy;
    agreement.cancel = &cancel;
    agreement.toggle = &toggle;
    // The link came in by value, so it is moved on to the component; privacyLink must not be read
    // after this.
    agreement.privacyLink = std::move(privacyLink);
    // Hands the component to the caller through the parts; the view itself keeps owning it.
    parts.privacyAgreement = &agreement;
}

}  // namespace game::scene
