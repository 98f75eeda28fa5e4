#pragma once
// `drilltrain --bot`: the bot plays the running game to its end.

#include <iosfwd>

namespace app {

class Frontend;
class GameSession;
struct Options;

/// Plays until the ending or the bot gives up; writes the closing JSON line to `out`.
int RunBot(GameSession& session, Frontend& frontend, const Options& options, std::ostream& out,
           std::ostream& err);

}  // namespace app
