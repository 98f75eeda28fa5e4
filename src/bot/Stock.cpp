#include "bot/Stock.h"

#include <algorithm>

namespace bot {

const std::vector<Stock::Goal>& BuildOrder() {
    // Each drill opens the next band; the detector uncovers the steps before they are
    // trodden; carriages and the furnace come before the gravity zone, where a train is
    // needed to climb away from home and stones feed the tank far from the surface.
    // Until then the player goes alone: a lone car turns round in any tunnel.
    static const std::vector<Stock::Goal> order{
        {"YuanTieZuan"}, {"WenDingTanCeQi"},     {"Nie2XingFaDongJi"}, {"NieHeZuan"},
        {"HuCang", 2},   {"DanJinZuan"},         {"ChenShiZuan"},      {"JinGangFaDongJi"},
        {"RanLiaoShi"},  {"LightFurnaceCard_1"}, {"AnBingZuan"},       {"HaiShaZuan"},
    };
    return order;
}

int BuildRank(const std::string& id) {
    const auto& order = BuildOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const Recipe* Stock::Find(const std::string& id) const {
    for (const Recipe& r : recipes_) {
        if (r.id == id) {
            return &r;
        }
    }
    return nullptr;
}

int Stock::Owned(const std::string& id, const Sight& s) {
    int n = s.Carried(id);
    n += static_cast<int>(std::count(s.player.upgrades.begin(), s.player.upgrades.end(), id));
    for (const Member& m : s.train) {
        n += m.id == id ? 1 : 0;
    }
    return n;
}

std::vector<Stock::Goal> Stock::Open(const Sight& s) const {
    std::vector<Goal> open;
    const auto& order = BuildOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Goal& g = order[i];
        const Recipe* r = Find(g.id);
        if (r == nullptr) {
            continue;
        }
        int owned = Owned(g.id, s);
        if (r->kind != "Carriage" && r->kind != "Device") {
            // A better upgrade of the same kind stands in for this one.
            for (std::size_t j = i + 1; j < order.size(); ++j) {
                const Recipe* later = Find(order[j].id);
                if (later != nullptr && later->kind == r->kind) {
                    owned += Owned(order[j].id, s);
                }
            }
        }
        if (owned < g.count) {
            open.push_back({g.id, g.count - owned});
        }
    }
    return open;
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
