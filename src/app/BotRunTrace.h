#pragma once
// The trace of a bot's run, taken from the game itself after every frame, whatever the bot
// believes: a line a round with what that round was, and what happened between rounds.

#include <iosfwd>
#include <string>
#include <vector>

#include "app/Frontend.h"

namespace app {

class GameSession;

/// What brought a round about.
enum class RoundAct { Step, Dig, Fall, Carried, Other };

/// "step", "dig", "fall", "carried" or "other", as the trace writes it.
const char* RoundActName(RoundAct act);

struct TraceLine {
    long rounds = 0;
    double time = 0;  ///< game seconds
    int row = 0;
    int fuel = 0;
    int hp = 0;
    RoundAct act = RoundAct::Other;
    int column = 0;
    bool surface = false;  ///< the round ended on the surface rows, where the bars refill
    double rest = 0;       ///< game seconds at rest (nothing in flight) before this round
    /// What happened after this round and before the next: "make:ID", "death" and
    /// "breakdown" (a death of hit points spent sensing on a dry tank, no round between).
    std::vector<std::string> events;
};

class RoundTrace {
public:
    explicit RoundTrace(GameSession& session) : session_(session) {}

    /// Looks at the game after a frame: a round played adds its line.
    void AfterFrame();
    const std::vector<TraceLine>& lines() const { return lines_; }
    /// The lines, after a header naming the columns; false with a message on `err`.
    bool Write(const std::string& path, std::ostream& err) const;

private:
    /// What the game shows of the player now; false before the board exists.
    struct State {
        long rounds = 0;
        double time = 0;
        int x = 0;
        int y = 0;
        int fuel = 0;
        int hp = 0;
        int digs = 0;
        int deaths = 0;
        std::size_t made = 0;
        bool falling = false;
        bool walking = false;  ///< a walk in flight
        bool busy = false;
    };
    bool Read(State& state) const;
    /// What the rounds since the last frame were, by what changed.
    RoundAct ActOf(const State& now) const;
    void AddRound(const State& now);
    void NoteEvents(const State& now);
    void AddEvent(std::string event);

    GameSession& session_;
    std::vector<TraceLine> lines_;
    std::vector<std::string> pending_;  ///< events before the first round
    State last_;
    bool started_ = false;
    double rest_ = 0;
    /// The last hit points lost went at rest: sensing, the only cost paid between rounds.
    bool hpLostAtRest_ = false;
};

/// A frontend that lets the trace look after every frame it runs.
class TracingFrontend final : public Frontend {
public:
    TracingFrontend(Frontend& inner, RoundTrace& trace) : inner_(inner), trace_(trace) {}
    void RunFrame() override {
        inner_.RunFrame();
        trace_.AfterFrame();
    }
    bool Screenshot(const std::string& path, std::string& error) override {
        return inner_.Screenshot(path, error);
    }
    bool quitRequested() const override { return inner_.quitRequested(); }

private:
    Frontend& inner_;
    RoundTrace& trace_;
};

}  // namespace app
