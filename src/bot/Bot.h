#pragma once
// A player program: it looks at the screen, decides, and taps, presses and drags through
// the driver until the ending has played or it gives up.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "bot/Bands.h"
#include "bot/Hands.h"
#include "bot/HomePolicy.h"
#include "bot/Memory.h"
#include "bot/Planner.h"
#include "bot/Sight.h"
#include "bot/Stock.h"

namespace bot {

struct BotConfig {
    std::uint64_t seed = 0;
    long maxRounds = 30000;       ///< gives up after this many rounds
    double maxSeconds = 36000;    ///< or this much game time
    std::string shotPath;         ///< a picture of the deepest moment, when frames are drawn
    std::ostream* log = nullptr;  ///< a line per decision, for watching the bot think
};

/// One sample of the run, taken after every action that changed the round.
struct Sample {
    long rounds;
    double time;
    int row;
    int fuel;
    int hp;
};

struct BotResult {
    std::uint64_t seed = 0;
    bool ending = false;
    int deepest = 0;
    long rounds = 0;
    int deaths = 0;
    std::vector<std::string> made;
    double seconds = 0;
    int digs = 0;
    std::string reason;  ///< why the run stopped
    std::vector<Sample> samples;

    /// The closing line: seed, ending, deepest, rounds, deaths, made, seconds (and digs and
    /// the reason the run stopped).
    nlohmann::ordered_json Summary() const;
};

/// What the bot sees around the player, as text: for watching and for reports.
std::string DrawMap(const Sight& s, const Memory& memory, int halfWidth, int halfHeight);

class Bot {
public:
    Bot(Hands& hands, BotConfig config);
    BotResult Play();

private:
    // The loop (Bot.cpp).
    bool Look();
    void Tick();
    /// Lets the ending play or stops out of time; true when the run is over.
    bool Finished();
    /// Starts over after too long without progress; true when it did.
    bool Stalled();
    /// What the bot does this turn, by where it stands and what it holds.
    void Act();
    /// Looks again after an action: deaths, the trail in the gravity zone, being stuck.
    void AfterAction(const Sight& before);
    void Stop(const std::string& reason);
    /// Stuck below: breaks the car down on purpose, which carries the train home with the
    /// map and the fitted upgrades kept, and plays on from there. After a few such starts
    /// over, stops for `reason` instead.
    void StartOver(const std::string& reason);
    bool Do(const Command& command);
    void Start();
    void FinishEnding();
    void NoteDeath(const Sight& before);
    void Say(const std::string& what);
    /// Says `what` with what the backpacks hold.
    void SayHeld(const std::string& what);

    // Hands on the board (BotActions.cpp).
    bool Tappable(Pos cell) const;
    bool Tap(Pos cell);
    bool StepTo(Pos dir);
    bool DigAt(Pos cell);
    bool Sense();
    bool FollowWalk(const Walk& walk);
    bool Perform(const Move& move);
    Train CurrentTrain() const;

    // Going places (BotTravel.cpp).
    bool ShouldGoHome();
    void GoHome();
    void Refill();
    bool Head(const std::vector<Pos>& goals, int depth);
    std::optional<Walk> WalkHome();

    // Home chores (BotHome.cpp).
    bool HomeChores();
    bool FitUpgrades();
    bool Fit(const FitUpgrade& fit);
    /// Drags the fitted card `fit` pushes out onto a side pocket.
    bool SetAsideFitted(const FitUpgrade& fit);
    bool AddCarriages();
    /// Makes the next goal, or with `device` a device from what the goals leave over.
    bool Craft(bool device);
    bool WalkToStation(Pos at);
    bool OpenStation(std::size_t index);
    bool MakeAt(const Recipe& recipe, std::size_t index);
    bool ConfirmMake(const Recipe& recipe, const std::string& entry, std::size_t index);
    const Recipe* NextCraftable() const;
    bool OpenUpgradePanel(bool open);

    // Devices (BotDevices.cpp).
    /// Drops a carried charge where its blast saves digs; true when one was dropped.
    bool UseDevice();
    /// Lets the rounds pass, stepping clear, until the device at `at` has gone off.
    void WaitOut(const Recipe& device, Pos at);

    // Panels (BotPanels.cpp).
    void ClosePanels();
    /// Opens the backpack panel that holds `slot` and reads the slot again: an opened panel
    /// is drawn above the others, which renumbers the panels' paths.
    /// `slot` is taken by value: opening a panel looks again, which replaces the sight it came
    /// from.
    std::optional<SlotView> OpenBackpackOf(SlotView slot);

    // Work below (BotWork.cpp).
    void Work();
    bool Mine();
    Band MiningBand() const;
    bool Gather(const Terrain& terrain, const Band& band);
    bool Deepen();
    /// The last way down, once everything is made: across the cave to the column that
    /// reaches deepest, down it, and on through the set earth in steps the train hangs in.
    bool Descend();
    Terrain DescentTerrain() const;
    bool Discard(bool force = false);
    std::optional<SlotView> FindJunk(bool force = false) const;
    bool HasFurnace() const;
    bool NeedsRoom() const;
    bool DumpAtHome();
    bool WalkToDump();
    bool SpentRow(int y) const;
    std::optional<Pos> DumpCell() const;
    bool Burn();
    bool Protected(Pos cell) const;
    bool WorthMining(const Terrain& terrain, Pos p) const;
    std::optional<Pos> Pocket(bool anyCell = false) const;
    /// Whether the backpacks hold something to make and the way home is open.
    bool CanMakeSomething() const;

    Hands& hands_;
    BotConfig config_;
    Sight s_;
    Memory memory_;
    Stock stock_;
    BotResult result_;
    std::unordered_map<Pos, int> visits_;
    bool done_ = false;
    bool sensed_ = false;
    bool returning_ = false;
    int stuck_ = 0;
    long lastRounds_ = -1;
    int chores_ = 0;
    /// The corridor being mined: its row, the way along it, and how often it turned.
    struct Corridor {
        int row = -1;
        int dir = 1;
        int turns = 0;
        int band = -1;              ///< the top row of the band it was laid out for
        int startX = kShaftColumn;  ///< where the way down meets it
    } corridor_;
    /// Side pockets: cells dug from beside them and never stood in, where ballast can lie.
    std::unordered_set<std::uint32_t> pockets_;
    int noWay_ = 0;
    int startsOver_ = 0;
    bool diedOnPurpose_ = false;
    long progressRound_ = 0;
    int progressMark_ = 0;
    /// Cells stood on in the gravity zone: the cards they rest on hold the way home.
    std::unordered_map<Pos, int> trail_;
    /// How often a descent was planned from each train layout: one that keeps coming back
    /// does not work out as planned.
    std::unordered_map<std::size_t, int> descents_;
};

}  // namespace bot
