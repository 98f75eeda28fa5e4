#pragma once
// What the bot means to make, in order, and what that asks of the backpacks: the cards
// still wanted and the ones that are only ballast. The goals are chosen afresh from what
// the bot holds and has learnt of the ground.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bot/Choice.h"
#include "bot/Hands.h"
#include "bot/Sight.h"

namespace bot {

class Stock {
public:
    /// How many goals ahead the bot gathers for: what lies further is dug when its turn
    /// comes, so that common cards do not crowd the backpacks meanwhile. A lone car with
    /// its five slots gathers for the next goal only.
    static std::size_t Horizon(const Sight& s) { return s.train.size() > 1 ? 3 : 1; }

    using Goal = bot::Goal;

    void SetRecipes(std::vector<Recipe> recipes) { recipes_ = std::move(recipes); }
    const Recipe* Find(const std::string& id) const;
    /// How good `id` is among the cards of its kind (0 for what the book does not make).
    int Rank(const std::string& id) const;

    /// Takes in what the screen shows: where materials lie, which ones the drill has cut.
    void Learn(const Sight& s);

    /// How many of `id` the player owns: fitted, in the train or carried.
    static int Owned(const std::string& id, const Sight& s);
    /// What the chooser weighs: the bars, what is owned and carried, what was learnt.
    Outlook OutlookOf(const Sight& s) const;

    /// The goals still open, the most worth first, each with how many to make. Devices are
    /// none of them: they are made from what the goals leave over (`Extras`), never dug for.
    std::vector<Goal> Open(const Sight& s) const;
    /// The devices worth making from spare materials, the most worth first.
    std::vector<Goal> Extras(const Sight& s) const;
    /// Materials the open goals need, summed, and what is carried beyond that.
    std::map<std::string, int> Wanted(const Sight& s, std::size_t goals = 1000) const;
    /// How many of `id` the next goals still lack.
    int Missing(const std::string& id, const Sight& s) const;
    /// The devices the book makes: what a blast does is on their popups.
    std::vector<Recipe> Devices() const;
    /// The strength `material` asks for, as far as the bot can tell.
    std::optional<int> HardnessOf(const std::string& material, const Sight& s) const;
    /// How far from the train a dragged card can be dropped with what is fitted.
    int DropReach(const Sight& s) const;
    /// Whether a carried device is kept for a blast rather than left as ballast.
    bool KeepsDevice(const std::string& id) const;
    /// Whether the backpacks hold all that `recipe` needs.
    static bool Affordable(const Recipe& recipe, const Sight& s);

private:
    std::vector<Recipe> recipes_;
    std::map<std::string, int> cutWith_;
    std::map<std::string, int> seenAt_;
    int deepest_ = 0;
    // The goals of the last sight learnt from: asked for many times between two looks.
    long plannedFrame_ = -1;
    std::vector<Goal> plan_;
    std::vector<Goal> extras_;
    /// The chooser's goals split into the open ones and the devices.
    void Plan(std::vector<Goal> goals);
};

}  // namespace bot
