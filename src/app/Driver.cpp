#include "app/Driver.h"

#include <cmath>
#include <fstream>
#include <ostream>

#include "app/Frontend.h"
#include "app/GameRest.h"
#include "app/GameSession.h"
#include "app/StateDump.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Camera.h"
#include "game/GameManager.h"
#include "game/card/CardDisplay.h"
#include "game/card/CardLayout.h"
#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/screen/PrivacyAgreement.h"

namespace app {
namespace {

// Long enough for any start or idle wait to end in a healthy game (10 minutes of play).
constexpr long kWaitLimit = 36000;

}  // namespace

bool Driver::Frame() {
    if (limitHit_ || (maxFrames_ && framesRun_ >= *maxFrames_)) {
        limitHit_ = true;
        return false;
    }
    frontend_.RunFrame();
    ++framesRun_;
    return true;
}

bool Driver::Frames(long n) {
    for (long i = 0; i < n; ++i) {
        if (!Frame()) {
            return false;
        }
    }
    return true;
}

bool Driver::Seconds(float seconds) {
    return Frames(FramesFor(seconds));
}

bool Driver::PressAt(engine::Vector2 screen, float seconds) {
    auto& events = session_.scene().Service<engine::EventSystem>();
    events.QueuePointerMove(screen);
    events.QueuePointerDown(screen);
    if (!Frame() || !Frames(FramesFor(seconds))) {
        return false;
    }
    events.QueuePointerUp(screen);
    return Frame();
}

bool Driver::DragBetween(engine::Vector2 from, engine::Vector2 to) {
    auto& events = session_.scene().Service<engine::EventSystem>();
    events.QueuePointerMove(from);
    events.QueuePointerDown(from);
    if (!Frame()) {
        return false;
    }
    // A finger moves over several frames; the event system sees every step.
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        events.QueuePointerMove(from + (to - from) * t);
        if (!Frame()) {
            return false;
        }
    }
    events.QueuePointerUp(to);
    return Frame();
}

bool Driver::CellToScreen(float x, float y, engine::Vector2& screen, std::string& error) {
    game::CardManager* board = session_.refs().cardManager.Get();
    engine::Camera* camera = engine::Camera::main(session_.scene());
    if (board == nullptr || camera == nullptr) {
        error = "no board or camera to tap on";
        return false;
    }
    const engine::Vector2 local = board->PosCconversion({x, y});
    engine::Vector3 world{local.x, local.y, 0.0f};
    if (const game::CardLayout* layout = board->mainCardLayout.Get()) {
        world = layout->transform().TransformPoint(world);
    }
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    screen = {s.x, s.y};
    return true;
}

bool Driver::UiToScreen(const std::string& path, engine::Vector2& screen, std::string& error) {
    engine::GameObject* object = session_.scene().Find(path);
    if (object == nullptr) {
        error = "no interface object at '" + path + "'";
        return false;
    }
    const auto* rect = object->GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        error = "'" + path + "' is not an interface object";
        return false;
    }
    screen = rect->ScreenRect().center();
    return true;
}

bool Driver::Busy() {
    return GameBusy(session_);
}

bool Driver::TapUi(const engine::GameObject& object, std::string& error) {
    engine::Vector2 screen;
    return UiToScreen(object.Path(), screen, error) && PressAt(screen, 0.0f);
}

bool Driver::PassConsent(std::string& error) {
    const game::PrivacyAgreement* consent = session_.refs().privacyAgreement.Get();
    if (consent == nullptr) {
        return true;
    }
    // As a player would: tick the box (unless it is ticked), then confirm.
    if (consent->toggle && !consent->toggle->isOn() &&
        !TapUi(consent->toggle->gameObject(), error)) {
        return false;
    }
    if (!consent->confirm) {
        error = "the consent screen has no confirm button";
        return false;
    }
    if (!TapUi(consent->confirm->gameObject(), error)) {
        return false;
    }
    if (session_.refs().privacyAgreement) {
        error = "the consent screen stayed after confirm";
        return false;
    }
    return true;
}

