#include "app/BotRun.h"

#include <fstream>
#include <ostream>

#include "app/BotHands.h"
#include "app/Options.h"
#include "bot/Bot.h"

namespace app {
namespace {

bool WriteTrace(const std::string& path, const bot::BotResult& result, std::ostream& err) {
    std::ofstream file(path, std::ios::binary);
    for (const bot::Sample& s : result.samples) {
        file << s.rounds << ' ' << s.time << ' ' << s.row << ' ' << s.fuel << ' ' << s.hp << '\n';
    }
    if (!file) {
        err << "drilltrain: cannot write the bot's trace to '" << path << "'\n";
        return false;
    }
    return true;
}

}  // namespace

int RunBot(Driver& driver, GameSession& session, Frontend& frontend, const Options& options,
           std::ostream& out, std::ostream& err) {
    DriverHands hands(driver, session, frontend, options.mode != Mode::Headless);
    bot::BotConfig config;
    config.seed = options.seed.value_or(0);
    config.shotPath = options.botShotPath;
    if (options.verbose) {
        config.log = &err;
    }
    bot::Bot player(hands, config);
    const bot::BotResult result = player.Play();
    if (!hands.error().empty()) {
        err << "drilltrain: the bot gave a command the driver refused: " << hands.error() << '\n';
        return 2;
    }
    if (!options.botTracePath.empty() && !WriteTrace(options.botTracePath, result, err)) {
        return 2;
    }
    out << result.Summary().dump() << '\n';
    return 0;
}

}  // namespace app
