// Going places: home to refill, and on towards goal cells by walking and digging.

#include <algorithm>

#include "bot/Bot.h"

namespace bot {
namespace {

std::vector<Pos> Row(const Sight& s, int y) {
    std::vector<Pos> cells;
    for (int x = 0; x < s.width; ++x) {
        cells.push_back({x, y});
    }
    return cells;
}

}  // namespace

std::optional<Walk> Bot::WalkHome() {
    const Terrain terrain = memory_.Plan(s_);
    const CostField guide(terrain, Row(s_, kSurfaceRows - 1), 1, true);
    return FindWalk(
        terrain, CurrentTrain(), [](const Train& t) { return t.head().y < kSurfaceRows; }, guide);
}

bool Bot::ShouldGoHome() {
    const PlayerView& p = s_.player;
    if (CanMakeSomething()) {
        return true;
    }
    const int dig = std::max(1, p.fuelConsumption);
    if (p.fuel > 4 * dig + p.fuelLimit / 3) {
        return false;
    }
    // Walking home costs no fuel; digging a way home does.
    if (WalkHome()) {
        return p.fuel < 2 * dig;
    }
    if (stock_.Open(s_).empty() && InGravity(p.pos.y)) {
        // Everything is made and the way home is no walk: on down. Should the tank run dry,
        // a death carries the train home, and nothing it carries is wanted any more.
        return false;
    }
    const Terrain terrain = memory_.Plan(s_);
    const CostField home(terrain, Row(s_, kSurfaceRows - 1), kDigWeight);
    const int cost = home.At(p.pos);
    const int digsHome = cost >= kUnreachable ? 0 : cost / (kDigWeight + 1);
    return p.fuel < (digsHome + 3) * dig;
}

void Bot::GoHome() {
    if (const auto walk = WalkHome()) {
        if (FollowWalk(*walk)) {
            return;
        }
    }
    Head(Row(s_, kSurfaceRows - 1), 4);
}

bool Bot::Head(const std::vector<Pos>& goals, int depth) {
    Terrain terrain = memory_.Plan(s_);
    if (s_.FreeSlots() == 0) {
        // With no room a dug card would stay where it broke: no digging.
        for (int y = 0; y < terrain.height(); ++y) {
            for (int x = 0; x < terrain.width(); ++x) {
                if (terrain.At({x, y}) == Terrain::Kind::Rock) {
                    terrain.Set({x, y}, Terrain::Kind::Wall);
                }
            }
        }
    }
    const CostField field(terrain, goals, kDigWeight);
    // Far off, the open ways come first: a walk that gets much nearer, turning the train
    // round where the ways allow; the look-ahead digs only where walking ends.
    const int here = field.At(s_.player.pos);
    if (here < kUnreachable && here > 12 && !InGravity(s_.player.pos.y)) {
        const auto walk = FindWalk(
            terrain, CurrentTrain(),
            [&field, here](const Train& t) {
                return field.At(t.head()) <= here - 8 && !InGravity(t.head().y);
            },
            field, 20000);
        if (walk && !walk->steps.empty() && FollowWalk(*walk)) {
            return true;
        }
    }
    const auto choice = ChooseMove(terrain, CurrentTrain(), field, kDigWeight, depth, visits_);
    if (!choice) {
        return false;
    }
    // The whole sequence goes through unless a move does not come out as planned: planning
    // again after every move lets two nearly equal plans take turns.
    Say("plan of " + std::to_string(choice->moves.size()) + ", score " +
        std::to_string(choice->score));
    Train expected = CurrentTrain();
    bool any = false;
    for (const Move& move : choice->moves) {
        ++visits_[s_.player.pos];
        if (!Perform(move)) {
            return any;
        }
        any = true;
        expected.Step(move.dir);
        if (CurrentTrain().head() != expected.head() || done_) {
            break;
        }
    }
    return any;
}

void Bot::Refill() {
    // Every step on the surface rows fills both bars a little. A train cannot turn on the
    // spot, so it walks on to some home cell a few steps away, never into a corner.
    const Terrain terrain = memory_.Plan(s_);
    const Pos at = s_.player.pos;
    std::vector<Pos> spots;
    for (int x = 3; x + 3 < s_.width; ++x) {
        for (int y = 6; y <= 8; ++y) {
            if (terrain.Open({x, y}) && Distance({x, y}, at) >= 4) {
                spots.push_back({x, y});
            }
        }
    }
    const CostField guide(terrain, spots, 1, true);
    const auto walk = FindWalk(
        terrain, CurrentTrain(), [&guide](const Train& t) { return guide.At(t.head()) == 0; },
        guide);
    if (!walk || !FollowWalk(*walk)) {
        GoHome();
    }
}

}  // namespace bot
