#pragma once
// The whole program behind main(), callable from tests.

#include <iosfwd>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/Options.h"

namespace app {

/// Exit codes: 0 done, 2 bad input (options, script, data, no display), 3 frame limit.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

/// What a game session is built from, as the options ask (every front end builds it so).
GameSession::Config SessionConfig(const Options& options);

}  // namespace app
