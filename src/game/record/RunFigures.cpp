/*
 * Writes a run's figures as compact JSON, alone or behind the log prefix.
 */
#include "game/record/RunFigures.h"

#include <nlohmann/json.hpp>

namespace game {

std::string RunFiguresJson(const RunFigures& figures) {
    // The ordered type keeps the keys in insertion order; plain nlohmann::json would sort them by
    // name.
    nlohmann::ordered_json j;
    j["seed"] = figures.seed;
    j["deepest"] = figures.deepest;
    j["rounds"] = figures.rounds;
    j["deaths"] = figures.deaths;
    j["made"] = figures.made;
    j["seconds"] = figures.seconds;
    j["digs"] = figures.digs;
    return j.dump();
}

std::string RunFiguresLogLine(const RunFigures& figures) {
    return kRunFiguresLogPrefix + RunFiguresJson(figures);
}

}  // namespace game
