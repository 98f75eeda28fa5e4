#include "bot/Bot.h"

#include <algorithm>
#include <ostream>
#include <sstream>

namespace bot {

std::string DrawMap(const Sight& s, const Memory& memory, int halfWidth, int halfHeight) {
    // '.' open, '~' fog, '#' a card's back, 'x' one the drill cannot cut, a letter a face
    // up card (the first of its name), digits the train (0 the player).
    std::ostringstream out;
    const Pos at = s.player.pos;
    for (int y = at.y - halfHeight; y <= at.y + halfHeight; ++y) {
        out << (y < 10 ? " " : "") << y << ' ';
        for (int x = at.x - halfWidth; x <= at.x + halfWidth; ++x) {
            const Pos p{x, y};
            char c = ' ';
            if (s.OnBoard(p)) {
                const Seen& seen = s.At(p);
                const int member = s.MemberAt(p);
                if (member >= 0) {
                    c = static_cast<char>('0' + member % 10);
                } else if (memory.Hard(p, s.player.excavationDepth)) {
                    c = 'x';
                } else if (seen.kind == Seen::Kind::Empty) {
                    c = '.';
                } else if (seen.kind == Seen::Kind::Covered) {
                    c = '~';
                } else if (seen.kind == Seen::Kind::FaceDown) {
                    c = '#';
                } else {
                    c = seen.id.empty() ? '?' : seen.id[0];
                }
            }
            out << c;
        }
        out << '\n';
    }
    return out.str();
}

nlohmann::ordered_json BotResult::Summary() const {
    nlohmann::ordered_json j;
    j["seed"] = seed;
    j["ending"] = ending;
    j["deepest"] = deepest;
    j["rounds"] = rounds;
    j["deaths"] = deaths;
    j["made"] = made;
    j["seconds"] = seconds;
    j["digs"] = digs;
    j["reason"] = reason;
    return j;
}

Bot::Bot(Hands& hands, BotConfig config) : hands_(hands), config_(std::move(config)) {
    result_.seed = config_.seed;
    stock_.SetRecipes(hands_.Recipes());
}

BotResult Bot::Play() {
    Start();
    while (!done_) {
        Tick();
    }
    result_.rounds = s_.rounds;
    result_.seconds = s_.time;
    if (s_.endScreen) {
        // The run ended where the game says it did, not where the bot stopped watching.
        result_.rounds = s_.endRounds;
        result_.seconds = s_.endSeconds;
    }
    return result_;
}

bool Bot::Do(const Command& command) {
    Say(ScriptLine(command));
    if (done_) {
        return false;
    }
    if (!hands_.Do(command)) {
        Stop("the run was cut short");
        return false;
    }
    return true;
}

void Bot::Say(const std::string& what) {
    if (config_.log != nullptr) {
        *config_.log << "[" << s_.rounds << "] (" << s_.player.pos.x << "," << s_.player.pos.y
                     << ") fuel " << s_.player.fuel << " hp " << s_.player.hp << ": " << what
                     << '\n';
    }
}

namespace {

/// Each backpack slot as "IDxN", "-x0" when free, for the log.
std::string HeldText(const Sight& s) {
    std::string held;
    for (const BackpackView& b : s.backpacks) {
        for (const SlotView& slot : b.slots) {
            held += " " + (slot.id.empty() ? std::string("-") : slot.id) + "x" +
                    std::to_string(slot.stack);
        }
    }
    return held;
}

}  // namespace

void Bot::SayHeld(const std::string& what) {
    Say(what + ":" + HeldText(s_));
}

void Bot::Stop(const std::string& reason) {
    if (!done_) {
        done_ = true;
        result_.reason = reason;
        if (config_.log != nullptr) {
            *config_.log << DrawMap(s_, memory_, 12, 9);
            // What the backpacks held and where the train stood: the reason is often there.
            std::string train;
            for (const Member& m : s_.train) {
                train += " " + std::to_string(m.pos.x) + "," + std::to_string(m.pos.y);
            }
            *config_.log << "held:" << HeldText(s_) << " train:" << train << '\n';
        }
    }
}

void Bot::StartOver(const std::string& reason) {
    constexpr int kMostStartsOver = 3;
    if (done_ || startsOver_ >= kMostStartsOver || s_.player.pos.y < kSurfaceRows) {
        Stop(reason);
        return;
    }
    ++startsOver_;
    Say("stuck (" + reason + "): breaking down to start over from home");
    ClosePanels();
    // Sensing costs fuel, and once the tank is dry twice as much of the hit points.
    for (int i = 0; i < 200 && !done_ && s_.player.pos.y >= kSurfaceRows; ++i) {
        if (!Sense()) {
            break;
        }
        Look();
        if (s_.player.hp <= 0) {
            Do(Idle{});
            Look();
        }
    }
    if (s_.player.pos.y >= kSurfaceRows) {
        Stop(reason);
        return;
    }
    ++result_.deaths;
    diedOnPurpose_ = true;
    progressRound_ = s_.rounds;
    stuck_ = 0;
    noWay_ = 0;
    returning_ = false;
    visits_.clear();
}

bool Bot::Look() {
    s_ = hands_.Look();
    memory_.Recall(s_);
    if (s_.phase != "play") {
        return false;
    }
    const int row = s_.player.pos.y;
    if (row > result_.deepest) {
        result_.deepest = row;
        // Once the ending has begun the board is cleared away: nothing left to show.
        if (!config_.shotPath.empty() && hands_.CanScreenshot() && !s_.theEnd) {
            hands_.Do(Screenshot{config_.shotPath});
        }
    }
    stock_.Learn(s_);
    if (s_.rounds != lastRounds_) {
        lastRounds_ = s_.rounds;
        result_.samples.push_back({s_.rounds, s_.time, row, s_.player.fuel, s_.player.hp});
    }
    result_.rounds = s_.rounds;
    result_.seconds = s_.time;
    return true;
}

void Bot::Start() {
    for (int tries = 0; tries < 20 && !done_; ++tries) {
        Look();
        if (s_.phase == "play") {
            return;
        }
        if (s_.consentShown) {
            if (!s_.consentTicked && !s_.consentToggle.empty()) {
                Do(TapUi{s_.consentToggle});
            }
            if (!s_.consentConfirm.empty()) {
                Do(TapUi{s_.consentConfirm});
            }
            Do(RunFrames{30});
            continue;
        }
        Do(StartGame{});
    }
    if (s_.phase != "play") {
        Stop("the game did not start");
    }
}

void Bot::FinishEnding() {
    result_.ending = true;
    // The ending plays its chat; let it run out before stopping.
    for (int i = 0; i < 120 && !done_; ++i) {
        if (!Do(Wait{1.0f})) {
            break;
        }
        Look();
        if (!s_.chatting) {
            break;
        }
        if (!s_.chatClick.empty()) {
            Do(TapUi{s_.chatClick});
        }
    }
    // Then the closing card, and the figures of the run after it.
    for (int i = 0; i < 60 && !done_ && !s_.endScreen; ++i) {
        if (!Do(Wait{1.0f})) {
            break;
        }
        Look();
        if (s_.chatting && !s_.chatClick.empty()) {
            Do(TapUi{s_.chatClick});
        }
    }
    Stop("the ending has played");
}

void Bot::NoteDeath(const Sight& before) {
    // A death carries the train home to column 25, row 8, and fills both bars.
    if (diedOnPurpose_) {
        diedOnPurpose_ = false;  // counted where it was chosen
        return;
    }
    const bool couldDie = before.player.fuel <= 0 || before.player.hp <= 0;
    if (couldDie && before.player.pos.y >= kSurfaceRows && s_.player.pos == Pos{25, 8}) {
        ++result_.deaths;
        visits_.clear();
    }
}

bool Bot::Finished() {
    if (s_.theEnd || s_.player.pos.y >= kLastRow) {
        FinishEnding();
        return true;
    }
    if (s_.rounds > config_.maxRounds || s_.time > config_.maxSeconds) {
        Stop("out of time at row " + std::to_string(s_.player.pos.y));
        return true;
    }
    return false;
}

bool Bot::Stalled() {
    // Progress: a deeper row, a card made, a material for the plan carried.
    int mark = result_.deepest * 1000 + static_cast<int>(result_.made.size()) * 100;
    for (const auto& [id, n] : stock_.Wanted(s_)) {
        mark += std::min(n, s_.Carried(id));
    }
    if (mark > progressMark_) {
        progressMark_ = mark;
        progressRound_ = s_.rounds;
    } else if (s_.rounds - progressRound_ > 5000) {
        StartOver("no progress for 5000 rounds at row " + std::to_string(s_.player.pos.y));
        return true;
    }
    return false;
}

void Bot::Tick() {
    if (!Look()) {
        Start();
        return;
    }
    if (Finished() || Stalled()) {
        return;
    }
    if (s_.chatting && !s_.chatClick.empty()) {
        Do(TapUi{s_.chatClick});
        Do(RunFrames{6});
        return;
    }
    if (bot::AnyPanelShown(s_)) {
        ClosePanels();
    }
    const Sight before = s_;
    if (s_.player.pos.y >= kSurfaceRows) {
        chores_ = 0;
    } else {
        returning_ = false;
        visits_.clear();  // each trip plans afresh
    }
    Act();
    if (!done_) {
        AfterAction(before);
    }
}

void Bot::Act() {
    if (!sensed_ && s_.sensingShown) {
        // The first look around also lets the opening story go on.
        sensed_ = true;
        Sense();
    } else if (s_.player.pos.y < kSurfaceRows) {
        if (s_.player.fuel < s_.player.fuelLimit || s_.player.hp < s_.player.hpLimit) {
            Refill();
        } else if (!HomeChores()) {
            Work();
        }
    } else if (s_.FreeSlots() == 0 && Discard()) {
        // room first: a full train can neither dig nor take anything up
    } else if (Burn()) {
        // fuel from the furnace
    } else if (UseDevice()) {
        // a charge where its blast saves digs
    } else if ((returning_ || s_.FreeSlots() == 0) && s_.FreeSlots() <= 1 && !WalkHome() &&
               Discard(true)) {
        // On the way home with no walk there, room first: the way is dug, and a full
        // train leaves every card it breaks where it lay.
    } else if (returning_ || ShouldGoHome()) {
        // Once on the way home the bot keeps to it: its reasons change with every cell.
        returning_ = true;
        Say("home: free " + std::to_string(s_.FreeSlots()) +
            (CanMakeSomething() ? ", something to make" : ""));
        GoHome();
    } else {
        Work();
    }
}

void Bot::AfterAction(const Sight& before) {
    Look();
    NoteDeath(before);
    pockets_.erase(Key(s_.player.pos));
    if (InGravity(s_.player.pos.y)) {
        for (const Member& m : s_.train) {
            ++trail_[m.pos];
        }
    }
    const bool moved = s_.player.fuel != before.player.fuel || s_.player.hp != before.player.hp ||
                       s_.player.pos != before.player.pos || s_.FreeSlots() != before.FreeSlots() ||
                       s_.player.upgrades != before.player.upgrades ||
                       s_.train.size() != before.train.size();
    stuck_ = moved ? 0 : stuck_ + 1;
    if (stuck_ > 40) {
        StartOver("no move helps any more at row " + std::to_string(s_.player.pos.y));
    }
}

}  // namespace bot
