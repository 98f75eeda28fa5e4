#pragma once
// One seed of the soak: the real game, headless and in process, played by the player
// model through the script driver's own commands, checked at rest after every move.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "Invariants.h"

namespace soak {

struct SoakConfig {
    std::filesystem::path dataDir = "data";
    std::filesystem::path boardFile;  ///< a hand-made board instead of a generated map
    long events = 1000;
    InvariantOptions invariants;
    /// The names a panel's own close control goes by.
    std::vector<std::string> closeControlNames = DefaultCloseNames();
};

struct SoakOutcome {
    bool passed = true;
    long eventsRun = 0;
    long frames = 0;
    std::string failure;                ///< what broke, when it did
    std::vector<std::string> script;    ///< every line run, "start" first
    std::vector<std::string> findings;  ///< allowed problems seen, each once
};

SoakOutcome RunSeed(std::uint64_t seed, const SoakConfig& config);

}  // namespace soak
