// The end screen: the run's figures over the closing card and the two ways to play again.

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/EndScreen.h"
#include "game/hud/EndScreenTexts.h"
#include "game/scene/CanvasSections.h"
#include "game/scene/SceneLook.h"
#include "game/scene/ScenePictures.h"
#include "game/scene/UiParts.h"

namespace game::scene {

namespace {

// Builds the closing card as an inactive layer of the canvas, with a rounded tray for the heading
// and figures and a pair of buttons near the bottom edge. The figures label starts empty. An
// EndScreen component on the layer's root receives the label and both buttons, and the parts
// record passes that component on to the scene's builder.
constexpr engine::Vector2 kTraySize{920.0f, 1200.0f};
constexpr float kHeadingHeight = 150.0f;
constexpr engine::Vector2 kButtonSize{380.0f, 140.0f};

}  // namespace

void AddEndScreen(engine::GameObject& canvas, CanvasParts& parts) {
    engine::GameObject& view = UiChild(canvas, "EndScreen", Stretch());
    AddImage(view, look::kTitleBackground);
    engine::GameObject& tray = UiChild(view, "Tray", At({0.5f, 0.5f}, {0.0f, 60.0f}, kTraySize));
    AddImage(tray, look::kTrayLight, RoundedFill(kTraySize)).SetRaycastTarget(false);
    Label(tray, "Heading", end_text::kHeading, Band(1.0f, -30.0f, kHeadingHeight - 30.0f, 1.0f),
          72.0f);
    Place below = Stretch(70.0f);
    // Taking 150 off the height and moving the centre down by 75 lowers the top edge by 150 and
    // leaves the bottom edge in place, so the figures begin under the heading.
    below.size.y -= kHeadingHeight;
    below.position.y = -kHeadingHeight * 0.5f;
    engine::Text& figures = Label(tray, "Figures", "", below, 54.0f, engine::TextAnchor::UpperLeft);
    figures.SetWrap(true);
    figures.SetLineSpacing(1.6f);

    auto& screen = view.AddComponent<EndScreen>();
    screen.view = &view;
    screen.figuresText = &figures;
    // With centres 210 to either side and a width of 380, the two buttons leave a gap of 40
    // between them.
    screen.newBoardButton =
        &ButtonChild(view, "NewBoard", end_text::kNewBoard,
                     At({0.5f, 0.0f}, {-210.0f, 160.0f}, kButtonSize), look::kButtonWarm, 56.0f);
    screen.sameSeedButton =
        &ButtonChild(view, "SameSeed", end_text::kSameSeed,
                     At({0.5f, 0.0f}, {210.0f, 160.0f}, kButtonSize), look::kButton, 56.0f);
    view.SetActive(false);
    parts.endScreen = &screen;
}

}  // namespace game::scene
