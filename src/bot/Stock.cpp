#include "bot/Stock.h"

namespace bot {

const std::vector<Stock::Goal>& BuildOrder() {
    // Each drill opens the next band; the detector uncovers the steps before they are
    // trodden; carriages and the furnace come before the gravity zone, where a train is
    // needed to climb away from home and stones feed the tank far from the surface.
    static const std::vector<Stock::Goal> order{
        {"YuanTieZuan"},        {"WenDingTanCeQi"}, {"Nie2XingFaDongJi"}, {"NieHeZuan"},
        {"DanJinZuan"},         {"ChenShiZuan"},    {"JinGangFaDongJi"},  {"HuCang", 2},
        {"LightFurnaceCard_1"}, {"RanLiaoShi"},     {"AnBingZuan"},       {"HaiShaZuan"},
    };
    return order;
}

const Recipe* Stock::Find(const std::string& id) const {
    for (const Recipe& r : recipes_) {
        if (r.id == id) {
            return &r;
        }
    }
    return nullptr;
}

int Stock::MadeCount(const std::string& id) const {
    const auto it = made_.find(id);
    return it == made_.end() ? 0 : it->second;
}

std::vector<Stock::Goal> Stock::Open() const {
    std::vector<Goal> open;
    for (const Goal& g : BuildOrder()) {
        const int left = g.count - MadeCount(g.id);
        if (left > 0 && Find(g.id) != nullptr) {
            open.push_back({g.id, left});
        }
    }
    return open;
}

const Recipe* Stock::Next() const {
    const auto open = Open();
    return open.empty() ? nullptr : Find(open.front().id);
}

std::map<std::string, int> Stock::Wanted(std::size_t within) const {
    std::map<std::string, int> wanted;
    const auto open = Open();
    for (std::size_t i = 0; i < open.size() && i < within; ++i) {
        if (const Recipe* r = Find(open[i].id)) {
            for (const auto& [id, n] : r->needs) {
                wanted[id] += n * open[i].count;
            }
        }
    }
    return wanted;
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
