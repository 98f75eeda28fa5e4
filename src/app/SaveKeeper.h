#pragma once
// The saved game of one run: offered on the title when there is one (or put aside with a
// line saying why it cannot be continued), written after every completed round once the
// game is at rest, and on demand when the game quits or the page is hidden.

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Storage.h"
#include "game/save/SaveGame.h"

namespace app {

class GameSession;

class SaveKeeper {
public:
    /// Keeps the save under `name` in `storage`; `origin` says what board a new game is.
    SaveKeeper(GameSession& session, std::unique_ptr<engine::Storage> storage, std::string name,
               game::SavedOrigin origin);
    ~SaveKeeper();
    SaveKeeper(const SaveKeeper&) = delete;
    SaveKeeper& operator=(const SaveKeeper&) = delete;

    /// Reads the save: 继续 on the title when it can be continued; otherwise, when there
    /// is one, it is moved aside to NAME.bad and the title says why in one line.
    void OfferOnTitle();
    /// Writes the game when rounds were played since the last write and it is at rest.
    void AfterFrame();
    /// Writes the game now if it is in play and at rest (the quit, the page hidden);
    /// false when nothing was written.
    bool SaveNow();

    /// Where a save that cannot be read is kept.
    std::string asideName() const { return name_ + ".bad"; }

private:
    void Resume(const game::SaveGame& save);

    GameSession& session_;
    std::unique_ptr<engine::Storage> storage_;
    std::string name_;
    game::SavedOrigin origin_;
    /// The rounds of the game last written; none before the first write of this run.
    std::optional<long> writtenRounds_;
    bool watching_ = false;
};

}  // namespace app
