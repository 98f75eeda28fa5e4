/*
 * Plans the train's ways over a Terrain. CostField spreads costs out from the goals once and then
 * tells how far each cell is; FindWalk takes it as the guide for a search through open cells, and
 * ChooseMove tries short runs of moves and rates where they end by it. FindDescent does without a
 * field and searches for a way down to a row, digging as it goes. The terrain itself is never
 * changed: cells a plan digs are kept in a Dug list, and after each step the train settles against
 * both together.
 */
#include "bot/Planner.h"

#include <algorithm>
#include <cstdlib>
#include <queue>
#include <unordered_set>

namespace bot {
namespace {

// Cells the plan has dug so far, which count as open although the terrain still shows a card
// there.
struct Dug {
    std::vector<Pos> cells;
    bool Has(Pos p) const { return std::find(cells.begin(), cells.end(), p) != cells.end(); }
};

// Captures both arguments by reference: they must outlive the result, and cells added to `dug`
// later count at once. Search::Run relies on this, since it makes its Holds before it adds the
// cell it digs.
Holds HoldsOf(const Terrain& terrain, const Dug& dug) {
    return [&terrain, &dug](Pos p) { return !terrain.Open(p) && !dug.Has(p); };
}

}  // namespace

// A cell's cost is that of bringing a head from there to the nearest goal, cell by cell; the body
// behind the head and the falls it may take are left to the searches that use the field.
CostField::CostField(const Terrain& terrain, const std::vector<Pos>& goals, int digWeight,
                     bool openOnly)
    : width_(terrain.width()),
      height_(terrain.height()),
      cost_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kUnreachable) {
    using Entry = std::pair<int, Pos>;
    // Reversed, so that the queue gives the cheapest cell first.
    auto later = [](const Entry& a, const Entry& b) { return a.first > b.first; };
    std::priority_queue<Entry, std::vector<Entry>, decltype(later)> open(later);
    auto index = [this](Pos p) { return static_cast<std::size_t>(p.y * width_ + p.x); };
    // Goals off the board are dropped; if none is left, the whole field stays kUnreachable.
    for (Pos g : goals) {
        if (terrain.OnBoard(g)) {
            cost_[index(g)] = 0;
            open.push({0, g});
        }
    }
    // Costs run backwards: leaving a cell towards the goal costs what entering the cell
    // nearer the goal costs.
    while (!open.empty()) {
        const auto [c, p] = open.top();
        open.pop();
        // A cell is queued again whenever a cheaper way to it turns up; the dearer entry left
        // behind is skipped here.
        if (c > cost_[index(p)]) {
            continue;
        }
        // Entering costs at least 1 with a digWeight of zero or more, so only goals stand at 0.
        const bool isGoal = c == 0;
        int enter = 1;
        switch (terrain.At(p)) {
            case Terrain::Kind::Open:
                // In the gravity zone open air with nothing under it holds no one: a way
                // through it is a way to fall home.
                if (!openOnly && InGravity(p.y) && terrain.Open({p.x, p.y - 1})) {
                    enter += kAirCost;
                }
                break;
            // With digWeight 2 a card of 3 digs costs 1 + 2 * 3 = 7 to enter. With openOnly a card
            // still gets a cost of its own, but no way leads on through it unless it is a goal.
            case Terrain::Kind::Rock:
                if (openOnly && !isGoal) {
                    continue;
                }
                enter += digWeight * std::max(1, terrain.Digs(p));
                break;
            // A wall as a goal costs 1 to enter, so the cells beside a station get a cost although
            // nobody can stand on it; through other walls nothing spreads.
            case Terrain::Kind::Wall:
                if (!isGoal) {
                    continue;
                }
                break;
        }
        // A neighbour reaches the goal by entering this cell (digging it first if it is
        // a card) and going on from here.
        for (Pos d : kSteps) {
            const Pos q = p + d;
            if (terrain.OnBoard(q) && c + enter < cost_[index(q)]) {
                cost_[index(q)] = c + enter;
                open.push({c + enter, q});
            }
        }
    }
}

// Off the board counts as unreachable, so callers may ask about any head without a check.
int CostField::At(Pos p) const {
    if (p.x < 0 || p.y < 0 || p.x >= width_ || p.y >= height_) {
        return kUnreachable;
    }
    return cost_[static_cast<std::size_t>(p.y * width_ + p.x)];
}

