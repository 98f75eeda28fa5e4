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
    struct Goal {
        std::string id;
        int count = 1;  ///< how many to own in the end
    };

    void SetRecipes(std::vector<Recipe> recipes) { recipes_ = std::move(recipes); }
    const Recipe* Find(const std::string& id) const;

    /// A card the bot has made (or found fitted or in the train).
    void Made(const std::string& id) { ++made_[id]; }
    int MadeCount(const std::string& id) const;

    /// The goals still open, in order.
    std::vector<Goal> Open() const;
    /// The first open goal whose recipe is known; null when every goal is met.
    const Recipe* Next() const;
    /// Materials the open goals need, summed; `within` limits to the first goals.
    std::map<std::string, int> Wanted(std::size_t within = 100) const;
    /// Whether the backpacks hold all that `recipe` needs.
    static bool Affordable(const Recipe& recipe, const Sight& s);

private:
    std::vector<Recipe> recipes_;
    std::map<std::string, int> made_;
};

/// The order in which the bot builds its train and tools.
const std::vector<Stock::Goal>& BuildOrder();

}  // namespace bot
