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