// Best-first search over whole trains, not heads alone, because the body decides where the head
// may go and what falls. None means either that the open states ran out or that maxNodes were
// stored.
std::optional<Walk> FindWalk(const Terrain& terrain, const Train& start,
                             const std::function<bool(const Train&)>& goal, const CostField& guide,
                             int maxNodes) {
    struct Node {
        Train train;
        int parent;
        Pos dir;
        int cost;
    };
    const Dug none;
    const Holds holds = HoldsOf(terrain, none);
    // Nodes name their parent by index, since the vector moves its contents as it grows.
    std::vector<Node> nodes;
    nodes.push_back({start, -1, {}, 0});
    std::unordered_multimap<std::size_t, int> seen;
    seen.emplace(start.Hash(), 0);
    using Entry = std::pair<int, int>;  // (cost + guide, node)
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.push({guide.At(start.head()), 0});
    // Trains of equal hash are compared in full, so a collision never hides a new state.
    auto known = [&](const Train& t) {
        auto [a, b] = seen.equal_range(t.Hash());
        for (auto it = a; it != b; ++it) {
            if (nodes[static_cast<std::size_t>(it->second)].train == t) {
                return true;
            }
        }
        return false;
    };
    while (!open.empty() && static_cast<int>(nodes.size()) < maxNodes) {
        const int at = open.top().second;
        open.pop();
        // Tested as a state is taken up, the start included: a train already at the goal gets a
        // walk without steps.
        if (goal(nodes[static_cast<std::size_t>(at)].train)) {
            Walk walk;
            walk.end = nodes[static_cast<std::size_t>(at)].train;
            for (int n = at; nodes[static_cast<std::size_t>(n)].parent >= 0;
                 n = nodes[static_cast<std::size_t>(n)].parent) {
                walk.steps.push_back(nodes[static_cast<std::size_t>(n)].dir);
            }
            std::reverse(walk.steps.begin(), walk.steps.end());
            return walk;
        }
        for (Pos d : kSteps) {
            // Fetched anew for each direction, because the push_back below may move the nodes and
            // leave an older reference dangling.
            const Node& from = nodes[static_cast<std::size_t>(at)];
            const Pos target = from.train.head() + d;
            if (!terrain.Open(target) || from.train.Has(target)) {
                continue;
            }
            Train next = from.train;
            next.Step(d);
            // What Settle returns is added to the cost, so a way without falls is preferred to an
            // equally long one with them.
            const int falls = next.Settle(holds);
            if (known(next)) {
                continue;
            }
            const int cost = from.cost + 1 + falls;
            const int h = guide.At(next.head());
            nodes.push_back({std::move(next), at, d, cost});
            const int id = static_cast<int>(nodes.size()) - 1;
            seen.emplace(nodes.back().train.Hash(), id);
            // Where the guide knows no way, 1000 stands in for its cost: the state waits behind
            // the others but is not lost. At a cost of 4 it queues at 1004.
            open.push({cost + (h >= kUnreachable ? 1000 : h), id});
        }
    }
    return std::nullopt;
}

namespace {

// Depth-first trial of move runs for ChooseMove. `dug` and `path` are stacks that each call leaves
// as it found them; the references tie the object to its caller's arguments.
struct Search {
    const Terrain& terrain;
    const CostField& field;
    int digWeight;
    const std::unordered_map<Pos, int>& visits;
    Dug dug;
    std::optional<MoveChoice> best;

    // Three for each visit noted, so a cell visited twice costs 6 more, which drives the train out
    // of going to and fro.
    int Penalty(Pos p) const {
        const auto it = visits.find(p);
        return it == visits.end() ? 0 : 3 * it->second;
    }

    std::vector<Move> path;

    void Consider(const Move& first, int cost, const Train& train, int startField) {
        const int f = field.At(train.head());
        if (f >= kUnreachable) {
            return;
        }
        // From a field of 10, two plain steps to a cell of 8 score 2 + 8 = 10 and gain 2. On equal
        // scores the run found first stays, so a run is not replaced by a longer one that merely
        // continues it.
        const int score = cost + f;
        if (!best || score < best->score) {
            best = MoveChoice{first, path, score, startField - f};
        }
    }

    void Run(const Train& train, int depth, int cost, const std::optional<Move>& first,
             int startField) {
        // `first` is empty only at the start, so staying put is never offered. Runs of every
        // length up to the depth are rated, not just the full ones.
        if (first) {
            Consider(*first, cost, train, startField);
            if (field.At(train.head()) == 0) {
                return;
            }
        }
        if (depth == 0) {
            return;
        }
        const Holds holds = HoldsOf(terrain, dug);
        for (Pos d : kSteps) {
            const Pos target = train.head() + d;
            if (!terrain.OnBoard(target) || train.Has(target)) {
                continue;
            }
            const bool open = terrain.Open(target) || dug.Has(target);
            if (!open && terrain.At(target) != Terrain::Kind::Rock) {
                continue;
            }
            int stepCost = 1;
            if (!open) {
                // Digging adds one more than in CostField: with digWeight 2 and 3 digs the step
                // costs 1 + 1 + 6 = 8 before falls and visits.
                stepCost += 1 + digWeight * std::max(1, terrain.Digs(target));
                // Has to come before Settle, or the card just dug would still hold the train up.
                dug.cells.push_back(target);
            }
            Train next = train;
            next.Step(d);
            stepCost += next.Settle(holds) + Penalty(next.head());
            const Move move{open ? Move::Kind::Step : Move::Kind::DigStep, d};
            path.push_back(move);
            Run(next, depth - 1, cost + stepCost, first ? first : std::optional<Move>(move),
                startField);
            // Takes the move back, so that the next direction starts from the same path and the
            // same dug cells.
            path.pop_back();
            if (!open) {
                dug.cells.pop_back();
            }
        }
    }
};

}  // namespace

