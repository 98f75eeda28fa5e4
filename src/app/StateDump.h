#pragma once
// The state dump of the headless driver: one JSON object, the contract of tests and bots.

#include <nlohmann/json.hpp>

namespace app {

class GameSession;

struct DumpParts {
    bool grid = true;  ///< the board's cells: the bulk of a dump
    bool log = true;
};

nlohmann::ordered_json DumpState(GameSession& session, DumpParts parts = {});

/// "title", "loading" or "play".
const char* Phase(GameSession& session);

}  // namespace app
