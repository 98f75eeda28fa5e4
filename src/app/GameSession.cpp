#include "app/GameSession.h"

#include "game/content/BoardFile.h"
#include "game/content/KeptSettings.h"

namespace app {

void GameSession::StartSettings(const Config& config, GameSession& session,
                                game::GameScene::Kept& kept) {
    session.storage_ = config.storage;
    if (engine::Storage* storage = session.storage_.get()) {
        kept.settings = game::LoadKeptSettings(*storage);
        kept.keep = [storage](const game::PlayerSettings& settings) {
            game::KeepSettings(*storage, settings);
        };
    }
    if (config.language) {
        kept.settings.language = *config.language;
    }
}

std::unique_ptr<GameSession> GameSession::Create(const Config& config, engine::Platform* platform,
                                                 std::string& error) {
    auto loaded = game::LoadContent(config.dataDir);
    if (!loaded) {
        error = loaded.error();
        return nullptr;
    }
    std::unique_ptr<GameSession> session(new GameSession());
    session->content_ = std::move(loaded).value();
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
    session->content_.settings.createMode =
        session->content_.settings.createMode || config.createMode;
    session->content_.settings.skipStory = session->content_.settings.skipStory || config.skipStory;
    const std::uint64_t seed = config.seed ? *config.seed : engine::Random::SystemSeed();
    session->scene_ = std::make_unique<engine::Scene>(seed);
    session->scene_->SetPlatform(platform);
    game::GameScene::Switches switches;
    switches.showAllMap = session->content_.settings.showAllMap;
    switches.createMode = session->content_.settings.createMode;
    switches.skipStory = session->content_.settings.skipStory;
    game::GameScene::Kept kept;
    StartSettings(config, *session, kept);
    session->gameScene_ =
        game::GameScene::Build(*session->scene_, session->content_, switches, std::move(kept));
    return session;
}

GameSession::~GameSession() {
    // Scene objects first: their last callbacks may still read the templates' records.
    scene_.reset();
    gameScene_.reset();
}

}  // namespace app
