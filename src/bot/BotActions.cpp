// Hands on the board: taps on cells, digs, steps, walks and the sensing button.

#include <algorithm>
#include <string>

#include "bot/Bot.h"

namespace bot {
namespace {

// The camera keeps the player in the middle of a phone screen. Cells further out lie under
// the status bars, the buttons on the right or the panels at the bottom, where a finger
// would touch the interface instead of the board.
constexpr int kReachLeft = 4;
constexpr int kReachRight = 3;
constexpr int kReachHome = 4;
constexpr int kReachDeep = 4;
// Open panels cover more of the lower rows: a backpack's the lowest, the upgrade panel
// stands above it.
constexpr int kReachOverBackpack = 3;
constexpr int kReachOverUpgrades = 1;

bool SameLook(const Seen& a, const Seen& b) {
    return a.kind == b.kind && a.id == b.id && a.stack == b.stack;
}

/// Whether a tap on `cell` shows as a dig: the bars move, the card turns, breaks or goes,
/// or the backpacks take something up. A dig that changes none of these cannot be told
/// from a tap the game ignored.
bool DigShows(const Sight& before, const Sight& after, Pos cell) {
    if (before.player.fuel != after.player.fuel || before.player.hp != after.player.hp ||
        before.player.pos != after.player.pos || !SameLook(before.At(cell), after.At(cell))) {
        return true;
    }
    if (before.backpacks.size() != after.backpacks.size()) {
        return true;
    }
    for (std::size_t b = 0; b < before.backpacks.size(); ++b) {
        const auto& was = before.backpacks[b].slots;
        const auto& now = after.backpacks[b].slots;
        if (was.size() != now.size()) {
            return true;
        }
        for (std::size_t i = 0; i < was.size(); ++i) {
            if (was[i].id != now[i].id || was[i].stack != now[i].stack) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

Train Bot::CurrentTrain() const {
    Train t;
    for (const Member& m : s_.train) {
        t.cells.push_back(m.pos);
    }
    if (t.cells.empty()) {
        t.cells.push_back(s_.player.pos);
    }
    return t;
}

bool Bot::Tappable(Pos cell) const {
    const Pos d = cell - s_.player.pos;
    int deep = kReachDeep;
    for (const BackpackView& b : s_.backpacks) {
        deep = b.shown ? std::min(deep, kReachOverBackpack) : deep;
    }
    deep = s_.upgradePanelShown ? std::min(deep, kReachOverUpgrades) : deep;
    return s_.OnBoard(cell) && d.x >= -kReachLeft && d.x <= kReachRight && d.y >= -kReachHome &&
           d.y <= deep;
}

bool Bot::Tap(Pos cell) {
    if (!Tappable(cell)) {
        return false;
    }
    return Do(TapAt(cell)) && Do(Idle{});
}

bool Bot::StepTo(Pos dir) {
    const Pos from = s_.player.pos;
    if (!Tap(from + dir)) {
        return false;
    }
    Look();
    return s_.player.pos != from;
}

bool Bot::DigAt(Pos cell) {
    // Tap until the card breaks and is taken up. A dig that costs nothing tells that the
    // drill is too weak for this card.
    int freeDigs = 0;
    int deaf = 0;
    for (int attempt = 0; attempt < 12 && !done_; ++attempt) {
        const Seen& seen = s_.At(cell);
        if (seen.empty()) {
            return true;
        }
        const int fuel = s_.player.fuel;
        const int hp = s_.player.hp;
        const Sight before = s_;
        if (!Tap(cell)) {
            return false;
        }
        Look();
        if (!DigShows(before, s_, cell)) {
            // The tap did not dig (still shaking from the last dig): give it a moment. A card
            // that never answers is treated as one the drill cannot cut.
            if (++deaf >= 3) {
                memory_.TooHard(cell, s_.player.excavationDepth);
                return false;
            }
            Do(Wait{0.2f});
            Look();
            continue;
        }
        ++result_.digs;
        // Fewer pips cut the card too: a dig the dust engine let off is no sign of a hard card.
        const bool cut = s_.At(cell).wear < before.At(cell).wear;
        const bool paid = s_.player.fuel != fuel || s_.player.hp != hp || cut;
        if (paid) {
            memory_.Dug(cell);
            freeDigs = 0;
        } else if (!s_.At(cell).empty() && ++freeDigs >= 1) {
            // Free and still there: too hard for the drill, or broken with no room to take it
            // up (then it waits for room; a hard card waits for a better drill).
            if (memory_.DigsSpent(cell) == 0) {
                memory_.TooHard(cell, s_.player.excavationDepth);
            } else {
                memory_.Left(cell, "");
            }
            return false;
        }
        if (s_.At(cell).empty()) {
            memory_.Forget(cell);
            return true;
        }
        Do(Wait{0.35f});
        Look();
    }
    return s_.At(cell).empty();
}

bool Bot::Sense() {
    if (s_.sensingButton.empty()) {
        return false;
    }
    return Do(TapUi{s_.sensingButton}) && Do(RunFrames{2});
}

bool Bot::FollowWalk(const Walk& walk) {
    // The first straight run goes in one tap, as far as a finger can reach on the screen;
    // the caller plans again from wherever the train then stands.
    if (walk.steps.empty()) {
        return false;
    }
    const Train train = CurrentTrain();
    const Pos dir = walk.steps.front();
    Pos target = train.head();
    for (std::size_t i = 0; i < walk.steps.size() && walk.steps[i] == dir; ++i) {
        const Pos next = target + dir;
        if (!Tappable(next) || train.Has(next) || !s_.At(next).empty()) {
            break;
        }
        target = next;
    }
    if (target == train.head()) {
        return false;
    }
    const Pos before = s_.player.pos;
    if (!Tap(target)) {
        return false;
    }
    Look();
    return s_.player.pos != before;
}

bool Bot::Perform(const Move& move) {
    const Pos target = s_.player.pos + move.dir;
    if (move.kind == Move::Kind::DigStep && !DigAt(target)) {
        return false;
    }
    return StepTo(move.dir);
}

}  // namespace bot
