/*
 * Plays one seeded game to the end or to the first failure. RunSeed builds a session, driver,
 * player model and invariant checks, then loops: pick a line, record it, push it through RunLine,
 * maybe wait with "idle", and check the game if nothing is under way. The seed feeds both the
 * session and SoakRandom, so the order of random draws is part of what a seed means. Failures end
 * the run at once, while allowed problems gather in the findings and play goes on.
 */
#include "SoakRun.h"

#include <algorithm>
#include <sstream>

#include "GameLook.h"
#include "PlayerModel.h"
#include "app/Driver.h"
#include "app/Frontend.h"
#include "app/GameSession.h"
#include "app/Script.h"
#include "backend/headless/HeadlessPlatform.h"
#include "engine/core/Log.h"
#include "game/ui/CarriageDisplay.h"

namespace soak {
namespace {

/// Runs one script line through the driver, as the script reader and driver would.
bool RunLine(app::Driver& driver, const std::string& line, std::string& error) {
    // Going through the text parser keeps the recorded lines usable as a script, since a line it
    // refuses fails here.
    std::istringstream in(line);
    const app::ParsedScript parsed = app::ParseScript(in);
    if (!parsed.error.empty()) {
        error = "the soak wrote a line the script reader refuses: " + parsed.error;
        return false;
    }
    std::ostringstream ignored;
    const app::Driver::Outcome outcome = driver.Run(parsed.commands, ignored, error);
    if (outcome == app::Driver::Outcome::Failed) {
        error = "the driver refused '" + line + "': " + error;
        return false;
    }
    return true;
}

/// Keeps an allowed problem once, in the order first seen.
void Note(SoakOutcome& outcome, const std::string& finding) {
    if (!finding.empty() && std::find(outcome.findings.begin(), outcome.findings.end(), finding) ==
                                outcome.findings.end()) {
        outcome.findings.push_back(finding);
    }
}

}  // namespace

SoakOutcome RunSeed(std::uint64_t seed, const SoakConfig& config) {
    SoakOutcome outcome;
    engine::Debug::Clear();
    engine::Debug::SetEcho(false);
    // Declared before the session, which is handed its address: locals are destroyed in reverse
    // order, so the platform outlives it.
    backend::HeadlessPlatform platform;
    app::GameSession::Config sessionConfig;
    sessionConfig.dataDir = config.dataDir;
    sessionConfig.seed = seed;
    sessionConfig.boardFile = config.boardFile;
    sessionConfig.sounds = game::SoundData::LengthsOnly;  // played headless: nothing is heard
    std::string error;
    auto session = app::GameSession::Create(sessionConfig, &platform, error);
    if (!session) {
        outcome.passed = false;
        outcome.failure = "the game does not load: " + error;
        return outcome;
    }
    app::HeadlessFrontend frontend(session->scene());
    app::Driver driver(*session, frontend, std::nullopt);
    const GameLook look(*session, config.closeControlNames);
    SoakRandom random(seed);
    PlayerModel model(look, random);
    Invariants invariants(look, *session, config.invariants);

    const auto fail = [&outcome](std::string what) {
        outcome.passed = false;
        outcome.failure = std::move(what);
        return outcome;
    };
    const auto run = [&](const std::string& line) {
        // Recorded before it runs, so that after a failure the last script line is the one that
        // caused it.
        outcome.script.push_back(line);
        return RunLine(driver, line, error);
    };
    if (!run("start")) {
        return fail(error);
    }
    if (look.playerView() == nullptr) {
        return fail("the game did not start");
    }
    for (long event = 1; event <= config.events; ++event) {
        // Set before the move, so a failure in the third event reports 3.
        outcome.eventsRun = event;
        const long before = driver.framesRun();
        // Now and then the close control of an open panel, to see that it closes it.
        PanelLook closing;
        // Stays empty when the 8 percent draw misses or the model offers no close move; an
        // ordinary move then fills it.
        std::string line;
        if (random.Chance(8)) {
            line = model.ClosePanelMove(closing);
        }
        if (line.empty()) {
            line = model.NextMove();
        }
        if (!run(line)) {
            return fail(error);
        }
        // "idle" is exempt because the game may already be at rest, leaving it nothing to wait
        // for.
        if (driver.framesRun() <= before && line != "idle") {
            return fail("'" + line + "' ran no frame");
        }
        // Most of the time the player waits for the train to come to rest; the rest of the
        // time the next move lands in the middle of whatever is under way.
        if (random.Chance(70) && !run("idle")) {
            return fail(error);
        }
        // A busy game is normal after a move without a wait, and the checks below are skipped
        // until a later event finds it at rest. Busy straight after "idle" is a failure, whether
        // the wait came from the draw above or was the move itself.
        if (driver.Busy()) {
            if (outcome.script.back() == "idle") {
                return fail("still busy after idle's wait of ten minutes of play");
            }
            continue;
        }
        std::string finding;
        // Judged at rest, so a panel still on its way out is not called stuck.
        if (closing.display != nullptr && closing.display->IsShown()) {
            const std::string stuck =
                "'" + line + "' does not close its panel " + closing.display->gameObject().Path();
            if (!config.invariants.AllowsStuck(closing.kind)) {
                return fail(stuck);
            }
            Note(outcome, stuck);
        }
        if (std::string broken = invariants.Check(finding); !broken.empty()) {
            return fail(broken);
        }
        Note(outcome, finding);
    }
    outcome.frames = driver.framesRun();
    return outcome;
}

}  // namespace soak
