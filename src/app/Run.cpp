#include "app/Run.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>

#include "app/BotRun.h"
#include "app/Driver.h"
#include "app/Frontend.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "app/SaveKeeper.h"
#include "app/SavePlace.h"
#include "app/Script.h"
#include "app/SettingsOptions.h"
#include "backend/headless/HeadlessPlatform.h"
#include "engine/core/Log.h"

#ifdef DRILLTRAIN_HAVE_SDL
#include "app/SdlFrontend.h"
#endif

namespace app {
namespace {

constexpr int kBadInput = 2;
constexpr int kFrameLimit = 3;

/// Reads the script at `path` into `script`; false when it cannot be read, with `why`
/// set when there is more to say than that.
bool ReadScriptFile(const std::string& path, ParsedScript& script, std::string& why) {
    // A folder opens as a stream on some systems and then reads as nothing at all.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        why = ": it is a folder";
        return false;
    }
    std::ifstream file(path);
    if (!file) {
        return false;
    }
    script = ParseScript(file);
    // A read that failed part way would run a part of the script as if it were all.
    return !file.bad();
}

bool ReadScript(const Options& options, ParsedScript& script, std::ostream& err) {
    if (options.scriptPath.empty()) {
        return true;
    }
    bool read = true;
    std::string why;
    if (options.scriptPath == "-") {
        script = ParseScript(std::cin);
        read = !std::cin.bad();
    } else {
        read = ReadScriptFile(options.scriptPath, script, why);
    }
    if (!read) {
        err << "drilltrain: cannot read the script '" << options.scriptPath << "'" << why << '\n';
        return false;
    }
    if (!script.error.empty()) {
        err << "drilltrain: " << script.error << '\n';
        return false;
    }
    return true;
}

int RunSession(GameSession& session, Frontend& frontend, const Options& options,
               const ParsedScript& script, std::ostream& out, std::ostream& err) {
    if (options.bot) {
        return RunBot(session, frontend, options, out, err);
    }
    Driver driver(session, frontend, options.maxFrames);
    if (!options.scriptPath.empty()) {
        std::string error;
        const Driver::Outcome outcome = driver.Run(script.commands, out, error);
        if (outcome == Driver::Outcome::Failed) {
            err << "drilltrain: " << error << '\n';
            return kBadInput;
        }
        return outcome == Driver::Outcome::MaxFrames ? kFrameLimit : 0;
    }
    if (!options.screenshotPath.empty()) {
        if (!driver.Frames(options.frames.value_or(60))) {
            return kFrameLimit;
        }
        std::string error;
        if (!frontend.Screenshot(options.screenshotPath, error)) {
            err << "drilltrain: " << error << '\n';
            return kBadInput;
        }
        return 0;
    }
    // Play until the player quits (or the frame limit, for a bounded run).
    while (!frontend.quitRequested()) {
        if (!driver.Frame()) {
            return kFrameLimit;
        }
    }
    return 0;
}

/// The run with its saved game: offered on the title, kept after every round and at the end.
int RunWith(GameSession& session, Frontend& frontend, const Options& options,
            const ParsedScript& script, std::ostream& out, std::ostream& err) {
    SavePlace place = DesktopSavePlace(options);
    if (place.storage == nullptr) {
        return RunSession(session, frontend, options, script, out, err);
    }
    SaveKeeper keeper(session, std::move(place.storage), place.name, SaveOriginOf(options));
    keeper.OfferOnTitle();
    const int code = RunSession(session, frontend, options, script, out, err);
    keeper.SaveNow();
    return code;
}

}  // namespace

GameSession::Config SessionConfig(const Options& options) {
    GameSession::Config config;
    config.dataDir = options.dataDir;
    config.seed = options.seed;
    config.showAllMap = options.showAllMap;
    config.createMode = options.createMode;
    config.boardFile = options.boardPath;
    config.skipStory = options.skipStory;
    config.withheld = options.withheld;
    config.storage = MakeUserStorage(options);
    config.language = ChosenLanguage(options);
    return config;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ParsedOptions parsed = ParseOptions(args);
    if (!parsed.error.empty()) {
        err << "drilltrain: " << parsed.error << '\n';
        return kBadInput;
    }
    Options options = parsed.options;
    if (options.bot && !options.seed) {
        // The bot's line names its board, so a board of the system's choosing gets a number.
        options.seed = std::random_device{}();
    }
    if (options.help) {
        out << UsageText();
        return 0;
    }
    // Each run has a log of its own (tests run several in one process).
    engine::Debug::Clear();
    engine::Debug::SetEcho(options.verbose);
    ParsedScript script;
    if (!ReadScript(options, script, err)) {
        return kBadInput;
    }

    GameSession::Config config = SessionConfig(options);

    if (options.mode == Mode::Headless) {
        // Nothing is heard without a backend that plays sound: no samples to read.
        config.sounds = game::SoundData::LengthsOnly;
        backend::HeadlessPlatform platform;
        if (options.size) {
            platform.SetScreenSize({static_cast<float>(options.size->width),
                                    static_cast<float>(options.size->height)});
        }
        std::string error;
        auto session = GameSession::Create(config, &platform, error);
        if (!session) {
            err << "drilltrain: " << error << '\n';
            return kBadInput;
        }
        HeadlessFrontend frontend(session->scene());
        return RunWith(*session, frontend, options, script, out, err);
    }
#ifdef DRILLTRAIN_HAVE_SDL
    return RunSdl(
        options, config,
        [&](GameSession& session, Frontend& frontend) {
            return RunWith(session, frontend, options, script, out, err);
        },
        err);
#else
    err << "drilltrain: this build has no window; use --headless\n";
    return kBadInput;
#endif
}

}  // namespace app
