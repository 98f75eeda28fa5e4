#pragma once
// The sections of the screen canvas, each added under the canvas root by its own file.

#include <string>

#include "game/scene/SceneParts.h"

namespace game::scene {

/// The status panel "PropertylPanel" with its fuel and hit-point bars.
void AddStatusPanel(engine::GameObject& canvas, CanvasParts& parts);
/// The title view with its start button.
void AddTitleView(engine::GameObject& canvas, CanvasParts& parts);
/// The title's way back into a saved game: 继续 by 开始 and the line that says why a save
/// could not be continued; both hidden until the app finds a save.
void AddContinueParts(engine::GameObject& title, CanvasParts& parts);
/// The loading view with its bar, its text and its closing effect.
void AddLoadView(engine::GameObject& canvas, CanvasParts& parts);
/// Where speech bubbles appear.
void AddDialogArea(engine::GameObject& canvas, CanvasParts& parts);
/// The clear panel that takes the taps that advance a chat.
void AddClickPanel(engine::GameObject& canvas, CanvasParts& parts);
/// The privacy consent screen, in front of the title.
void AddConsentScreen(engine::GameObject& canvas, CanvasParts& parts, std::string privacyLink);
/// The closing card the ending fades to.
void AddTheEndView(engine::GameObject& canvas, CanvasParts& parts);
/// Depth, the arrow home, the fuel mark of the way home and the gravity sign.
void AddWayGuide(engine::GameObject& canvas, CanvasParts& parts);
/// The chats played so far, behind a button.
void AddChatLog(engine::GameObject& canvas, CanvasParts& parts);
/// The run's figures and the buttons to play again, after the closing card.
void AddEndScreen(engine::GameObject& canvas, CanvasParts& parts);
/// The black overlay of the death sequence.
void AddDeadBlack(engine::GameObject& canvas, CanvasParts& parts);
/// The line that says why a tap did nothing, gone after a moment.
void AddNoticeLine(engine::GameObject& canvas);

}  // namespace game::scene
