#pragma once
// Keyboard habits of the desktop build: Escape closes the topmost open panel (or quits on
// the title screen), the arrow keys and W A S D tap the neighbouring cell, the space bar
// presses the sensing button once it is shown.

#include "backend/common/KeyCode.h"

namespace app {

class GameSession;

class DesktopKeys {
public:
    explicit DesktopKeys(GameSession& session) : session_(session) {}
    void OnKey(backend::KeyCode key);

private:
    bool CloseTopmostPanel();
    void TapCell(int dx, int dy);
    void TapSensingButton();

    GameSession& session_;
};

}  // namespace app
