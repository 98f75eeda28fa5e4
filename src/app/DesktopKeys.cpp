/*
 * Turns key presses into what a player's finger would do. The direction keys and the space bar
 * work out a point on the screen and queue a tap there through the event system, so the keyboard
 * needs no game logic of its own for moving or sensing. Escape is different: it closes a panel by
 * a direct call, or asks the platform to quit. No frame is run here; the queued taps are left to
 * the event system.
 */
#include "app/DesktopKeys.h"

#include "app/GameSession.h"
#include "app/StateDump.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "game/card/CardLayout.h"
#include "game/card/CardManager.h"
#include "game/hud/ChatLogPanel.h"
#include "game/ui/CarriageDisplay.h"
#include "game/ui/SettingsPanel.h"

namespace app {
namespace {

/// The last shown panel in draw order below `object`, or nullptr.
game::CarriageDisplay* TopmostShownPanel(engine::GameObject& object) {
    // Later children are drawn over earlier ones, so the search runs backwards. Testing before the
    // decrement keeps the unsigned index from wrapping: three children give 2, 1, 0, and none
    // skips the loop.
    for (std::size_t i = object.childCount(); i-- > 0;) {
        engine::GameObject& child = *object.child(i);
        if (!child.activeInHierarchy()) {
            continue;
        }
        // What lies inside a child is drawn over it, so a shown panel within it wins over the
        // child's own.
        if (game::CarriageDisplay* inner = TopmostShownPanel(child)) {
            return inner;
        }
        if (auto* panel = child.GetComponent<game::CarriageDisplay>(); panel && panel->IsShown()) {
            return panel;
        }
    }
    return nullptr;
}

// Move, press and release are queued together at one point, in the order a real pointer would give
// them.
void Tap(engine::Scene& scene, engine::Vector2 screen) {
    auto& events = scene.Service<engine::EventSystem>();
    events.QueuePointerMove(screen);
    events.QueuePointerDown(screen);
    events.QueuePointerUp(screen);
}

}  // namespace

void DesktopKeys::OnKey(backend::KeyCode key) {
    using backend::KeyCode;
    switch (key) {
        case KeyCode::Escape:
            // Before the game, Escape leaves it, as cancel on the consent screen does.
            if (const std::string phase = Phase(session_);
                !CloseTopmostPanel() && (phase == "title" || phase == "consent")) {
                if (engine::Platform* platform = session_.scene().platform()) {
                    platform->Quit();
                }
            }
            break;
        // Rows run down the screen: the key that points up reaches row y - 1.
        case KeyCode::Up:
        case KeyCode::W:
            TapCell(0, -1);
            break;
        case KeyCode::Down:
        case KeyCode::S:
            TapCell(0, 1);
            break;
        case KeyCode::Left:
        case KeyCode::A:
            TapCell(-1, 0);
            break;
        case KeyCode::Right:
        case KeyCode::D:
            TapCell(1, 0);
            break;
        case KeyCode::Space:
            TapSensingButton();
            break;
        case KeyCode::F11:
            break;  // the window toggles full screen itself
    }
}

// Closes at most one panel a call, trying them from front to back, and tells whether it closed
// one.
bool DesktopKeys::CloseTopmostPanel() {
    // The settings open over everything else.
    if (game::SettingsPanel* settings = session_.refs().settingsPanel.Get();
        settings != nullptr && settings->isOpen()) {
        settings->Close();
        return true;
    }
    // The chat log stands in front of the carriages' panels.
    if (game::ChatLogPanel* log = session_.refs().chatLog.Get(); log && log->isOpen()) {
        log->Close();
        return true;
    }
    engine::GameObject* canvas = session_.scene().Find("Canvas");
    if (canvas == nullptr) {
        return false;
    }
    if (game::CarriageDisplay* panel = TopmostShownPanel(*canvas)) {
        panel->SetCarriageActive(false);
        return true;
    }
    return false;
}

// Aims at the cell next to the player: from (5, 3), an offset of (0, -1) taps (5, 2). Without a
// board, camera, player or player display the key does nothing.
void DesktopKeys::TapCell(int dx, int dy) {
    game::CardManager* board = session_.refs().cardManager.Get();
    engine::Camera* camera = engine::Camera::main(session_.scene());
    if (board == nullptr || camera == nullptr || !board->player() || !board->playerDisplay) {
        return;
    }
    const engine::Vector2 cell =
        board->player()->pos + engine::Vector2(static_cast<float>(dx), static_cast<float>(dy));
    const engine::Vector2 local = board->PosCconversion(cell);
    engine::Vector3 world{local.x, local.y, 0.0f};
    // The converted position is local to the card layout, so the layout's transform must take it
    // to world space before the camera can project it. Without a layout it is used as a world
    // position.
    if (const game::CardLayout* layout = board->mainCardLayout.Get()) {
        world = layout->transform().TransformPoint(world);
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    Tap(session_.scene(), {screen.x, screen.y});
}

void DesktopKeys::TapSensingButton() {
    engine::GameObject* button = session_.scene().Find("Canvas/SensingButton");
    // This also covers a button hidden through one of its parents; a tap sent anyway could land on
    // something else at that spot.
    if (button == nullptr || !button->activeInHierarchy()) {
        return;
    }
    if (const auto* rect = button->GetComponent<engine::RectTransform>()) {
        Tap(session_.scene(), rect->ScreenRect().center());
    }
}

}  // namespace app
