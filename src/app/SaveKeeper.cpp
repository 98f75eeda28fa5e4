/*
 * Ties a game session to one stored save. The constructor hooks AfterFrame into the scene's frame
 * start, and AfterFrame calls SaveNow once the count of played rounds differs from the one last
 * written. OfferOnTitle reads the stored text and, if it passes the session's rules, hands the
 * title a callback that ends in Resume. writtenRounds_ links these paths: Resume and a successful
 * SaveNow set it, and while it is empty a game with no rounds played is not written.
 */
#include "app/SaveKeeper.h"

#include <functional>
#include <utility>

#include "app/GameRest.h"
#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "game/GameManager.h"
#include "game/StoryManager.h"
#include "game/card/CardManager.h"
#include "game/resume/SaveCapture.h"
#include "game/resume/SaveRestore.h"
#include "game/save/SaveReader.h"
#include "game/save/SaveWriter.h"

namespace app {
namespace {

/// Runs `beforeFrame` at the start of every frame, when the last one has settled whole.
class SaveWatch final : public engine::SceneService {
public:
    explicit SaveWatch(engine::Scene& /*scene*/) {}
    void PreUpdate() override {
        if (beforeFrame) {
            beforeFrame();
        }
    }
    std::function<void()> beforeFrame;
};

// The limits a save is checked against, taken from the content this session runs on. The catalogue
// and chats are held as pointers, so the rules are good only while that content lives. Without a
// player card the slot limit is 0.
game::SaveRules RulesOf(const GameSession& session) {
    const game::Content& content = session.content();
    game::SaveRules rules;
    rules.catalogue = &content.cards.cardCollection;
    rules.width = static_cast<int>(content.settings.mapSize.x);
    rules.height = static_cast<int>(content.settings.mapSize.y);
    rules.upgradeSlots = content.settings.upgradeSlots.size();
    rules.playerSlots = content.cards.player != nullptr ? content.cards.player->slotMax : 0;
    rules.chats = &content.chats;
    return rules;
}

}  // namespace

SaveKeeper::SaveKeeper(GameSession& session, std::unique_ptr<engine::Storage> storage,
                       std::string name, game::SavedOrigin origin)
    : session_(session),
      storage_(std::move(storage)),
      name_(std::move(name)),
      origin_(std::move(origin)) {
    // The callback captures `this`, so it must not outlive the keeper.
    session_.scene().Service<SaveWatch>().beforeFrame = [this] { AfterFrame(); };
    watching_ = true;
}

SaveKeeper::~SaveKeeper() {
    if (watching_) {
        // The watch service stays in the scene, so its callback is emptied here or the next frame
        // would call a destroyed keeper. The session must therefore outlive the keeper.
        session_.scene().Service<SaveWatch>().beforeFrame = nullptr;
    }
}

void SaveKeeper::OfferOnTitle() {
    game::GameManager* title = session_.refs().gameManager.Get();
    const std::optional<std::string> text = storage_->Read(name_);
    if (!text || title == nullptr) {
        return;
    }
    auto save = game::ReadSave(*text, RulesOf(session_), name_);
    if (!save) {
        // Never deleted: kept beside for whoever wants to look at it.
        storage_->MoveAside(name_, asideName());
        engine::Debug::LogError("The saved game cannot be continued: " + save.error());
        title->ShowContinueNote("存档无法继续：" + save.error());
        return;
    }
    // The shared_ptr keeps the closure copyable, and the loaded save stays in memory until the
    // player chooses to continue.
    title->OfferContinue([this, loaded = std::make_shared<game::SaveGame>(
                                    std::move(save).value())] { Resume(*loaded); });
}

void SaveKeeper::Resume(const game::SaveGame& save) {
    game::CardManager* board = session_.refs().cardManager.Get();
    game::StoryManager* story = session_.refs().storyManager.Get();
    if (board == nullptr || story == nullptr) {
        engine::Debug::LogError("No board or story to continue the saved game in");
        return;
    }
    game::RestoreGame(save, *board, *story);
    // Later writes must name the board this save began on, not the one this run's options asked
    // for.
    origin_ = save.origin;
    // The save is this game: nothing to write until a round is played.
    writtenRounds_ = save.rounds;
}

void SaveKeeper::AfterFrame() {
    const game::CardManager* board = session_.refs().cardManager.Get();
    // An empty writtenRounds_ equals no number, so a new game passes this test and is held back by
    // the next one until round 1.
    if (board == nullptr || !game::CanCapture(*board) || writtenRounds_ == board->roundsPlayed()) {
        return;
    }
    // A new game's first write comes with its first round, over the old game's save.
    if (!writtenRounds_ && board->roundsPlayed() == 0) {
        return;
    }
    SaveNow();
}

bool SaveKeeper::SaveNow() {
    const game::CardManager* board = session_.refs().cardManager.Get();
    const game::StoryManager* story = session_.refs().storyManager.Get();
    if (board == nullptr || story == nullptr || !game::CanCapture(*board) ||
        !story->openingBegun() || GameBusy(session_)) {
        return false;
    }
    if (!writtenRounds_ && board->roundsPlayed() == 0) {
        return false;  // a game not yet begun leaves the last one's save alone
    }
    const game::SaveGame save = game::CaptureGame(*board, origin_);
    // A failed write leaves writtenRounds_ as it was, so AfterFrame tries again on the next frame
    // at rest.
    if (!storage_->Write(name_, game::WriteSave(save))) {
        return false;
    }
    writtenRounds_ = save.rounds;
    return true;
}

}  // namespace app
