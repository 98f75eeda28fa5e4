// The title's continue button and its one-line note.

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/scene/CanvasSections.h"
#include "game/scene/SceneLook.h"
#include "game/scene/UiParts.h"

namespace game::scene {

void AddContinueParts(engine::GameObject& title, CanvasParts& parts) {
    // Above 开始, the same size: the first choice of a returning player.
    engine::Button& resume =
        ButtonChild(title, "ContinueButton", "继续",
                    At({0.5f, 0.5f}, {0.0f, -70.0f}, {460.0f, 170.0f}), look::kButtonWarm, 72.0f);
    resume.gameObject().SetActive(false);
    // A long reason wraps downwards, clear of the buttons and of the screen's edges.
    engine::Text& note = Label(title, "ContinueNote", "", Band(0.5f, -370.0f, 200.0f, 1.0f, 60.0f),
                               40.0f, engine::TextAnchor::UpperCenter, look::kTextDim);
    note.gameObject().SetActive(false);
    parts.continueButton = &resume;
    parts.continueNote = &note;
}

}  // namespace game::scene
