// A save survives the game being killed at any moment: what is left on the disk is the
// last save whole, which resumes.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ScenarioSupport.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using scenario::Dumps;
using scenario::RunScript;
using scenario::TempFile;

/// Steps to and fro on open ground: a round, and so a save, every few frames. Long enough
/// that even a fast build is still walking when the last kill comes (at most 4 s in).
std::string ToAndFro() {
    std::string script = "start\nwait 1\n";
    for (int i = 0; i < 8000; ++i) {
        script += "tap 21 21\nidle\ntap 20 21\nidle\n";
    }
    return script;
}

constexpr const char* kOpenGround = R"({"origin": [15, 19],
  "rows": ["###########", "#.........#", "#....P....#", "#.........#", "###########"],
  "legend": {"#": "JinGangShi"}})";

/// Starts the game binary on `script`; its process id.
pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, DRILLTRAIN_EXE, nullptr, nullptr, argv.data(), environ), 0);
    return child;
}

TEST(SaveCrash, AKillAtAnyMomentLeavesASaveThatResumes) {
    const fs::path dir = scenario::ScratchDir() / "crash";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path save = dir / "save.json";
    const std::string board = TempFile("crash-board.json", kOpenGround).string();
    const std::string script = TempFile("crash-walk.txt", ToAndFro()).string();
    const std::vector<std::string> game{
        DRILLTRAIN_EXE, "--headless", "--data",       DRILLTRAIN_DATA_DIR,
        "--seed",       "7",          "--skip-story", "--board",
        board,          "--save",     save.string(),  "--script",
        script};

    std::mt19937 random(20251226);
    int killedWithASave = 0;
    int midWrite = 0;
    constexpr int kKills = 12;
    for (int k = 0; k < kKills; ++k) {
        const pid_t child = Spawn(game);
        ASSERT_GT(child, 0);
        // The first save comes about a second in (the start, the opening's wait); the run
        // saves every few milliseconds from then on.
        const int delayMs = std::uniform_int_distribution<int>(300, 4000)(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended by itself before the kill";
        if (!fs::exists(save)) {
            continue;  // killed before its first save
        }
        ++killedWithASave;
        // A kill during a write leaves its temporary file beside the save.
        midWrite += fs::exists(dir / "save.json.tmp") ? 1 : 0;
        fs::remove(dir / "save.json.tmp");
        const auto resumed =
            RunScript("crash-resume", "continue\ndump\n",
                      {"--seed", "7", "--skip-story", "--board", board, "--save", save.string()});
        ASSERT_EQ(resumed.exitCode, 0)
            << "kill " << k << " after " << delayMs << " ms: " << resumed.err;
        const auto dumps = Dumps(resumed.out);
        ASSERT_EQ(dumps.size(), 1u);
        EXPECT_EQ(dumps[0]["phase"], "play");
        EXPECT_GT(dumps[0]["rounds"].get<long>(), 0);
        EXPECT_FALSE(fs::exists(dir / "save.json.bad")) << "kill " << k << ": a broken save";
    }
    EXPECT_GE(killedWithASave, kKills / 2) << "too few kills came after a save to show much";
    RecordProperty("killedDuringAWrite", midWrite);
    std::cout << killedWithASave << " kills after a save, " << midWrite << " during a write\n";
}

}  // namespace
