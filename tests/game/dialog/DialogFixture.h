#pragma once
// The real game scene with its dialog manager, the front screens out of the way, and a
// speaker standing where a test puts it in the world.

#include <string>
#include <vector>

#include "../scene/BuiltSceneFixture.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/world/Camera.h"
#include "game/dialog/Dialog.h"
#include "game/dialog/DialogManager.h"

namespace game::dialogtest {

using scenetest::kFrame;

/// Any component can speak: the bubbles need only where its object stands.
class Speaker : public engine::Clonable<Speaker> {};

class DialogFixture : public scenetest::BuiltScene {
protected:
    DialogFixture() {
        PassFrontScreens();
        scene.Step(kFrame);
        speaker = &scene.CreateObject("Speaker").AddComponent<Speaker>();
        StandAtScreenPoint({540.0f, 960.0f});
    }

    DialogManager& dialogs() const { return *refs().dialogManager; }

    /// Puts the speaker at the world point under a screen point (pixels).
    void StandAtScreenPoint(engine::Vector2 screen) {
        const engine::Camera& camera = *refs().mainCamera;
        const engine::Vector3 world = camera.ScreenToWorldPoint({screen.x, screen.y, 10.0f});
        speaker->transform().SetPosition({world.x, world.y, 0.0f});
    }

    static Chat MakeChat(const std::string& id, std::vector<std::string> lines) {
        Chat chat;
        chat.chatID = id;
        chat.contents = std::move(lines);
        return chat;
    }

    /// A tap in the middle of the screen, through the event system as a finger gives it.
    void Tap() {
        auto& events = scene.Service<engine::EventSystem>();
        const engine::Vector2 middle{540.0f, 700.0f};
        events.QueuePointerMove(middle);
        events.QueuePointerDown(middle);
        scene.Step(kFrame);
        events.QueuePointerUp(middle);
        scene.Step(kFrame);
    }

    std::vector<Dialog*> Bubbles() const {
        std::vector<Dialog*> bubbles;
        for (const auto& ref : dialogs().shownDialogs()) {
            bubbles.push_back(ref.Get());
        }
        return bubbles;
    }

    /// The bubbles under the dialog area, alive in the scene (destroyed ones gone).
    std::size_t BubblesInScene() const { return dialogs().dialogArea->childCount(); }

    Speaker* speaker = nullptr;
};

}  // namespace game::dialogtest
