#include "bot/Choice.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace bot {
namespace {

// What a card does, in rounds it is guessed to save over the whole way down. Only the
// proportions matter: they order the cards and set which are worth their materials.
constexpr double kPerStrength = 60;   // a point of digging strength: fewer digs, harder rock
constexpr double kPerFuelSaved = 50;  // a point of fuel less per dig: fewer trips home
constexpr double kPerRange = 40;      // a cell more uncovered around the car: fewer blind digs
constexpr double kPerFuelRoom = 1;    // a point of fuel capacity: longer trips
constexpr double kPerSlot = 10;       // a backpack slot: fewer trips home to unload
constexpr double kFurnace = 60;       // fuel from stones far from home
// Sensing is for the bot a look around before a descent, not a way to find ore: a wider
// reach is worth less than a wider view as the car moves.
constexpr double kPerSenseCell = 15;  // a cell more that sensing reaches
constexpr double kPerStoneCell = 10;  // a cell uncovered around each light stone dug out
// The train's falls are planned a check at a time: a fall put off spoils the plan.
constexpr double kPerHover = 0;
// One strength more for the payment alone turns a free dig straight up into a paid one that
// cuts nothing: it only costs.
constexpr double kPerUpward = 0;
// A card more from each break: the bot digs for the few cards a recipe asks for, and finding
// them is what takes the rounds; the card more is ballast. Played on the boards, making the
// amplifier cost rounds.
constexpr double kPerYield = 0;
// A cell more to drop cards: charges further from the car, above the gravity zone only.
constexpr double kPerReach = 10;
constexpr double kPerBlastCell = 2;  // a card a blast wears down: digs and fuel saved
// Sensing reaches this far without a detector of its own.
constexpr int kSenseRange = 3;
// Charges worth carrying: one slot holds them, and a few blasts a trip is all that pays.
constexpr int kCharges = 3;
// Attachments the upgrade panel has slots for.
constexpr int kAttachmentSlots = 2;
// Cargo wagons the bot drives with: a longer train gets stuck where a short one turns.
constexpr int kWagons = 2;
// A card worth making saves more than this much, its materials counted against it.
constexpr double kWorth = 1;
// Below this many rows left under its materials a card is not worth the trip home.
constexpr int kFewestRowsLeft = 40;

int Count(const std::map<std::string, int>& m, const std::string& id) {
    const auto it = m.find(id);
    return it == m.end() ? 0 : it->second;
}

const Recipe* Find(const std::vector<Recipe>& catalogue, const std::string& id) {
    for (const Recipe& r : catalogue) {
        if (r.id == id) {
            return &r;
        }
    }
    return nullptr;
}

// Fuel an engine saves per dig at `baseFuel` without it: its own saving, and the share of
// the paid digs it lets off.
double FuelSaved(const Recipe& r, int baseFuel) {
    const double saved = std::min(r.fuelSaved, baseFuel - 1);
    return r.freeDigEvery > 0 ? saved + (baseFuel - saved) / r.freeDigEvery : saved;
}

bool IsSlotted(const Recipe& r) {
    return r.kind == "Drill" || r.kind == "Engine" || r.kind == "Detector" ||
           r.kind == "Attachment";
}

// How near the gravity zone the bot has been: what pays only there grows with it.
double Far(const Outlook& o) {
    const double far = std::clamp(static_cast<double>(o.deepest) / o.gravityRow, 0.0, 1.0);
    return far * far;
}

// The numbers of the best card of each kind, fitted or owned.
struct Best {
    int baseStrength = 1, strength = 1;
    int baseFuel = 5;
    double fuelSaved = 0;
    int baseRange = 1, range = 1;
};

Best BestOwned(const std::vector<Recipe>& catalogue, const Outlook& o) {
    Best b;
    b.baseStrength = o.strength;
    b.baseFuel = o.fuelPerDig;
    b.baseRange = o.range;
    for (const std::string& id : o.fitted) {
        if (const Recipe* r = Find(catalogue, id)) {
            b.baseStrength -= r->strength;
            b.baseFuel += r->fuelSaved;
            b.baseRange -= r->range;
        }
    }
    int strength = 0, range = 0;
    for (const auto& [id, n] : o.owned) {
        const Recipe* r = n > 0 ? Find(catalogue, id) : nullptr;
        if (r != nullptr) {
            strength = std::max(strength, r->strength);
            b.fuelSaved = std::max(b.fuelSaved, FuelSaved(*r, b.baseFuel));
            range = std::max(range, r->range);
        }
    }
    b.strength = b.baseStrength + strength;
    b.range = b.baseRange + range;
    return b;
}

// Cargo wagons owned.
int Wagons(const std::vector<Recipe>& catalogue, const Outlook& o) {
    int wagons = 0;
    for (const Recipe& r : catalogue) {
        wagons += r.slots > 0 ? Count(o.owned, r.id) : 0;
    }
    return wagons;
}

// What the rules of `r`'s own popup are worth, in rounds over the whole way.
double RuleValue(const Recipe& r, const Outlook& o) {
    double value = kPerSenseCell * std::max(0, r.senseRange - kSenseRange);
    value += kPerStoneCell * r.stoneReveal;
    value += (kPerHover * r.hover + kPerUpward * r.upwardStrength) * Far(o);
    value += kPerYield * r.extraYield;
    value += kPerReach * std::max(0, r.dropReach - 1) * (1 - Far(o));
    return value;
}

// What an upgrade does in its slot, at `baseFuel` per dig without an engine.
double SlotValue(const Recipe& r, const Outlook& o, int baseFuel) {
    return kPerStrength * r.strength + kPerFuelSaved * FuelSaved(r, baseFuel) +
           kPerRange * r.range + RuleValue(r, o);
}

// What an upgrade adds over the owned ones of its kind: one slot holds the best of them,
// the attachments' two slots the best two.
double UpgradeBenefit(const Recipe& r, const Best& best, const Outlook& o,
                      const std::vector<Recipe>& catalogue) {
    if (Count(o.owned, r.id) > 0) {
        return 0;
    }
    std::vector<double> owned;
    for (const auto& [id, n] : o.owned) {
        const Recipe* other = n > 0 ? Find(catalogue, id) : nullptr;
        if (other != nullptr && other->kind == r.kind) {
            owned.push_back(SlotValue(*other, o, best.baseFuel));
        }
    }
    const std::size_t slots = r.kind == "Attachment" ? kAttachmentSlots : 1;
    std::sort(owned.begin(), owned.end());
    const double pushedOut = owned.size() < slots ? 0 : owned[owned.size() - slots];
    return std::max(0.0, SlotValue(r, o, best.baseFuel) - pushedOut);
}

// What a device's blast does: every card it reaches is worn down, above the gravity zone
// (below, the cards it turns face up fall). A column blast reaches the way things fall,
// towards home: above the zone that is the way back up, which is dug already.
double DeviceBenefit(const Recipe& r, const Outlook& o, const std::vector<Recipe>& catalogue) {
    if (r.blastRange <= 0 || r.blastsColumn || Count(o.owned, r.id) >= kCharges ||
        o.deepest > o.gravityRow) {
        return 0;
    }
    // One stack of devices at a time: each takes a slot the materials need.
    for (const Recipe& other : catalogue) {
        if (other.id != r.id && other.kind == "Device" && Count(o.owned, other.id) > 0) {
            return 0;
        }
    }
    const int reach = r.blastRange;
    return kPerBlastCell * 2 * reach * (reach + 1);
}

// What making one more of `r` would do for the bot now, in rounds over the whole way.
double Benefit(const Recipe& r, const Best& best, const Outlook& o,
               const std::vector<Recipe>& catalogue) {
    if (IsSlotted(r)) {
        return UpgradeBenefit(r, best, o, catalogue);
    }
    if (r.kind == "Device") {
        return DeviceBenefit(r, o, catalogue);
    }
    const int owned = Count(o.owned, r.id);
    double benefit = 0;
    // A carriage that carries nothing takes a place in the train a wagon should have.
    const bool wagonsFirst = r.kind == "Carriage" && r.slots == 0 && Wagons(catalogue, o) < kWagons;
    if (owned == 0 && !wagonsFirst) {
        // Fuel far from home pays on long trips, the more the nearer the gravity zone.
        benefit += Far(o) * kPerFuelRoom * r.fuelRoom;
        bool stones = false;
        for (const std::string& stone : r.burns) {
            stones = stones || Hardness(catalogue, o, stone).has_value();
        }
        benefit += stones ? Far(o) * kFurnace : 0;
    }
    if (r.slots > 0 && owned < kWagons) {
        benefit += kPerSlot * r.slots;
    }
    return benefit;
}

// The materials `r` still lacks, beyond what the backpacks hold.
int Lacking(const Recipe& r, const Outlook& o) {
    int lacking = 0;
    for (const auto& [id, n] : r.needs) {
        lacking += std::max(0, n - Count(o.carried, id));
    }
    return lacking;
}

// Whether every material of `r` can be cut now, and how many rows lie below the deepest of
// them (one never seen lies below the deepest row reached).
std::optional<int> RowsLeft(const Recipe& r, const Best& best, const Outlook& o,
                            const std::vector<Recipe>& catalogue) {
    int row = 0;
    for (const auto& [id, n] : r.needs) {
        const auto hardness = Hardness(catalogue, o, id);
        if (!hardness || *hardness > best.strength) {
            return std::nullopt;
        }
        const auto seen = o.seenAt.find(id);
        row = std::max(row, seen == o.seenAt.end() ? o.deepest + 1 : seen->second);
    }
    return o.bottom - row;
}

struct Weighed {
    const Recipe* recipe;
    double worth;
};

}  // namespace