// A state here is the train together with the cells dug on the way, as the same train may stand or
// fall depending on them. In the result `trains[i]` is the train after `moves[i]`; both are empty
// when the start already qualifies.
std::optional<Descent> FindDescent(const Terrain& terrain, const Train& start, int targetRow,
                                   int digWeight, int halfWidth, int maxNodes, bool anchored) {
    struct Node {
        Train train;
        Dug dug;
        int parent;
        Move move;
        int cost;
    };
    const Pos from = start.head();
    // With the head at column 25, row 40 and a halfWidth of 6, steps may go to columns 19 to 31
    // and up to row 24. Only the cell stepped to is tested, not where a fall ends.
    const int top = from.y - 16;
    // An anchored way may reach a little deeper to find a card to hang under.
    const int bottom = targetRow + (anchored ? 2 : 0);
    auto inWindow = [&](Pos p) {
        return terrain.OnBoard(p) && std::abs(p.x - from.x) <= halfWidth && p.y >= top &&
               p.y <= bottom;
    };
    auto reached = [&](const Node& node) {
        const Pos head = node.train.head();
        // Anchored, the head also needs a card not yet dug on its home side, the one at y - 1, to
        // hang from.
        return head.y >= targetRow && (!anchored || HoldsOf(terrain, node.dug)(head + Pos{0, -1}));
    };
    // Depends on the order of the dug cells, which is why they are kept sorted. States with the
    // same key count as the same one.
    auto key = [](const Train& t, const Dug& d) {
        std::size_t h = t.Hash();
        for (Pos p : d.cells) {
            h = h * 1000003u ^ (Key(p) * 2654435761u);
        }
        return h;
    };
    // Rows still to go, and 0 rather than a negative number below the target row.
    auto remaining = [targetRow](const Train& t) { return std::max(0, targetRow - t.head().y); };
    std::vector<Node> nodes;
    nodes.push_back({start, {}, -1, {}, 0});
    std::unordered_set<std::size_t> seen{key(start, {})};
    using Entry = std::pair<int, int>;  // (cost + rows still to go, node)
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.push({remaining(start), 0});
    while (!open.empty() && static_cast<int>(nodes.size()) < maxNodes) {
        const int at = open.top().second;
        open.pop();
        if (reached(nodes[static_cast<std::size_t>(at)])) {
            Descent descent;
            for (int n = at; nodes[static_cast<std::size_t>(n)].parent >= 0;
                 n = nodes[static_cast<std::size_t>(n)].parent) {
                descent.moves.push_back(nodes[static_cast<std::size_t>(n)].move);
                descent.trains.push_back(nodes[static_cast<std::size_t>(n)].train);
            }
            std::reverse(descent.moves.begin(), descent.moves.end());
            std::reverse(descent.trains.begin(), descent.trains.end());
            return descent;
        }
        for (Pos d : kSteps) {
            const Node& node = nodes[static_cast<std::size_t>(at)];
            const Pos target = node.train.head() + d;
            if (!inWindow(target) || node.train.Has(target)) {
                continue;
            }
            const bool isOpen = terrain.Open(target) || node.dug.Has(target);
            if (!isOpen && terrain.At(target) != Terrain::Kind::Rock) {
                continue;
            }
            Dug dug = node.dug;
            int cost = node.cost + 1;
            if (!isOpen) {
                cost += 1 + digWeight * std::max(1, terrain.Digs(target));
                // Sorted insertion gives the same list whether cell A or cell B was dug first, so
                // both orders meet in one state.
                dug.cells.insert(std::upper_bound(dug.cells.begin(), dug.cells.end(), target,
                                                  [](Pos a, Pos b) { return Key(a) < Key(b); }),
                                 target);
            }
            Train next = node.train;
            next.Step(d);
            cost += next.Settle(HoldsOf(terrain, dug));
            if (!seen.insert(key(next, dug)).second) {
                continue;
            }
            const int parentCost = cost;
            const Move move{isOpen ? Move::Kind::Step : Move::Kind::DigStep, d};
            const int rest = remaining(next);
            // `node` may dangle after this push_back; whatever is needed from it has been copied
            // above.
            nodes.push_back({std::move(next), std::move(dug), at, move, parentCost});
            open.push({parentCost + rest, static_cast<int>(nodes.size()) - 1});
        }
    }
    return std::nullopt;
}

// None when no run of up to `depth` moves ends where the field has a cost. The number of runs
// multiplies with each level of depth, so it has to stay small.
std::optional<MoveChoice> ChooseMove(const Terrain& terrain, const Train& start,
                                     const CostField& field, int digWeight, int depth,
                                     const std::unordered_map<Pos, int>& visits) {
    // Filled in the order the members are declared: the last three are the dug cells, the best
    // choice and the path.
    Search search{terrain, field, digWeight, visits, {}, std::nullopt, {}};
    search.Run(start, depth, 0, std::nullopt, field.At(start.head()));
    return search.best;
}

}  // namespace bot
