#pragma once
// One run of the game: the loaded content, the scene and what the scene was built from.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Storage.h"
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
        /// Cards no station offers in this run.
        std::vector<std::string> withheld;
        /// Where the settings are kept; null keeps nothing.
        std::shared_ptr<engine::Storage> storage;
        /// The language chosen at start, over the kept one; none keeps the kept one.
        std::optional<game::Language> language;
        /// Samples only for a run that plays them aloud; lengths alone keep a silent run's
        /// sounds ending on time.
        game::SoundData sounds = game::SoundData::Samples;
    };

    /// Loads the data and builds the scene; nullptr with `error` set when the data is broken.
    static std::unique_ptr<GameSession> Create(const Config& config, engine::Platform* platform,
                                               std::string& error);

    engine::Scene& scene() { return *scene_; }
    /// The seed the board in play was made from.
    std::uint64_t seed() const { return seed_; }
    const game::GameSceneRefs& refs() const { return gameScene_->refs(); }
    const game::Content& content() const { return content_; }
    /// Where this run keeps what outlives it (the settings; the save beside them); null
    /// keeps nothing.
    engine::Storage* storage() const { return storage_.get(); }

private:
    GameSession() = default;
    /// Builds the game into the scene, seeded with `seed`; `startAtOnce` skips the consent
    /// and the title (a new game asked for at the end of the last one).
    void BuildGame(std::uint64_t seed, bool startAtOnce);
    /// At the end of the frame: clears the scene and builds a new game into it.
    void PlayAgain(bool sameSeed);

    game::GameScene::Switches switches_;
    std::uint64_t seed_ = 0;
    /// The settings the first game starts with: the kept ones, and the language chosen at
    /// start.
    static void StartSettings(const Config& config, GameSession& session);
    /// The settings a game is built with, and the keeping of the player's changes to them.
    game::GameScene::Kept KeptSettings();

    game::PlayerSettings settings_;

    /// Before the scene: the settings panel keeps its changes here to the end.
    std::shared_ptr<engine::Storage> storage_;
    game::Content content_;
    // The scene goes before the templates it was cloned from.
    std::unique_ptr<game::GameScene> gameScene_;
    std::unique_ptr<engine::Scene> scene_;

public:
    ~GameSession();
};

}  // namespace app
