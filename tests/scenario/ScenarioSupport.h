#pragma once
// Runs the drilltrain program in-process with a script and reads back what it printed.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Run.h"

namespace scenario {

/// Gravel from row 94 to row 99 between walls, and a train of four carriages: the way down
/// is runs of a few rows with a step aside between them.
inline constexpr const char* kStairBoard = R"({
  "origin": [18, 92],
  "rows": ["XXXXXXXXXXXXX",
           "XFRHHP......X",
           "X###########X",
           "X###########X",
           "X###########X",
           "X###########X",
           "X###########X",
           "X###########X",
           "XXXXXXXXXXXXX"],
  "legend": {"X": "JinGangShi", "#": "SuiShi", "H": "HuCang", "R": "RanLiaoShi",
             "F": "LightFurnaceCard_1"},
  "covered": true,
  "player": {"upgrades": ["HaiShaZuan", "JinGangFaDongJi", "WenDingTanCeQi"]},
  "train": [{"at": [22, 93]}, {"at": [21, 93]}, {"at": [20, 93]}, {"at": [19, 93]}]
})";

struct RunResult {
    int exitCode = 0;
    std::string out;
    std::string err;
};

/// This test process's own scratch folder, removed when the process ends: tests that run
/// side by side (ctest -j, two checkouts at once) never read each other's half-written files
/// nor empty each other's folders.
inline const std::filesystem::path& ScratchDir() {
    struct Folder {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("drilltrain-scenarios-" + std::to_string(::getpid()));
        Folder() { std::filesystem::create_directories(path); }
        Folder(const Folder&) = delete;
        Folder& operator=(const Folder&) = delete;
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}

inline std::filesystem::path TempFile(const std::string& name, const std::string& text) {
    const auto path = ScratchDir() / name;
    std::ofstream(path) << text;
    return path;
}

inline RunResult RunGame(std::vector<std::string> args) {
    RunResult r;
    std::ostringstream out;
    std::ostringstream err;
    r.exitCode = app::Run(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

/// Runs a script headless on the real data; extra arguments go first.
inline RunResult RunScript(const std::string& name, const std::string& script,
                           std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless", "--data", DRILLTRAIN_DATA_DIR, "--script",
                                     TempFile(name + ".txt", script).string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunGame(args);
}

/// The dumps a run printed, in order (each dump is one JSON document).
inline std::vector<nlohmann::json> Dumps(const std::string& out) {
    std::vector<nlohmann::json> dumps;
    std::istringstream in(out);
    std::string text;
    std::string line;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    while (std::getline(in, line)) {
        text += line + "\n";
        // Braces inside texts (a quoted parser message, say) do not count.
        for (char c : line) {
            if (inString) {
                if (escaped) {
                    escaped = false;
                } else if (c == '\\') {
                    escaped = true;
                } else if (c == '"') {
                    inString = false;
                }
                continue;
            }
            inString = c == '"';
            depth += c == '{' ? 1 : (c == '}' ? -1 : 0);
        }
        if (depth == 0 && !text.empty()) {
            dumps.push_back(nlohmann::json::parse(text));
            text.clear();
        }
    }
    return dumps;
}

}  // namespace scenario
