#pragma once
// The dump's "screen": the drawing surface, the board cells in view, every control shown
// with its rectangle and whether a tap at its centre reaches it, and the train's cells.

#include <nlohmann/json.hpp>

namespace app {

class GameSession;

/// Rectangles are [x, y, width, height] in pixels of the drawing surface, from its
/// top-left corner (as a screenshot's pixels).
nlohmann::ordered_json ScreenDump(GameSession& session);

/// Where the notice line's strip lies on screen, or null while no line shows.
nlohmann::ordered_json NoticeRect(GameSession& session);

}  // namespace app
