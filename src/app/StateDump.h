#pragma once
// The state dump of the headless driver: one JSON object, the contract of tests and bots.

#include <nlohmann/json.hpp>

namespace app {

class GameSession;

nlohmann::ordered_json DumpState(GameSession& session);

/// "title", "loading" or "play".
const char* Phase(GameSession& session);

}  // namespace app
