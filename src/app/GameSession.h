#pragma once
// One run of the game: the loaded content, the scene and what the scene was built from.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "game/content/Content.h"
#include "game/scene/GameScene.h"

namespace app {

class GameSession {
public:
    struct Config {
        std::filesystem::path dataDir = "data";
        std::optional<std::uint64_t> seed;
        bool showAllMap = false;
        bool createMode = false;
        /// A hand-made board instead of a generated one; empty: none.
        std::filesystem::path boardFile;
        bool skipStory = false;
    };

    /// Loads the data and builds the scene; nullptr with `error` set when the data is broken.
    static std::unique_ptr<GameSession> Create(const Config& config, engine::Platform* platform,
                                               std::string& error);

    engine::Scene& scene() { return *scene_; }
    const game::GameSceneRefs& refs() const { return gameScene_->refs(); }
    const game::Content& content() const { return content_; }

private:
    GameSession() = default;

    game::Content content_;
    // The scene goes before the templates it was cloned from.
    std::unique_ptr<game::GameScene> gameScene_;
    std::unique_ptr<engine::Scene> scene_;

public:
    ~GameSession();
};

}  // namespace app
