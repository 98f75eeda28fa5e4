#pragma once
// Which cards are worth making: each is weighed by what its info popup says it does (more
// digging strength, less fuel per dig, a wider view, room for fuel or cards, a furnace far
// from home) against the materials it still asks for and the way left below them.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bot/Hands.h"

namespace bot {

struct Goal {
    std::string id;
    int count = 1;  ///< how many to own in the end
};

/// What the bot holds and has learnt, as far as choosing goes.
struct Outlook {
    int strength = 1;     ///< digging strength now, the fitted drill counted in
    int fuelPerDig = 5;   ///< fuel a paid dig costs now, the fitted engine counted in
    int range = 1;        ///< the range of uncovering now, the fitted detector counted in
    int deepest = 0;      ///< the deepest row reached so far
    int bottom = 99;      ///< the last row, where the way ends
    int gravityRow = 43;  ///< the first row where the train falls up: no easy way home
    std::vector<std::string> fitted;     ///< upgrades in their slots
    std::map<std::string, int> owned;    ///< made cards: fitted, in the train or carried
    std::map<std::string, int> carried;  ///< every card in the backpacks
    /// Materials cut so far, with the weakest strength that cut one: they need no more.
    std::map<std::string, int> cutWith;
    /// Materials seen face up, with the shallowest row where one lay.
    std::map<std::string, int> seenAt;
};

/// The strength a material asks for, as far as the bot can tell: what once cut it, or else
/// what the drills made of it suggest (a drill is made of what the one before it cuts);
/// none for a material it has never cut that makes no drill.
std::optional<int> Hardness(const std::vector<Recipe>& catalogue, const Outlook& outlook,
                            const std::string& material);

/// The cards worth making, the most worth first, with how many of each to own.
std::vector<Goal> Choose(const std::vector<Recipe>& catalogue, const Outlook& outlook);

/// How good a card is among those of its kind: a better one takes its slot.
int Rank(const Recipe& recipe);

}  // namespace bot
