/*
 * Turns a running game into a list of round lines by comparing a snapshot taken after each frame
 * with the one before it. When the round count has moved, lines are added first and the frame's
 * events are noted second, so that an event lands on the line of the round played in the same
 * frame. The old snapshot is replaced last, because every comparison needs it. Writing the
 * gathered lines out is a separate step that reads the game no further.
 */
#include "app/BotRunTrace.h"

#include <cstdlib>
#include <fstream>
#include <ostream>

#include "app/GameRest.h"
#include "app/GameSession.h"
#include "game/StoryManager.h"
#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/record/Rules.h"

namespace app {

const char* RoundActName(RoundAct act) {
    switch (act) {
        case RoundAct::Step:
            return "step";
        case RoundAct::Dig:
            return "dig";
        case RoundAct::Fall:
            return "fall";
        case RoundAct::Carried:
            return "carried";
        // Leaves the switch for the shared return below, which also answers for a value outside
        // the enum.
        case RoundAct::Other:
            break;
    }
    return "other";
}

// On false nothing has been written to `state`. The check for the story manager here is also what
// lets NoteEvents use it without a check of its own.
bool RoundTrace::Read(State& state) const {
    const game::CardManager* board = session_.refs().cardManager.Get();
    const game::StoryManager* story = session_.refs().storyManager.Get();
    if (board == nullptr || board->player() == nullptr || story == nullptr) {
        return false;
    }
    const game::PlayerCard& player = *board->player();
    state.rounds = board->roundsPlayed();
    state.time = session_.scene().time();
    state.x = static_cast<int>(player.pos.x);
    state.y = static_cast<int>(player.pos.y);
    state.fuel = player.fuel;
    state.hp = player.hp;
    state.digs = story->figures().digs;
    state.deaths = story->figures().deaths;
    state.made = story->figures().made.size();
    const game::PlayerCardDisplay* view = board->playerDisplay.Get();
    state.falling = view != nullptr && view->isFalling();
    // A fall is taken out, so `walking` and `falling` are never both true.
    state.walking = view != nullptr && view->isMoving() && !state.falling;
    state.busy = GameBusy(session_);
    return true;
}

void RoundTrace::AfterFrame() {
    State now;
    if (!Read(now)) {
        return;
    }
    // The first readable snapshot is only a baseline: rounds, digs and deaths already counted by
    // then produce no lines or events.
    if (!started_) {
        started_ = true;
        last_ = now;
        return;
    }
    const bool played = now.rounds != last_.rounds;
    // Changed only when hit points drop, so it still describes the last loss if the death is
    // counted in a later frame.
    if (now.hp < last_.hp) {
        hpLostAtRest_ = !played;
    }
    // A frame's time counts as rest only if the frame played no round and ended with nothing under
    // way.
    if (!played && !now.busy) {
        rest_ += now.time - last_.time;
    }
    if (played) {
        AddRound(now);
    }
    NoteEvents(now);
    last_ = now;
}

RoundAct RoundTrace::ActOf(const State& now) const {
    // A round in which the train hangs free also lifts it a row on the player's turn, so
    // where the player ends up does not tell a step from a fall: the view's walk does.
    const int moved = std::abs(now.x - last_.x) + std::abs(now.y - last_.y);
    // The order of the tests decides: a round with a new dig is a dig, whatever else changed.
    if (now.digs > last_.digs) {
        return RoundAct::Dig;
    }
    // A death that takes the player from (4, 9) to (4, 2) moves 7 cells and counts as carried;
    // with a move of one cell or none, the tests below decide.
    if (now.deaths > last_.deaths && moved > 1) {
        return RoundAct::Carried;
    }
    if (now.falling) {
        return RoundAct::Fall;
    }
    return now.walking || moved > 0 ? RoundAct::Step : RoundAct::Other;
}

void RoundTrace::AddRound(const State& now) {
    const RoundAct act = ActOf(now);
    // A frame seldom plays more than one round; each still gets its line.
    for (long r = last_.rounds + 1; r <= now.rounds; ++r) {
        lines_.push_back({r,
                          now.time,
                          now.y,
                          now.fuel,
                          now.hp,
                          act,
                          now.x,
                          now.y < static_cast<int>(game::rules::kSurfaceRows),
                          rest_,
                          {}});
        rest_ = 0;
    }
    // Events noted while there was no line yet go to the first one. AddEvent fills this list only
    // while `lines_` is empty.
    for (std::string& event : pending_) {
        lines_.front().events.push_back(std::move(event));
    }
    pending_.clear();
}

void RoundTrace::NoteEvents(const State& now) {
    const std::vector<std::string>& made = session_.refs().storyManager.Get()->figures().made;
    // The counts serve as indices: going from 2 to 4 made notes entries 2 and 3.
    for (std::size_t i = last_.made; i < now.made && i < made.size(); ++i) {
        AddEvent("make:" + made[i]);
    }
    for (int i = last_.deaths; i < now.deaths; ++i) {
        // A breakdown needs both signs: the last hit points went at rest, and the tank was already
        // empty in the snapshot before this frame.
        AddEvent(hpLostAtRest_ && last_.fuel <= 0 ? "breakdown" : "death");
    }
}

void RoundTrace::AddEvent(std::string event) {
    if (lines_.empty()) {
        pending_.push_back(std::move(event));
    } else {
        lines_.back().events.push_back(std::move(event));
    }
}

bool RoundTrace::Write(const std::string& path, std::ostream& err) const {
    std::ofstream file(path, std::ios::binary);
    file << "# rounds time row fuel hp act column surface rest events\n";
    for (const TraceLine& l : lines_) {
        file << l.rounds << ' ' << l.time << ' ' << l.row << ' ' << l.fuel << ' ' << l.hp << ' '
             << RoundActName(l.act) << ' ' << l.column << ' ' << (l.surface ? 1 : 0) << ' '
             << l.rest << ' ';
        std::string events;
        for (const std::string& e : l.events) {
            events += (events.empty() ? "" : ",") + e;
        }
        // A dash stands in for an empty list, so the last column is filled on every row.
        file << (events.empty() ? "-" : events) << '\n';
    }
    // A file that could not be opened is caught here too, since writes to a failed stream do
    // nothing.
    if (!file) {
        err << "drilltrain: cannot write the bot's trace to '" << path << "'\n";
        return false;
    }
    return true;
}

}  // namespace app