std::optional<int> Hardness(const std::vector<Recipe>& catalogue, const Outlook& o,
                            const std::string& material) {
    const auto cut = o.cutWith.find(material);
    if (cut != o.cutWith.end()) {
        return cut->second;
    }
    const Best best = BestOwned(catalogue, o);
    std::optional<int> guess;
    for (const Recipe& r : catalogue) {
        for (const auto& [id, n] : r.needs) {
            if (id == material && r.strength > 0) {
                const int cuts = best.baseStrength + r.strength - 1;
                guess = guess ? std::min(*guess, cuts) : cuts;
            }
        }
    }
    return guess;
}

std::vector<Goal> Choose(const std::vector<Recipe>& catalogue, const Outlook& o) {
    const Best best = BestOwned(catalogue, o);
    std::vector<Weighed> weighed;
    for (const Recipe& r : catalogue) {
        const auto rowsLeft = RowsLeft(r, best, o, catalogue);
        if (!rowsLeft || *rowsLeft < kFewestRowsLeft) {
            continue;
        }
        const double benefit = Benefit(r, best, o, catalogue) * *rowsLeft / std::max(1, o.bottom);
        const double worth = benefit / (1 + Lacking(r, o));
        if (benefit > 0 && worth > kWorth) {
            weighed.push_back({&r, worth});
        }
    }
    std::stable_sort(weighed.begin(), weighed.end(),
                     [](const Weighed& a, const Weighed& b) { return a.worth > b.worth; });
    // Of each kind that takes a slot only the best is worth it: it replaces the others. So
    // with devices: one stack of them at a time.
    std::vector<Goal> goals;
    std::vector<std::string> kinds;
    for (const Weighed& w : weighed) {
        const Recipe& r = *w.recipe;
        if ((IsSlotted(r) && r.kind != "Attachment") || r.kind == "Device") {
            if (std::find(kinds.begin(), kinds.end(), r.kind) != kinds.end()) {
                continue;
            }
            kinds.push_back(r.kind);
        }
        const int owned = Count(o.owned, r.id);
        const int more = r.slots > 0 ? kWagons - owned : r.kind == "Device" ? kCharges - owned : 1;
        goals.push_back({r.id, std::max(1, more)});
    }
    return goals;
}

int Rank(const Recipe& recipe) {
    // As worth as it is deep down, with the bare car's fuel per dig.
    if (!IsSlotted(recipe)) {
        return 0;
    }
    Outlook deep;
    deep.deepest = deep.gravityRow;
    return static_cast<int>(std::lround(SlotValue(recipe, deep, deep.fuelPerDig)));
}

}  // namespace bot
