// The title view, the loading view and the death overlay: full-screen layers drawn over
// everything else of the canvas.

#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/CanvasGroupAlphaFeedback.h"
#include "engine/fx/feedbacks/ImageFillFeedback.h"
#include "engine/fx/feedbacks/SetActiveFeedback.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/CardArt.h"
#include "game/scene/CanvasSections.h"
#include "game/scene/SceneLook.h"
#include "game/scene/ScenePictures.h"
#include "game/scene/UiParts.h"

namespace game::scene {

// Builds full-screen layers of the canvas and hands the objects, controls and effects that others
// need out through the parts record. The title is left active, while the loading view, the closing
// card and the death overlay are switched off once built. Their effects are only set up here, and
// playing them is left to whoever holds the parts. The loading view fades out and switches itself
// off, whereas the closing card is switched on and faded in from a separate object.
void AddTitleView(engine::GameObject& canvas, CanvasParts& parts) {
    engine::GameObject& view = UiChild(canvas, "TitleView", Stretch());
    AddImage(view, look::kTitleBackground);
    Label(view, "Title", "钻探列车", Band(0.5f, 690.0f, 200.0f, 0.5f), 150.0f);
    Label(view, "Subtitle", "向地底深处出发", Band(0.5f, 550.0f, 80.0f, 0.5f), 56.0f,
          engine::TextAnchor::MiddleCenter, look::kTextDim);
    engine::GameObject& picture = UiChild(
        view, "Picture",
        At({0.5f, 0.5f}, {0.0f, 140.0f},
           {static_cast<float>(kTitlePictureWidth), static_cast<float>(kTitlePictureHeight)}));
    AddImage(picture, engine::Color::White(), MakeTitlePicture()).SetRaycastTarget(false);
    engine::Button& start =
        ButtonChild(view, "StartButton", "开始",
                    At({0.5f, 0.5f}, {0.0f, -400.0f}, {460.0f, 170.0f}), look::kButtonWarm, 72.0f);
    parts.titleView = &view;
    parts.startButton = &start;
    AddContinueParts(view, parts);
}

void AddLoadView(engine::GameObject& canvas, CanvasParts& parts) {
    engine::GameObject& view = UiChild(canvas, "LoadView", Stretch());
    AddImage(view, look::kLoadBackground);
    view.AddComponent<engine::CanvasGroup>();
    // Closing: fade the whole view out, then switch it off.
    auto& close = view.AddComponent<engine::EffectPlayer>();
    close.Add<engine::CanvasGroupAlphaFeedback>().From(1.0f).To(0.0f).During(0.5f);
    // The wait equals the length of the fade. A shorter one would switch the view off while it is
    // still partly visible, so change both times together.
    close.Add<engine::SetActiveFeedback>().To(false).After(0.5f);

    Label(view, "LoadTitle", "正在生成矿层……", Band(0.5f, 160.0f, 90.0f, 0.5f), 60.0f);
    const Place bar = At({0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 60.0f});
    engine::GameObject& frame = UiChild(view, "LoadBar", bar);
    AddImage(frame, look::kBarFrame).SetRaycastTarget(false);

    // The fill is 20 units smaller than the frame each way and shares its centre, which leaves a
    // border of 10 units all round. It comes after the frame so that it is drawn on top of it.
    engine::GameObject& fillObject =
        UiChild(view, "LoadFill", At({0.5f, 0.5f}, {}, {800.0f, 40.0f}));
    engine::Image& fill = AddImage(fillObject, look::kFuel);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    fill.SetRaycastTarget(false);
    // The first report starts from this end: an empty bar.
    auto& fillEffect = fillObject.AddComponent<engine::EffectPlayer>();
    fillEffect.Add<engine::ImageFillFeedback>().From(0.0f).To(0.0f).During(0.1f);

    engine::Text& text = Label(view, "LoadText", "0/100", Band(0.5f, -90.0f, 80.0f, 0.5f), 52.0f);
    view.SetActive(false);

    parts.loadView = &view;
    parts.loadViewEffect = &close;
    parts.loadFill = &fill;
    parts.loadFillEffect = &fillEffect;
    parts.loadText = &text;
}

void AddTheEndView(engine::GameObject& canvas, CanvasParts& parts) {
    engine::GameObject& view = UiChild(canvas, "TheEndView", Stretch());
    AddImage(view, look::kTitleBackground);
    auto& group = view.AddComponent<engine::CanvasGroup>();
    // The view starts clear because the ending's effect switches it on before the fade begins. At
    // full alpha the card could flash up first.
    group.SetAlpha(0.0f);
    Label(view, "Title", "—— 终 ——", Band(0.5f, 200.0f, 200.0f, 0.5f), 130.0f);
    Label(view, "Thanks", "感谢游玩《钻探列车》", Band(0.5f, -40.0f, 100.0f, 0.5f), 60.0f,
          engine::TextAnchor::MiddleCenter, look::kTextDim);
    view.SetActive(false);
    // The last step of the ending: the screen fades to the closing card, and stays. The
    // player stands on an object that is always active, so that it can step.
    engine::GameObject& holder = UiChild(canvas, "TheEndEffect", Stretch());
    auto& fade = holder.AddComponent<engine::EffectPlayer>();
    // The steps run one after the other: the view is switched on first, and only then does its
    // alpha climb over two seconds. Both steps name the view as their target, since the effect
    // sits on another object.
    fade.sequential = true;
    fade.Add<engine::SetActiveFeedback>().To(true).On(view);
    fade.Add<engine::CanvasGroupAlphaFeedback>().From(0.0f).To(1.0f).During(2.0f).On(view);
    parts.theEndEffect = &fade;
}

void AddDeadBlack(engine::GameObject& canvas, CanvasParts& parts) {
    engine::GameObject& overlay = UiChild(canvas, "DeadBlack", Stretch());
    AddImage(overlay, engine::Color::Black());
    auto& group = overlay.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    auto& fade = overlay.AddComponent<engine::EffectPlayer>();
    // No target is named, so the fade works on the overlay that carries it. Unlike the ending's
    // effect it has no step that switches its view on.
    fade.Add<engine::CanvasGroupAlphaFeedback>().From(0.0f).To(1.0f).During(1.0f);
    overlay.SetActive(false);
    parts.deadBlack = &fade;
}

}  // namespace game::scene
