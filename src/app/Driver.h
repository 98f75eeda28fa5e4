#pragma once
// Runs a script against the game, feeding pointer input through the event system as a
// finger would.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace app {

class Frontend;
class GameSession;

class Driver {
public:
    enum class Outcome { Done, MaxFrames, Failed };

    Driver(GameSession& session, Frontend& frontend, std::optional<long> maxFrames)
        : session_(session), frontend_(frontend), maxFrames_(maxFrames) {}

    /// Runs every command; `out` takes dumps written to standard output. A failure's
    /// `error` names the script line.
    Outcome Run(const std::vector<ScriptCommand>& commands, std::ostream& out, std::string& error);
    /// Runs one command, as a script's line or the bot's hands give it.
    Outcome Do(const bot::Command& command, std::ostream& out, std::string& error);

    /// One frame; false once the frame limit is reached.
    bool Frame();
    /// n frames; false once the frame limit is reached.
    bool Frames(long n);
    long framesRun() const { return framesRun_; }
    /// Whether a walk, fall, pick-up, unload or death is under way (what idle waits for).
    bool Busy();

    /// Where a finger would touch the centre of board cell (X, Y) or of the interface
    /// object PATH, in screen pixels; false with `error` set when there is none.
    bool CellToScreen(float x, float y, engine::Vector2& screen, std::string& error);
    bool UiToScreen(const std::string& path, engine::Vector2& screen, std::string& error);

private:
    bool Seconds(float seconds);
    struct Executor;
    bool IdleUntilStill();
    bool TapCellFor(float x, float y, float seconds, std::string& error);
    bool TapUiFor(const std::string& path, float seconds, std::string& error);
    bool WriteDump(const std::string& file, std::ostream& out, std::string& error);
    bool PressAt(engine::Vector2 screen, float seconds);
    bool DragBetween(engine::Vector2 from, engine::Vector2 to);
    /// Taps the centre of an interface object; false at the frame limit or a bad object.
    bool TapUi(const engine::GameObject& object, std::string& error);
    /// Passes the consent screen, presses 开始 (or 继续 for `resume`) and runs until the
    /// game is playable.
    bool PressTitleButton(bool resume, std::string& error);
    /// Ticks the consent box and confirms, when the consent screen is up.
    bool PassConsent(std::string& error);

    GameSession& session_;
    Frontend& frontend_;
    std::optional<long> maxFrames_;
    long framesRun_ = 0;
    bool limitHit_ = false;
};

}  // namespace app
