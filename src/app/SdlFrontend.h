#pragma once
// The window (or offscreen) front end of the app, on the SDL backend.

#include <functional>
#include <iosfwd>

#include "app/GameSession.h"
#include "app/Options.h"

namespace app {

class Frontend;

/// Opens the window or offscreen surface, builds the game on it and hands both to `run`.
/// Exit code 2 when there is no display (and no --offscreen) or the data or font is bad.
int RunSdl(const Options& options, const GameSession::Config& config,
           const std::function<int(GameSession&, Frontend&)>& run, std::ostream& err);

}  // namespace app
