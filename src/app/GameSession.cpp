/*
 * Loads the game's content, lays the command line's choices over it and builds the game into one
 * scene kept for the whole session. Create does the loading once; BuildGame then makes the first
 * game and, through PlayAgain, each later one from the same content, switches and settings. The
 * game's callbacks reach back into the session, so the session must outlive the scene's objects. A
 * replay waits for the end of the frame before it clears them.
 */
#include "app/GameSession.h"

#include <string>

#include "engine/core/Log.h"
#include "game/GameManager.h"
#include "game/content/BoardFile.h"
#include "game/content/KeptSettings.h"
#include "game/content/Withhold.h"
#include "game/hud/EndScreen.h"
#include "game/screen/PrivacyAgreement.h"

namespace app {

// Must run before BuildGame, which hands settings_ to the game. The chosen language is laid over
// the kept one in memory only; nothing is written to the storage here.
void GameSession::StartSettings(const Config& config, GameSession& session) {
    session.storage_ = config.storage;
    if (engine::Storage* storage = session.storage_.get()) {
        session.settings_ = game::LoadKeptSettings(*storage);
    }
    if (config.language) {
        session.settings_.language = *config.language;
    }
}

// The returned callback holds this, so it must not be called once the session is gone. Without a
// storage the player's changes still reach the next game through settings_.
game::GameScene::Kept GameSession::KeptSettings() {
    game::GameScene::Kept kept;
    kept.settings = settings_;
    // A game played again starts with the settings as the player left them.
    kept.keep = [this](const game::PlayerSettings& settings) {
        settings_ = settings;
        if (engine::Storage* storage = storage_.get()) {
            game::KeepSettings(*storage, settings);
        }
    };
    return kept;
}

// Each failure returns before the scene exists, with error set; the half-made session is then
// destroyed with null scene pointers, which reset() accepts.
std::unique_ptr<GameSession> GameSession::Create(const Config& config, engine::Platform* platform,
                                                 std::string& error) {
    auto loaded = game::LoadContent(config.dataDir, config.sounds);
    if (!loaded) {
        error = loaded.error();
        return nullptr;
    }
    std::unique_ptr<GameSession> session(new GameSession());
    // Moved in before the board is read, as the rules below point into the session's own content.
    session->content_ = std::move(loaded).value();
    if (std::string refused =
            game::WithholdRecipes(session->content_.cards.cardCollection, config.withheld);
        !refused.empty()) {
        error = "--withhold: " + refused;
        return nullptr;
    }
    if (!config.boardFile.empty()) {
        const game::Content& content = session->content_;
        game::BoardRules rules;
        rules.catalogue = &content.cards.cardCollection;
        rules.player = content.cards.player.get();
        rules.mapSize = content.settings.mapSize;
        rules.upgradeSlots = content.settings.upgradeSlots;
        auto board = game::LoadBoard(config.boardFile, rules);
        if (!board) {
            error = board.error();
            return nullptr;
        }
        session->content_.board =
            std::make_shared<const game::BoardLayout>(std::move(board).value());
    }
    // The command line's switches win over the settings file.
    session->content_.settings.showAllMap =
        session->content_.settings.showAllMap || config.showAllMap;
    // Or-ed, so the option can turn the mode on, but leaving it out does not turn off a true from
    // the file.
    session->content_.settings.createMode =
        session->content_.settings.createMode || config.createMode;
    session->content_.settings.skipStory = session->content_.settings.skipStory || config.skipStory;
    const std::uint64_t seed = config.seed ? *config.seed : engine::Random::SystemSeed();
    session->scene_ = std::make_unique<engine::Scene>(seed);
    session->scene_->SetPlatform(platform);
    game::GameScene::Switches& switches = session->switches_;
    switches.showAllMap = session->content_.settings.showAllMap;
    switches.createMode = session->content_.settings.createMode;
    switches.skipStory = session->content_.settings.skipStory;
    StartSettings(config, *session);
    session->BuildGame(seed, false);
    return session;
}

void GameSession::BuildGame(std::uint64_t seed, bool startAtOnce) {
    seed_ = seed;
    switches_.seed = seed;
    // The last game may have drawn from this generator, so it is seeded again before the build:
    // the same seed starts the same sequence.
    scene_->random().Seed(seed);
    gameScene_ = game::GameScene::Build(*scene_, content_, switches_, KeptSettings());
    if (startAtOnce) {
        // The player has agreed already in this session; the title's start is pressed once
        // everything has had its first frame.
        if (game::PrivacyAgreement* consent = gameScene_->refs().privacyAgreement.Get()) {
            scene_->DestroyImmediate(consent->gameObject());
        }
        scene_->AtEndOfFrame([this] {
            if (game::GameManager* front = gameScene_->refs().gameManager.Get()) {
                front->StartButtonDown();
            }
        });
    }
    if (game::EndScreen* end = gameScene_->refs().endScreen.Get()) {
        // Only queues the replay: PlayAgain destroys the end screen that owns this handler, so it
        // must not run inside the call.
        end->onAgain = [this](game::EndScreen::Again again) {
            const bool sameSeed = again == game::EndScreen::Again::SameSeed;
            scene_->AtEndOfFrame([this, sameSeed] { PlayAgain(sameSeed); });
        };
    }
}

void GameSession::PlayAgain(bool sameSeed) {
    // Read before BuildGame overwrites seed_.
    const std::uint64_t seed = sameSeed ? seed_ : engine::Random::SystemSeed();
    // The objects go before the templates they were cloned from, as at the session's end.
    scene_->DestroyAllObjects();
    gameScene_.reset();
    engine::Debug::Log("Play again with seed " + std::to_string(seed));
    BuildGame(seed, true);
}

GameSession::~GameSession() {
    // Scene objects first: their last callbacks may still read the templates' records.
    scene_.reset();
    gameScene_.reset();
}

}  // namespace app
