#include "app/GameSession.h"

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
