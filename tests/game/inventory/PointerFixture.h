#pragma once
// The started game on an empty board, with a finger: presses, holds and drags through the
// scene's event system, on board cells and on interface objects.

#include <string>
#include <vector>

#include "../train/TrainFixture.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "game/card/CardLayout.h"
#include "game/card/CardSlot.h"
#include "game/carriage/UpgradeDisplay.h"

namespace game::inventorytest {

using engine::Vector2;
using traintest::kEffectFrames;

class PointerScene : public traintest::TrainScene {
protected:
    // The opening's chat would take the presses: its lines go to the log instead.
    PointerScene() : traintest::TrainScene(SkippingTheStory()) {
        // The game was started without its front screens: take them away, as confirming
        // the consent and the start button do, or they would take every press.
        for (const char* screen :
             {"Canvas/PrivacyAgreement", "Canvas/TitleView", "Canvas/LoadView"}) {
            if (engine::GameObject* view = scene.Find(screen)) {
                view->SetActive(false);
            }
        }
        // The cameras settle on the player before any cell is pointed at.
        Step(kEffectFrames);
    }

    static GameScene::Switches SkippingTheStory() {
        GameScene::Switches switches;
        switches.skipStory = true;
        return switches;
    }

    engine::EventSystem& events() { return scene.Service<engine::EventSystem>(); }

    /// The screen point of a board cell's centre.
    Vector2 CellPoint(Vector2 cell) {
        const Vector2 local = board().PosCconversion(cell);
        engine::Vector3 world{local.x, local.y, 0.0f};
        if (const CardLayout* layout = board().mainCardLayout.Get()) {
            world = layout->transform().TransformPoint(world);
        }
        const engine::Camera* camera = engine::Camera::main(scene);
        EXPECT_NE(camera, nullptr);
        return camera != nullptr ? camera->WorldToScreenPoint(world).xy() : Vector2{};
    }

    /// The screen point of an interface object's centre.
    static Vector2 UiPoint(const engine::Component& part) {
        return part.gameObject().GetComponent<engine::RectTransform>()->ScreenRect().center();
    }

    /// Holds the pointer down at `at` for `seconds`, then lets go.
    void Hold(Vector2 at, float seconds) {
        events().QueuePointerMove(at);
        events().QueuePointerDown(at);
        Step();
        Run(seconds);
        events().QueuePointerUp(at);
        Step();
    }
    void Tap(Vector2 at) { Hold(at, 0.0f); }

    /// Presses at `from`, moves through `via` and lets go at the last point, a few
    /// frames per leg as a finger does.
    void Drag(Vector2 from, const std::vector<Vector2>& via) {
        events().QueuePointerMove(from);
        events().QueuePointerDown(from);
        Step();
        Vector2 at = from;
        for (const Vector2& next : via) {
            constexpr int kSteps = 6;
            for (int i = 1; i <= kSteps; ++i) {
                events().QueuePointerMove(at + (next - at) * (static_cast<float>(i) / kSteps));
                Step();
            }
            at = next;
        }
        events().QueuePointerUp(at);
        Step();
    }
    void Drag(Vector2 from, Vector2 to) { Drag(from, std::vector<Vector2>{to}); }

    /// Starts a drag and leaves the finger down over `to` (the drag is still under way).
    void DragAndHold(Vector2 from, Vector2 to) {
        events().QueuePointerMove(from);
        events().QueuePointerDown(from);
        Step();
        constexpr int kSteps = 6;
        for (int i = 1; i <= kSteps; ++i) {
            events().QueuePointerMove(from + (to - from) * (static_cast<float>(i) / kSteps));
            Step();
        }
    }
    /// Moves the finger that is down from `from` to `to`.
    void MoveFinger(Vector2 from, Vector2 to) {
        constexpr int kSteps = 6;
        for (int i = 1; i <= kSteps; ++i) {
            events().QueuePointerMove(from + (to - from) * (static_cast<float>(i) / kSteps));
            Step();
        }
    }
    void Release(Vector2 at) {
        events().QueuePointerUp(at);
        Step();
    }

    /// Opens the player's backpack panel as its click does.
    void OpenPlayerPanel() {
        player().OnClick();
        Step();
    }

    UpgradeDisplay& upgradePanel() const { return *player().upgradeDisplay; }

    /// The cells of the drop slots laid now, in the order they were laid.
    std::vector<Vector2> DropCells() const {
        std::vector<Vector2> cells;
        for (const auto& slot : board().slotList) {
            if (slot) {
                cells.push_back(slot->pos);
            }
        }
        return cells;
    }

    /// The card held by slot `i` of a panel's row, or null.
    template <class Panel>
    static UICardDisplay* Held(const Panel& panel, std::size_t i) {
        const UICardSlot* slot = panel.uiCardSlots[i].Get();
        return slot != nullptr ? slot->cardDisplay.Get() : nullptr;
    }
};

}  // namespace game::inventorytest
