#pragma once
// The figures of one run of the game, shown at its end and written to the debug log. They
// count as the bot's closing line counts: every dig (free ones too), every death, the cards
// made at the stations in order, the deepest row the player stood on.

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct RunFigures {
    std::uint64_t seed = 0;
    long rounds = 0;
    /// Game time when the run ended, in seconds.
    double seconds = 0.0;
    int digs = 0;
    int deepest = 0;
    int deaths = 0;
    /// Identifiers of the cards made, in the order they were made.
    std::vector<std::string> made;
};

/// The figures as one JSON object with the names the bot's closing line uses.
std::string RunFiguresJson(const RunFigures& figures);

/// The debug log's line of the figures: a fixed prefix, then the JSON object.
std::string RunFiguresLogLine(const RunFigures& figures);
inline constexpr const char* kRunFiguresLogPrefix = "Run figures: ";

}  // namespace game
