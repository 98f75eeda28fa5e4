#include "bot/Choice.h"

#include <algorithm>
#include <climits>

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

// The numbers of the best card of each kind, fitted or owned.
struct Best {
    int baseStrength = 1, strength = 1;
    int baseFuel = 5, fuelSaved = 0;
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
            b.fuelSaved = std::max(b.fuelSaved, r->fuelSaved);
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

// What making one more of `r` would do for the bot now, in rounds over the whole way.
double Benefit(const Recipe& r, const Best& best, const Outlook& o,
               const std::vector<Recipe>& catalogue) {
    const int owned = Count(o.owned, r.id);
    double benefit = 0;
    benefit += kPerStrength * std::max(0, best.baseStrength + r.strength - best.strength);
    benefit +=
        kPerFuelSaved * std::max(0, std::min(r.fuelSaved, best.baseFuel - 1) - best.fuelSaved);
    benefit += kPerRange * std::max(0, best.baseRange + r.range - best.range);
    // A carriage that carries nothing takes a place in the train a wagon should have.
    const bool wagonsFirst = r.kind == "Carriage" && r.slots == 0 && Wagons(catalogue, o) < kWagons;
    if (owned == 0 && !wagonsFirst) {
        // Fuel far from home pays on long trips, the more the nearer the gravity zone.
        const double far = std::clamp(static_cast<double>(o.deepest) / o.gravityRow, 0.0, 1.0);
        benefit += far * far * kPerFuelRoom * r.fuelRoom;
        bool stones = false;
        for (const std::string& stone : r.burns) {
            stones = stones || Hardness(catalogue, o, stone).has_value();
        }
        benefit += stones ? far * far * kFurnace : 0;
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
    // Of each kind that takes a slot only the best is worth it: it replaces the others.
    std::vector<Goal> goals;
    std::vector<std::string> kinds;
    for (const Weighed& w : weighed) {
        const Recipe& r = *w.recipe;
        const bool slotted = Rank(r) > 0;
        if (slotted) {
            if (std::find(kinds.begin(), kinds.end(), r.kind) != kinds.end()) {
                continue;
            }
            kinds.push_back(r.kind);
        }
        const int more = r.slots > 0 ? kWagons - Count(o.owned, r.id) : 1;
        goals.push_back({r.id, std::max(1, more)});
    }
    return goals;
}

int Rank(const Recipe& recipe) {
    return recipe.strength + recipe.fuelSaved + recipe.range;
}

}  // namespace bot
