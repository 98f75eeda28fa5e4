/*
 * Carries out commands on the running game by queueing pointer events and running frames for them
 * to take effect. Do passes a command to the Executor overload for its type, which finds the
 * screen points and calls the press, drag, wait or dump helpers; Run does this for a whole script.
 * All frames go through Frame, which counts them and sets `limitHit_` for good at the limit.
 * Reaching the limit ends a run without being an error, so several helpers return true there and
 * leave it to Do to report it from that flag.
 */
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
    // With a limit of 100, the first 100 calls each run a frame and the next one returns false and
    // sets the flag. A run that needs exactly 100 frames thus still ends as Done. Without a limit
    // the flag is never set.
    if (limitHit_ || (maxFrames_ && framesRun_ >= *maxFrames_)) {
        limitHit_ = true;
        return false;
    }
    frontend_.RunFrame();
    ++framesRun_;
    return true;
}

// A count of zero or less runs nothing and succeeds.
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

// At least one frame runs between press and release, even for zero seconds, so the game sees the
// finger down before it lifts. The release gets a frame of its own as well, so its effect is there
// when this returns.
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
        // The share of the way covered runs from 1/12 to 1: step 3 is a quarter of the way and
        // step 12 is at `to`, so the finger is already in place when it lifts.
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
    // The cell goes through three spaces: local to the card layout, then world, then screen
    // pixels. Without a layout the local point is taken as the world point.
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

// The object is looked up again by its path. On false, `error` is set only for a bad object; at
// the frame limit it stays as it was, and callers tell the two apart by `limitHit_`.
bool Driver::TapUi(const engine::GameObject& object, std::string& error) {
    engine::Vector2 screen;
    return UiToScreen(object.Path(), screen, error) && PressAt(screen, 0.0f);
}

bool Driver::PassConsent(std::string& error) {
    const game::PrivacyAgreement* consent = session_.refs().privacyAgreement.Get();
    // No consent screen means there is nothing to pass, which counts as success.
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
    // The reference is read afresh, since confirming is expected to remove the screen. From here
    // on `consent` may point to an object that is gone and must not be used.
    if (session_.refs().privacyAgreement) {
        error = "the consent screen stayed after confirm";
        return false;
    }
    return true;
}

bool Driver::PressTitleButton(bool resume, std::string& error) {
    // A game already in play needs no button, so starting or continuing it succeeds at once.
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
    // A continue button that exists but is hidden is taken to mean there is no saved game; the
    // start button only has to exist.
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

bool Driver::IdleUntilStill() {
    // Busy is asked before each frame, so a game already still runs none. The wait also ends after
    // kWaitLimit frames, and that is not reported as a failure.
    for (long i = 0; i < kWaitLimit && Busy(); ++i) {
        if (!Frame()) {
            return true;
        }
    }
    return true;
}

bool Driver::TapCellFor(float x, float y, float seconds, std::string& error) {
    engine::Vector2 at;
    if (!CellToScreen(x, y, at, error)) {
        return false;
    }
    // The result is dropped because PressAt is false only at the frame limit, which Do reports. A
    // false from here would turn that into a failed command with no message.
    PressAt(at, seconds);
    return true;
}

bool Driver::TapUiFor(const std::string& path, float seconds, std::string& error) {
    engine::Vector2 at;
    if (!UiToScreen(path, at, error)) {
        return false;
    }
    PressAt(at, seconds);
    return true;
}

bool Driver::WriteDump(const std::string& file, std::ostream& out, std::string& error) {
    const std::string text = DumpState(session_).dump(1);
    // An empty name sends the dump to `out`; otherwise the file is opened anew and its old content
    // replaced.
    if (file.empty()) {
        out << text << '\n';
        return true;
    }
    std::ofstream stream(file, std::ios::binary);
    stream << text << '\n';
    // A single check after writing also catches a file that could not be opened.
    if (!stream) {
        error = "cannot write the dump to '" + file + "'";
        return false;
    }
    return true;
}

/// Carries out one command for the driver; false with the driver's error when it fails.
struct Driver::Executor {
    Driver& d;
    std::ostream& out;
    std::string& error;

    /// The frame limit ends a drag without failing it.
    bool Drag(engine::Vector2 from, engine::Vector2 to) const {
        d.DragBetween(from, to);
        return true;
    }

    bool operator()(const bot::StartGame&) const { return d.PressTitleButton(false, error); }
    bool operator()(const bot::ContinueGame&) const { return d.PressTitleButton(true, error); }
    bool operator()(const bot::RunFrames& c) const {
        // The result is left out on purpose: only the frame limit can cut this short, and Do sees
        // that by itself.
        d.Frames(c.count);
        return true;
    }
    bool operator()(const bot::Wait& c) const {
        d.Seconds(c.seconds);
        return true;
    }
    bool operator()(const bot::Idle&) const { return d.IdleUntilStill(); }
    bool operator()(const bot::TapCell& c) const {
        return d.TapCellFor(c.x, c.y, c.seconds, error);
    }
    bool operator()(const bot::TapUi& c) const { return d.TapUiFor(c.path, c.seconds, error); }
    // A drag finds the object it picks up before the place it is let go.
    bool operator()(const bot::DragToCell& c) const {
        engine::Vector2 from;
        engine::Vector2 to;
        return d.UiToScreen(c.path, from, error) && d.CellToScreen(c.x, c.y, to, error) &&
               Drag(from, to);
    }
    bool operator()(const bot::DragToUi& c) const {
        engine::Vector2 from;
        engine::Vector2 to;
        return d.UiToScreen(c.path, from, error) && d.UiToScreen(c.to, to, error) && Drag(from, to);
    }
    bool operator()(const bot::DragToPoint& c) const {
        engine::Vector2 from;
        // The target is already in screen pixels, so only the picked-up object has to be looked
        // up.
        return d.UiToScreen(c.path, from, error) && Drag(from, {c.x, c.y});
    }
    bool operator()(const bot::Dump& c) const { return d.WriteDump(c.file, out, error); }
    bool operator()(const bot::Screenshot& c) const {
        return d.frontend_.Screenshot(c.file, error);
    }
};

Driver::Outcome Driver::Do(const bot::Command& command, std::ostream& out, std::string& error) {
    // The visitor needs an overload for every kind of command, so a new kind without one does not
    // compile. Failure is tested before the limit: a command that fails is Failed even if the
    // limit was reached too. Once the limit flag is set, even a successful dump, which runs no
    // frame, reports MaxFrames.
    if (!std::visit(Executor{*this, out, error}, command)) {
        return Outcome::Failed;
    }
    return limitHit_ ? Outcome::MaxFrames : Outcome::Done;
}

Driver::Outcome Driver::Run(const std::vector<ScriptCommand>& commands, std::ostream& out,
                            std::string& error) {
    for (const ScriptCommand& c : commands) {
        const Outcome outcome = Do(c.command, out, error);
        if (outcome == Outcome::Failed) {
            error = "script line " + std::to_string(c.line) + ": " + error;
        }
        if (outcome != Outcome::Done) {
            return outcome;
        }
        // Looked at only after a command has finished; the remaining commands are skipped and the
        // run still counts as Done.
        if (frontend_.quitRequested()) {
            break;
        }
    }
    return Outcome::Done;
}

}  // namespace app
