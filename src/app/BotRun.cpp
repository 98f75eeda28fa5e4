/*
 * Plays one game with the bot and turns the outcome into an exit code: 0 with the summary on
 * `out`, or 2 when a command was refused or the trace could not be written.
 */
#include "app/BotRun.h"

#include <ostream>

#include "app/BotHands.h"
#include "app/BotRunTrace.h"
#include "app/Driver.h"
#include "app/Options.h"
#include "bot/Bot.h"

namespace app {

int RunBot(GameSession& session, Frontend& frontend, const Options& options, std::ostream& out,
           std::ostream& err) {
    // The trace watches the game between the bot's commands, frame by frame.
    RoundTrace trace(session);
    // Driver and hands both get this wrapper, not `frontend`, so the trace sees the frames they
    // run.
    TracingFrontend traced(frontend, trace);
    Driver driver(session, traced, options.maxFrames);
    DriverHands hands(driver, session, traced, options.mode != Mode::Headless);
    bot::BotConfig config;
    config.seed = options.seed.value_or(0);
    config.shotPath = options.botShotPath;
    if (options.verbose) {
        config.log = &err;
    }
    bot::Bot player(hands, config);
    const bot::BotResult result = player.Play();
    // Checked first, so a refused command leaves neither trace file nor summary.
    if (!hands.error().empty()) {
        err << "drilltrain: the bot gave a command the driver refused: " << hands.error() << '\n';
        return 2;
    }
    if (!options.botTracePath.empty() && !trace.Write(options.botTracePath, err)) {
        return 2;
    }
    out << result.Summary().dump() << '\n';
    return 0;
}

}  // namespace app
