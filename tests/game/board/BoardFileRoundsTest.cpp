// Hand-made boards in the gravity zone (columns falling together, charges going off and
// turning up the cards around them) and the shipped ones, each started twice alike: one
// game plays its rounds as the board does, the other sweeps every cell, views and all;
// after every round the two boards must be the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FullSweep.h"
#include "engine/core/Scene.h"
#include "game/GameManager.h"
#include "game/card/CardManager.h"
#include "game/content/BoardFile.h"
#include "game/content/Content.h"
#include "game/record/ApparatusCard.h"
#include "game/scene/GameScene.h"

namespace game::testing {
namespace {

constexpr float kRoundsFrame = 1.0f / 60.0f;

class StartedBoard {
public:
    explicit StartedBoard(const std::filesystem::path& file) {
        auto loaded = LoadContent(DRILLTRAIN_DATA_DIR);
        EXPECT_TRUE(static_cast<bool>(loaded)) << loaded.error();
        Content content = std::move(loaded).value();
        BoardRules rules;
        rules.catalogue = &content.cards.cardCollection;
        rules.player = content.cards.player.get();
        rules.mapSize = content.settings.mapSize;
        rules.upgradeSlots = content.settings.upgradeSlots;
        auto board = LoadBoard(file, rules);
        EXPECT_TRUE(static_cast<bool>(board)) << file;
        content.board = std::make_shared<const BoardLayout>(std::move(board).value());
        scene_ = std::make_unique<engine::Scene>(7);
        GameScene::Switches switches;
        switches.skipStory = true;
        built_ = GameScene::Build(*scene_, content, switches);
        scene_->Step(kRoundsFrame);
        if (engine::GameObject* consent = scene_->Find("Canvas/PrivacyAgreement")) {
            consent->SetActive(false);
        }
        built_->refs().gameManager->StartButtonDown();
        for (int frame = 0; frame < 600 && !this->board().playerDisplay; ++frame) {
            scene_->Step(kRoundsFrame);
        }
    }
    ~StartedBoard() {
        scene_.reset();
        built_.reset();
    }
    StartedBoard(const StartedBoard&) = delete;
    StartedBoard& operator=(const StartedBoard&) = delete;

    CardManager& board() const { return *built_->refs().cardManager.Get(); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            scene_->Step(kRoundsFrame);
        }
    }

private:
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<GameScene> built_;
};

/// The round a sweep of every cell plays, with what the board does after it.
void SweptRound(CardManager& board) {
    SweepEveryCell(board.model());
    board.ShowChanges();
    board.SetCardVisable();
}

/// Every cell of the board and the player's statistics, one line a row.
std::vector<std::string> Describe(const CardManager& board) {
    std::vector<std::string> lines;
    const CardGrid& grid = board.cardGrid();
    for (int y = 0; y < grid.height(); ++y) {
        std::ostringstream row;
        row << y << ":";
        for (int x = 0; x < grid.width(); ++x) {
            const CardPtr& card = grid.At(x, y);
            if (card == nullptr) {
                row << " .";
                continue;
            }
            row << " " << card->id << (card->status == CardStatus::Front ? "+" : "-")
                << (card->isHide ? "h" : "") << card->excavationCount;
            if (const auto device = As<ApparatusCard>(card)) {
                row << "c" << device->countdown;
            }
        }
        lines.push_back(row.str());
    }
    std::ostringstream player;
    player << "rounds " << board.model().rounds() << " hp " << board.player()->hp << " fuel "
           << board.player()->fuel << " at " << board.player()->pos.x << ","
           << board.player()->pos.y;
    lines.push_back(player.str());
    return lines;
}

/// Empty when the two agree; else the first line where they part.
std::string FirstDifference(const std::vector<std::string>& acting,
                            const std::vector<std::string>& swept) {
    for (std::size_t i = 0; i < acting.size() || i < swept.size(); ++i) {
        const std::string a = i < acting.size() ? acting[i] : "(nothing)";
        const std::string s = i < swept.size() ? swept[i] : "(nothing)";
        if (a != s) {
            return "\n  round over what may act: " + a + "\n  sweep of every cell:     " + s;
        }
    }
    return "";
}

std::vector<std::filesystem::path> Boards() {
    std::vector<std::filesystem::path> files;
    for (const auto* dir :
         {DRILLTRAIN_TEST_DIR "/game/board/boards", DRILLTRAIN_DATA_DIR "/boards"}) {
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
    }
    return files;
}

constexpr int kRounds = 8;

/// The board after each of its first rounds, played one way or the other. One game at a
/// time: the board's single instance is the one the views pass their rounds to.
std::vector<std::vector<std::string>> Play(const std::filesystem::path& file, bool sweep) {
    StartedBoard game(file);
    EXPECT_TRUE(game.board().playerDisplay) << file;
    std::vector<std::vector<std::string>> boards{Describe(game.board())};
    for (int round = 1; round <= kRounds && game.board().playerDisplay; ++round) {
        if (sweep) {
            SweptRound(game.board());
        } else {
            game.board().NextRound();
        }
        game.Step(30);
        boards.push_back(Describe(game.board()));
    }
    return boards;
}

TEST(BoardFileRounds, EveryBoardPlaysItsRoundsAsTheSweepOfEveryCell) {
    for (const std::filesystem::path& file : Boards()) {
        const auto acting = Play(file, false);
        const auto swept = Play(file, true);
        ASSERT_EQ(acting.size(), swept.size()) << file.filename();
        int changedRounds = 0;
        for (std::size_t round = 0; round < acting.size(); ++round) {
            ASSERT_EQ(FirstDifference(acting[round], swept[round]), "")
                << file.filename() << ", round " << round;
            // Not counting the line of the rounds, which changes every time.
            if (round > 0 && !std::equal(acting[round].begin(), acting[round].end() - 1,
                                         acting[round - 1].begin())) {
                ++changedRounds;
            }
        }
        if (file.parent_path().filename() == "boards" &&
            file.parent_path().parent_path().filename() == "board") {
            EXPECT_GT(changedRounds, 1) << file.filename() << ": the board is meant to move";
        }
    }
}

}  // namespace
}  // namespace game::testing
