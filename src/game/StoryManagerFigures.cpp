// The run's figures: counted as the board tells the story what happens, shown and written
// to the debug log when the ending has played.

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/StoryManager.h"
#include "game/card/CardManager.h"
#include "game/hud/EndScreen.h"

namespace game {

// The digs, deaths and deepest row are counted through these cues as the game goes on; ShowFigures
// reads the rounds and seconds once, at the end.
void StoryManager::SetFigureCues() {
    CardManager* board = CardManager::instance;
    if (board == nullptr) {
        return;
    }
    if (const engine::Scene* s = scene()) {
        startTime_ = s->time();
    }
    // The cue set earlier is kept and called after the new one, so both run; the dug and died cues
    // are simply replaced.
    auto started = std::move(board->storyCues.gameStarted);
    board->storyCues.gameStarted = [this, started](engine::Component& host) {
        if (const CardManager* game = CardManager::instance; game && game->player()) {
            NoteRow(game->player()->pos.y);
        }
        if (started) {
            started(host);
        }
    };
    board->storyCues.dug = [this] { ++figures_.digs; };
    board->storyCues.died = [this] { ++figures_.deaths; };
}

void StoryManager::NoteRow(float row) {
    // Converting NaN or infinity to int is undefined, so such a row is skipped. Others lose their
    // fraction, 7.9 counting as 7, and climbing never lowers the figure.
    if (std::isfinite(row)) {
        figures_.deepest = std::max(figures_.deepest, static_cast<int>(row));
    }
}

void StoryManager::ShowFigures() {
    if (const CardManager* board = CardManager::instance) {
        figures_.rounds = board->roundsPlayed();
    }
    if (const engine::Scene* s = scene()) {
        figures_.seconds = s->time() - startTime_;
    }
    engine::Debug::Log(RunFiguresLogLine(figures_));
    if (EndScreen* screen = endScreen.Get()) {
        screen->Show(figures_, madeNames_);
    }
}

}  // namespace game