bool Driver::PressTitleButton(bool resume, std::string& error) {
    if (std::string(Phase(session_)) == "play") {
        return true;
    }
    if (!PassConsent(error)) {
        return limitHit_;  // the frame limit ends the run; anything else is an error
    }
    const game::GameManager* gm = session_.refs().gameManager.Get();
    const engine::Button* button = nullptr;
    if (gm != nullptr) {
        button = resume ? gm->continueButton.Get() : gm->startButton.Get();
    }
    if (button == nullptr || (resume && !button->gameObject().activeInHierarchy())) {
        error = resume ? "there is no saved game to continue" : "there is no start button";
        return false;
    }
    engine::Vector2 at;
    if (!UiToScreen(button->gameObject().Path(), at, error)) {
        return false;
    }
    if (!PressAt(at, 0.0f)) {
        return true;  // the frame limit ends the run
    }
    // Started means playable: the board is made and the loading screen has closed.
    auto loading = [this, gm] {
        return std::string(Phase(session_)) != "play" ||
               (gm->LoadView && gm->LoadView->activeInHierarchy());
    };
    for (long i = 0; i < kWaitLimit && loading(); ++i) {
        if (!Frame()) {
            return true;
        }
    }
    return true;
}

bool Driver::RunCommand(const Command& c, std::ostream& out, std::string& error) {
    using Kind = Command::Kind;
    engine::Vector2 a;
    engine::Vector2 b;
    switch (c.kind) {
        case Kind::Start:
        case Kind::Continue:
            return PressTitleButton(c.kind == Kind::Continue, error);
        case Kind::Frames:
            Frames(c.count);
            return true;
        case Kind::Wait:
            Seconds(c.seconds);
            return true;
        case Kind::Idle:
            for (long i = 0; i < kWaitLimit && Busy(); ++i) {
                if (!Frame()) {
                    return true;
                }
            }
            return true;
        case Kind::Tap:
        case Kind::Press:
            if (!CellToScreen(c.x, c.y, a, error)) {
                return false;
            }
            PressAt(a, c.kind == Kind::Press ? c.seconds : 0.0f);
            return true;
        case Kind::TapUi:
        case Kind::PressUi:
            if (!UiToScreen(c.path, a, error)) {
                return false;
            }
            PressAt(a, c.kind == Kind::PressUi ? c.seconds : 0.0f);
            return true;
        case Kind::DragToCell:
        case Kind::DragToUi:
        case Kind::DragToPoint: {
            if (!UiToScreen(c.path, a, error)) {
                return false;
            }
            if (c.kind == Kind::DragToCell && !CellToScreen(c.x, c.y, b, error)) {
                return false;
            }
            if (c.kind == Kind::DragToUi && !UiToScreen(c.path2, b, error)) {
                return false;
            }
            if (c.kind == Kind::DragToPoint) {
                b = {c.x, c.y};
            }
            DragBetween(a, b);
            return true;
        }
        case Kind::Dump: {
            const std::string text = DumpState(session_).dump(1);
            if (c.path.empty()) {
                out << text << '\n';
                return true;
            }
            std::ofstream file(c.path, std::ios::binary);
            file << text << '\n';
            if (!file) {
                error = "cannot write the dump to '" + c.path + "'";
                return false;
            }
            return true;
        }
        case Kind::Screenshot:
            return frontend_.Screenshot(c.path, error);
    }
    return true;
}

Driver::Outcome Driver::Run(const std::vector<Command>& commands, std::ostream& out,
                            std::string& error) {
    for (const Command& c : commands) {
        if (!RunCommand(c, out, error)) {
            error = "script line " + std::to_string(c.line) + ": " + error;
            return Outcome::Failed;
        }
        if (limitHit_) {
            return Outcome::MaxFrames;
        }
        if (frontend_.quitRequested()) {
            break;
        }
    }
    return Outcome::Done;
}

}  // namespace app
