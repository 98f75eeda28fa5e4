// Where a device's blast pays: pure functions of the sight and the ground.

#include "bot/DevicePolicy.h"

#include <algorithm>
#include <cstdlib>

namespace bot {
namespace {

// How much wear a blast takes off each card it reaches, as the devices' popups tell.
constexpr int kBlastWear = 3;
// A charge is worth dropping for this many digs saved beyond the rounds spent waiting.
constexpr int kWorthBlast = 4;
// Hit points a blast takes; the player stays out of it when it has little more.
constexpr int kBlastDamage = 10;
constexpr int kLeastHp = 40;

int DigsFor(int wear, int cut) {
    return (wear + cut - 1) / cut;
}

bool Free(const Sight& s, Pos p) {
    return s.OnBoard(p) && s.OnScreen(p) && s.At(p).empty() && s.MemberAt(p) < 0;
}

// Whether a card dropped at `p` stays there: in the gravity zone things fall towards home
// unless a card lies on that side.
bool Stays(const Sight& s, Pos p) {
    const Pos next{p.x, p.y - 1};
    return !InGravity(p.y) || (s.OnBoard(next) && !s.At(next).empty());
}

// In the gravity zone a blast turns the cards it reaches face up, and face up they fall:
// the steps that hold the train and the way home would come down.
bool ReachesGravity(const std::vector<Pos>& cells, Pos at) {
    return InGravity(at.y) ||
           std::any_of(cells.begin(), cells.end(), [](Pos p) { return InGravity(p.y); });
}

bool CountingDown(const Sight& s, const std::vector<Recipe>& devices) {
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            const Seen& seen = s.At({x, y});
            for (const Recipe& d : devices) {
                if (seen.kind == Seen::Kind::FaceUp && seen.id == d.id && s.OnScreen({x, y})) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Free cells within `reach` of a train member, below home, where a dropped card stays.
std::vector<Pos> DropCells(const Sight& s, int reach) {
    std::vector<Pos> cells;
    for (const Member& m : s.train) {
        for (int dx = -reach; dx <= reach; ++dx) {
            for (int dy = -reach; dy <= reach; ++dy) {
                const Pos c = m.pos + Pos{dx, dy};
                const bool near = std::abs(dx) + std::abs(dy) <= reach && (dx != 0 || dy != 0);
                if (near && c.y >= kSurfaceRows && Free(s, c) && Stays(s, c) &&
                    std::find(cells.begin(), cells.end(), c) == cells.end()) {
                    cells.push_back(c);
                }
            }
        }
    }
    return cells;
}

// Digs a blast of `device` at `cell` saves, or none when it would hurt the player too much.
int SavedAt(const Sight& s, const Recipe& device, Pos cell, const BlastGround& ground) {
    int saved = 0;
    const auto cells = BlastCells(s, device, cell);
    if (ReachesGravity(cells, cell)) {
        return 0;
    }
    for (const Pos p : cells) {
        if (p == s.player.pos && s.player.hp <= kLeastHp + kBlastDamage) {
            return 0;
        }
        if (s.OnScreen(p) && ground.willDig(p)) {
            saved += DigsSaved(s.At(p), ground);
        }
    }
    return saved;
}

}  // namespace

std::vector<Pos> BlastCells(const Sight& s, const Recipe& device, Pos cell) {
    std::vector<Pos> cells;
    const int reach = device.blastRange;
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            // A column blast reaches the cells the way things fall: towards home.
            const bool inReach =
                device.blastsColumn ? dx == 0 && dy < 0 : std::abs(dx) + std::abs(dy) <= reach;
            const Pos p = cell + Pos{dx, dy};
            if (inReach && (dx != 0 || dy != 0) && s.OnBoard(p)) {
                cells.push_back(p);
            }
        }
    }
    return cells;
}

int DigsSaved(const Seen& card, const BlastGround& ground) {
    if (card.wear <= 0 || card.kind == Seen::Kind::Covered) {
        return 0;  // a card of one dig, or one whose pips are not in sight
    }
    // A back shows its pips but not its material: taken as the hardest the drill still cuts.
    const auto hardness =
        card.kind == Seen::Kind::FaceUp ? ground.hardness(card.id) : ground.strength;
    const int cut = hardness ? ground.strength - *hardness + 1 : 0;
    if (cut < 1) {
        return 0;
    }
    const int before = DigsFor(card.wear, cut);
    const int left = card.wear - kBlastWear;
    const int after = left <= 0 ? 1 : DigsFor(left, cut);
    const int paidAfter = left <= 0 ? 0 : after;
    return (before - after) + (before - paidAfter);
}

std::optional<PlaceDevice> ChooseBlast(const Sight& s, const std::vector<Recipe>& devices,
                                       const BlastGround& ground, int dropReach) {
    if (s.player.pos.y < kSurfaceRows || CountingDown(s, devices)) {
        return std::nullopt;
    }
    std::optional<PlaceDevice> best;
    for (const Recipe& device : devices) {
        const SlotView* card = s.FindCard(device.id);
        if (card == nullptr || device.blastRange <= 0) {
            continue;
        }
        for (const Pos cell : DropCells(s, dropReach)) {
            const int saved = SavedAt(s, device, cell, ground);
            if (saved - device.countdown >= kWorthBlast && (!best || saved > best->saved)) {
                best = PlaceDevice{*card, cell, saved};
            }
        }
    }
    return best;
}

std::optional<Pos> StepWhileCountingDown(const Sight& s, const Recipe& device, Pos at) {
    const Pos head = s.player.pos;
    const auto blasted = BlastCells(s, device, at);
    const auto inBlast = [&blasted](Pos p) {
        return std::find(blasted.begin(), blasted.end(), p) != blasted.end();
    };
    std::optional<Pos> best;
    int bestScore = 0;
    for (const Pos d : kSteps) {
        const Pos c = head + d;
        if (c == at || !Free(s, c) || !Stays(s, c)) {
            continue;
        }
        const int score = (inBlast(c) ? 0 : 100) + Distance(c, at);
        if (!best || score > bestScore) {
            best = d;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace bot
