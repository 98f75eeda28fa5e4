#include "bot/Stock.h"

#include <algorithm>

namespace bot {

const Recipe* Stock::Find(const std::string& id) const {
    for (const Recipe& r : recipes_) {
        if (r.id == id) {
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
            if (seen.kind != Seen::Kind::FaceUp || !s.OnScreen(p) || Find(seen.id) != nullptr) {
                continue;
            }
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
    plan_ = Choose(recipes_, OutlookOf(s));
    plannedFrame_ = s.frame;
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
                o.carried[slot.id] += slot.stack;
            }
        }
    }
    o.cutWith = cutWith_;
    o.seenAt = seenAt_;
    return o;
}

std::vector<Stock::Goal> Stock::Open(const Sight& s) const {
    if (plannedFrame_ == s.frame && plannedFrame_ >= 0) {
        return plan_;
    }
    return Choose(recipes_, OutlookOf(s));
}

std::map<std::string, int> Stock::Wanted(const Sight& s, std::size_t goals) const {
    std::map<std::string, int> wanted;
    for (const Goal& g : Open(s)) {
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
    return it == wanted.end() ? 0 : std::max(0, it->second - s.Carried(id));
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
