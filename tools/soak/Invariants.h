#pragma once
// What must hold whenever the game is at rest, whatever was played: the board, the train,
// the backpacks, the statistics, the stacks and the panels.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameLook.h"

#include "engine/core/Ref.h"
#include "game/board/Holdings.h"

namespace game {
class BackpackDisplay;
class UICardSlot;
}  // namespace game

namespace soak {

struct InvariantOptions {
    /// The kinds of panel ("backpack", "upgrade", "crafting") for which a missing, covered
    /// or powerless close control is reported as a finding rather than a failure.
    std::vector<std::string> stuckPanelsAllowed;

    bool AllowsStuck(const std::string& kind) const {
        return std::find(stuckPanelsAllowed.begin(), stuckPanelsAllowed.end(), kind) !=
               stuckPanelsAllowed.end();
    }
};

class Invariants {
public:
    Invariants(const GameLook& look, const app::GameSession& session, InvariantOptions options)
        : look_(look), session_(session), options_(options) {}

    /// The first broken invariant, or empty. `finding` gets what is worth reporting but
    /// allowed (a panel without a close control, when so configured).
    std::string Check(std::string& finding);

private:
    std::string CheckGrid() const;
    std::string CheckTrain() const;
    std::string CheckBackpacks() const;
    static std::string CheckBackpack(const game::BackpackDisplay& panel,
                                     const game::Holdings& holdings);
    /// Whether a panel's slots show what the model's store holds, slot by slot.
    static std::string CheckShown(const std::string& store, const game::Holdings::Slots& kept,
                                  const std::vector<engine::Ref<game::UICardSlot>>& shown);
    std::string CheckStatistics();
    std::string CheckStacks();
    std::string CheckPanels(std::string& finding) const;

    const GameLook& look_;
    const app::GameSession& session_;
    InvariantOptions options_;
    int highestFuelLimit_ = 0;
    /// Each held record's stack count at the last check, to see how it grew.
    std::map<const game::Card*, std::pair<std::weak_ptr<game::Card>, int>> stacks_;
};

}  // namespace soak
