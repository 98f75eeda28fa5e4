#pragma once
// What the bot means to make, in order, and what that asks of the backpacks: the cards
// still wanted and the ones that are only ballast.

#include <map>
#include <string>
#include <vector>

#include "bot/Hands.h"
#include "bot/Sight.h"

namespace bot {

class Stock {
public:
    /// How many goals ahead the bot gathers for: what lies further is dug when its turn
    /// comes, so that common cards do not crowd the backpacks meanwhile. A lone car with
    /// its five slots gathers for the next goal only.
    static std::size_t Horizon(const Sight& s) { return s.train.size() > 1 ? 3 : 1; }

    struct Goal {
        std::string id;
        int count = 1;  ///< how many to own in the end
    };

    void SetRecipes(std::vector<Recipe> recipes) { recipes_ = std::move(recipes); }
    const Recipe* Find(const std::string& id) const;

    /// How many of `id` the player owns: fitted, in the train or carried.
    static int Owned(const std::string& id, const Sight& s);

    /// The goals still open, in order: an upgrade counts as met once it or a better one of
    /// its kind is owned.
    std::vector<Goal> Open(const Sight& s) const;
    /// Materials the open goals need, summed, and what is carried beyond that.
    std::map<std::string, int> Wanted(const Sight& s, std::size_t goals = 1000) const;
    /// How many of `id` the next goals still lack.
    int Missing(const std::string& id, const Sight& s) const;
    /// Whether the backpacks hold all that `recipe` needs.
    static bool Affordable(const Recipe& recipe, const Sight& s);

private:
    std::vector<Recipe> recipes_;
};

/// The order in which the bot builds its train and tools.
const std::vector<Stock::Goal>& BuildOrder();
/// Where a card comes in the build order (later upgrades of a kind are better); -1 when
/// it is not in it.
int BuildRank(const std::string& id);

}  // namespace bot
