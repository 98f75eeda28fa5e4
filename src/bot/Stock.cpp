/*
 * Turns what a sight shows into a ranked list of things to make, and answers what materials that
 * takes. Learn records where materials lie and what strength cut them, then has Choose rank the
 * recipes over an Outlook and Plan split the result into goals and devices. Open and Extras hand
 * out that split for the frame it was made from and work out any other sight on a copy. Wanted and
 * Missing build on Open.
 */
#include "bot/Stock.h"

#include <algorithm>

namespace bot {

const Recipe* Stock::Find(const std::string& id) const {
    for (const Recipe& r : recipes_) {
        if (r.id == id) {
            // Points into recipes_, so the result must not be kept across SetRecipes. With a
            // repeated id the first recipe wins.
            return &r;
        }
    }
    return nullptr;
}

int Stock::Rank(const std::string& id) const {
    const Recipe* r = Find(id);
    return r == nullptr ? 0 : bot::Rank(*r);
}

void Stock::Learn(const Sight& s) {
    deepest_ = std::max(deepest_, s.player.pos.y);
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            const Pos p{x, y};
            const Seen& seen = s.At(p);
            // Cards the book can make are left out, so seenAt_ holds only ids without a recipe.
            if (seen.kind != Seen::Kind::FaceUp || !s.OnScreen(p) || Find(seen.id) != nullptr) {
                continue;
            }
            // An existing entry is left alone by emplace, so the minimum below serves both cases:
            // a material first seen in row 9 and later in row 6 ends at 6.
            const auto [it, fresh] = seenAt_.emplace(seen.id, y);
            it->second = std::min(it->second, y);
        }
    }
    // What the backpacks hold the drill has cut, with no more strength than it has now.
    for (const BackpackView& b : s.backpacks) {
        for (const SlotView& slot : b.slots) {
            if (slot.free() || Find(slot.id) != nullptr) {
                continue;
            }
            const auto [it, fresh] = cutWith_.emplace(slot.id, s.player.excavationDepth);
            it->second = std::min(it->second, s.player.excavationDepth);
        }
    }
    // Comes after both maps are updated, because the outlook copies them. The frame is noted last,
    // which lets Open and Extras reuse this plan.
    Plan(Choose(recipes_, OutlookOf(s)));
    plannedFrame_ = s.frame;
}

void Stock::Plan(std::vector<Goal> goals) {
    plan_.clear();
    extras_.clear();
    for (Goal& g : goals) {
        // Looked up before the goal is moved away. A goal with no recipe counts as an ordinary
        // one.
        const Recipe* r = Find(g.id);
        (r != nullptr && r->kind == "Device" ? extras_ : plan_).push_back(std::move(g));
    }
}

int Stock::Owned(const std::string& id, const Sight& s) {
    int n = s.Carried(id);
    n += static_cast<int>(std::count(s.player.upgrades.begin(), s.player.upgrades.end(), id));
    for (const Member& m : s.train) {
        n += m.id == id ? 1 : 0;
    }
    return n;
}

Outlook Stock::OutlookOf(const Sight& s) const {
    Outlook o;
    o.strength = s.player.excavationDepth;
    o.fuelPerDig = s.player.fuelConsumption;
    o.range = s.player.detectionRange;
    // The player's row is weighed again here, since the sight asked about may not be one that was
    // learnt.
    o.deepest = std::max(deepest_, s.player.pos.y);
    o.bottom = std::max(1, s.height - 1);
    o.fitted = s.player.upgrades;
    for (const Recipe& r : recipes_) {
        if (const int n = Owned(r.id, s); n > 0) {
            o.owned[r.id] = n;
        }
    }
    for (const BackpackView& b : s.backpacks) {
        for (const SlotView& slot : b.slots) {
            if (!slot.free()) {
                // Stacks of the same card in several slots add up: 3 and 2 give 5.
                o.carried[slot.id] += slot.stack;
            }
        }
    }
    o.cutWith = cutWith_;
    o.seenAt = seenAt_;
    return o;
}

std::vector<Stock::Goal> Stock::Open(const Sight& s) const {
    // Until the first Learn plannedFrame_ is -1, and the second test keeps the still empty plan
    // from being served.
    if (plannedFrame_ == s.frame && plannedFrame_ >= 0) {
        return plan_;
    }
    // Plan overwrites the goal lists, so it runs on a copy and this const object keeps its own.
    Stock fresh = *this;
    fresh.Plan(Choose(recipes_, OutlookOf(s)));
    return fresh.plan_;
}

std::vector<Stock::Goal> Stock::Extras(const Sight& s) const {
    if (plannedFrame_ == s.frame && plannedFrame_ >= 0) {
        return extras_;
    }
    Stock fresh = *this;
    fresh.Plan(Choose(recipes_, OutlookOf(s)));
    return fresh.extras_;
}

std::map<std::string, int> Stock::Wanted(const Sight& s, std::size_t goals) const {
    std::map<std::string, int> wanted;
    for (const Goal& g : Open(s)) {
        // Tested before it is lowered: with 1 the first goal is summed and the second ends the
        // loop, and with 0 nothing is summed.
        if (goals-- == 0) {
            break;
        }
        if (const Recipe* r = Find(g.id)) {
            for (const auto& [id, n] : r->needs) {
                wanted[id] += n * g.count;
            }
        }
    }
    return wanted;
}

int Stock::Missing(const std::string& id, const Sight& s) const {
    const auto wanted = Wanted(s, Horizon(s));
    const auto it = wanted.find(id);
    // Needing 6 and carrying 4 gives 2; carrying 8 gives 0 rather than -2.
    return it == wanted.end() ? 0 : std::max(0, it->second - s.Carried(id));
}

std::vector<Recipe> Stock::Devices() const {
    std::vector<Recipe> devices;
    for (const Recipe& r : recipes_) {
        if (r.kind == "Device") {
            devices.push_back(r);
        }
    }
    return devices;
}

std::optional<int> Stock::HardnessOf(const std::string& material, const Sight& s) const {
    return Hardness(recipes_, OutlookOf(s), material);
}

int Stock::DropReach(const Sight& s) const {
    int reach = 1;
    for (const std::string& id : s.player.upgrades) {
        if (const Recipe* r = Find(id)) {
            // The best fitted upgrade decides; reaches do not add up, and 1 is the floor.
            reach = std::max(reach, r->dropReach);
        }
    }
    return reach;
}

bool Stock::KeepsDevice(const std::string& id) const {
    const Recipe* r = Find(id);
    return r != nullptr && r->kind == "Device" && r->blastRange > 0;
}

bool Stock::Affordable(const Recipe& recipe, const Sight& s) {
    for (const auto& [id, n] : recipe.needs) {
        if (s.Carried(id) < n) {
            return false;
        }
    }
    return true;
}

}  // namespace bot
