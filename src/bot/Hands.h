#pragma once
// What the bot plays through: typed commands, the same input a finger gives, and what the
// screen shows.

#include <string>
#include <vector>

#include "bot/Command.h"
#include "bot/Sight.h"

namespace bot {

/// A card the crafting panels offer, with what it needs: the panels show this to anyone.
struct Recipe {
    std::string id;
    std::string kind;  ///< "Drill", "Engine", "Detector", "Attachment", "Device", "Carriage"
    std::vector<std::pair<std::string, int>> needs;
    // What its info popup says it does, in numbers; zero where it does none of these.
    int strength = 0;                ///< a drill's digging strength
    int fuelSaved = 0;               ///< an engine's fuel saved per dig
    int range = 0;                   ///< a detector's range of uncovering as the car moves
    int fuelRoom = 0;                ///< fuel capacity it adds while in the train
    int slots = 0;                   ///< a cargo wagon's backpack slots
    std::vector<std::string> burns;  ///< the light stones a furnace burns into fuel
    // Rules of its own that its popup tells, in numbers.
    int freeDigEvery = 0;    ///< one paid dig in this many costs nothing
    int hover = 0;           ///< checks more the train hovers before it falls
    int senseRange = 0;      ///< how far sensing uncovers with it fitted
    int stoneReveal = 0;     ///< how far digging out a light stone uncovers around it
    int upwardStrength = 0;  ///< strength more for a dig straight up
    int extraYield = 0;      ///< cards more from a card broken by a paid dig
    int dropReach = 0;       ///< how far from the train a dragged card can be dropped
    // A device: the rounds it counts down once face up, and how far its blast reaches.
    int countdown = 0;
    int blastRange = 0;
    bool blastsColumn = false;  ///< only the cells of its column, in the direction of falling
};

class Hands {
public:
    virtual ~Hands() = default;
    /// Carries out one command. False when the run has to end (the frame limit, a closed
    /// window, a command the game refused).
    virtual bool Do(const Command& command) = 0;
    /// What the screen shows now (as the driver's dump tells it).
    virtual Sight Look() = 0;
    /// Whether the frames can be drawn into a picture.
    virtual bool CanScreenshot() const = 0;
    /// The crafting panels' book: every card a station makes.
    virtual std::vector<Recipe> Recipes() const = 0;
};

}  // namespace bot
