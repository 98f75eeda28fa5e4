#include "app/GameSession.h"

#include "game/content/BoardFile.h"

namespace app {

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
    session->gameScene_ = game::GameScene::Build(*session->scene_, session->content_, switches);
    return session;
}

GameSession::~GameSession() {
    // Scene objects first: their last callbacks may still read the templates' records.
    scene_.reset();
    gameScene_.reset();
}

}  // namespace app
