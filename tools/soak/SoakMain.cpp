// drilltrain_soak: seeded random play with invariants checked after every move.
//
//   drilltrain_soak [--seeds A-B] [--events N] [--data DIR] [--board FILE] [--out DIR]
//                   [--keep-scripts]
//                   [--allow-stuck-panels KIND,...]
//
// A failing seed prints the seed, the move and a script that reproduces it with
// drilltrain --headless. --keep-scripts writes every seed's script, passing or not.

#include <charconv>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "SoakRun.h"

namespace {

// The defaults serve a run without arguments: seeds 1 to 10 with 2000 events each. An empty
// boardFile means that no board was given.
struct Options {
    std::uint64_t firstSeed = 1;
    std::uint64_t lastSeed = 10;
    long events = 2000;
    std::filesystem::path dataDir = "data";
    std::filesystem::path boardFile;
    std::filesystem::path outDir = "build/soak";
    bool keepScripts = false;
    std::vector<std::string> stuckPanelsAllowed;
};

// Accepts text only if it is a number from end to end. from_chars stops at the first character
// that does not fit, so "12x" is caught by the comparison of pointers, and a value too large for T
// by the error code. `out` may have been changed even when this returns false.
template <class T>
bool Number(std::string_view text, T& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Options not given keep the defaults in `o`. A repeated option overrides the earlier one, except
// --allow-stuck-panels, which adds to its list. After a false return `o` may be partly filled.
bool Parse(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves `i` on to the value, so the loop does not read it as an option. Whatever comes
        // next is taken, even if it starts with dashes; at the end of the arguments `out` stays as
        // it was.
        const auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--seeds") {
            // "3-7" gives seeds 3 to 7 and "5" gives 5 alone. A missing value leaves `v` empty,
            // which Number rejects below.
            const std::size_t dash = value(v) ? v.find('-') : std::string::npos;
            // The view must be made after value() has filled `v`, since assigning to the string
            // could leave it dangling.
            const std::string_view text(v);
            if (dash == std::string::npos ? !Number(text, o.firstSeed)
                                          : !Number(text.substr(0, dash), o.firstSeed) ||
                                                !Number(text.substr(dash + 1), o.lastSeed)) {
                error = "--seeds takes A-B or N, got '" + v + "'";
                return false;
            }
            if (dash == std::string::npos) {
                o.lastSeed = o.firstSeed;
            }
            if (o.lastSeed < o.firstSeed) {
                error = "--seeds: the last seed comes before the first";
                return false;
            }
        } else if (arg == "--events") {
            if (!value(v) || !Number(std::string_view(v), o.events) || o.events < 1) {
                error = "--events takes a whole number of at least 1, got '" + v + "'";
                return false;
            }
        } else if (arg == "--data") {
            if (!value(v)) {
                error = "--data takes a folder";
                return false;
            }
            o.dataDir = v;
        } else if (arg == "--board") {
            if (!value(v)) {
                error = "--board takes a board file";
                return false;
            }
            o.boardFile = v;
        } else if (arg == "--out") {
            if (!value(v)) {
                error = "--out takes a folder";
                return false;
            }
            o.outDir = v;
        } else if (arg == "--keep-scripts") {
            o.keepScripts = true;
        } else if (arg == "--allow-stuck-panels") {
            if (!value(v) || v.empty()) {
                error = "--allow-stuck-panels takes kinds of panel: backpack,upgrade,crafting";
                return false;
            }
            // With no comma left, min turns npos into the length, so the rest becomes the last
            // piece and `start` passes the end. "backpack,upgrade" is cut at 8 and 16, and 17 ends
            // the loop.
            for (std::size_t start = 0; start <= v.size();) {
                const std::size_t comma = std::min(v.find(',', start), v.size());
                o.stuckPanelsAllowed.push_back(v.substr(start, comma - start));
                start = comma + 1;
            }
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    return true;
}

/// The drilltrain arguments that replay a seed's script.
std::string ReplayArguments(const Options& o, std::uint64_t seed,
                            const std::filesystem::path& script) {
    std::string arguments =
        "--headless --seed " + std::to_string(seed) + " --data " + o.dataDir.generic_string();
    // Added only when a board was given, so that the replay loads the same one as the run.
    if (!o.boardFile.empty()) {
        arguments += " --board " + o.boardFile.generic_string();
    }
    return arguments + " --script " + script.generic_string();
}

// The script carries its own replay command, and for a failed seed the failure, as lines starting
// with "#" above the moves.
std::filesystem::path WriteScript(const Options& o, std::uint64_t seed,
                                  const soak::SoakOutcome& outcome) {
    std::filesystem::create_directories(o.outDir);
    // The name depends on the seed alone, so a later run into the same folder overwrites the
    // script of that seed.
    const std::filesystem::path file = o.outDir / ("seed-" + std::to_string(seed) + ".txt");
    // Binary mode keeps line ends as a single "\n" on Windows too.
    std::ofstream out(file, std::ios::binary);
    out << "# drilltrain " << ReplayArguments(o, seed, file) << "\n";
    if (!outcome.passed) {
        out << "# the soak failed after the last move: " << outcome.failure << "\n";
    }
    for (const std::string& line : outcome.script) {
        out << line << "\n";
    }
    out << "dump\n";
    return file;
}

}  // namespace

// Returns 0 when every seed passed, 1 when at least one failed and 2 for bad arguments. A failed
// seed does not stop the ones after it.
int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!Parse(argc, argv, o, error)) {
        std::cerr << "drilltrain_soak: " << error << "\n";
        return 2;
    }
    soak::SoakConfig config;
    config.dataDir = o.dataDir;
    config.boardFile = o.boardFile;
    config.events = o.events;
    config.invariants.stuckPanelsAllowed = o.stuckPanelsAllowed;

    int failed = 0;
    long totalEvents = 0;
    // A steady clock, so that a change of the system time during a long run cannot distort the
    // duration.
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t seed = o.firstSeed; seed <= o.lastSeed; ++seed) {
        const soak::SoakOutcome outcome = soak::RunSeed(seed, config);
        totalEvents += outcome.eventsRun;
        if (o.keepScripts || !outcome.passed) {
            // Written before the message below, which names the file in its replay command. A
            // passing seed gets here only with --keep-scripts.
            const std::filesystem::path file = WriteScript(o, seed, outcome);
            if (!outcome.passed) {
                std::cout << "seed " << seed << ", event " << outcome.eventsRun
                          << ": FAILED: " << outcome.failure << "\n  reproduce: drilltrain "
                          << ReplayArguments(o, seed, file) << "\n";
            }
        }
        if (outcome.passed) {
            std::cout << "seed " << seed << ": " << outcome.eventsRun << " events, "
                      << outcome.frames << " frames, every invariant held\n";
        } else {
            ++failed;
        }
        // Findings are printed for passed and failed seeds alike and do not affect the exit code.
        for (const std::string& finding : outcome.findings) {
            std::cout << "  finding: " << finding << "\n";
        }
    }
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Both ends of the range are run, hence the 1: seeds 3 to 7 are 7 - 3 + 1 = 5.
    std::cout << (o.lastSeed - o.firstSeed + 1) << " seeds, " << totalEvents << " events, "
              << failed << " failed, " << seconds << " s\n";
    return failed == 0 ? 0 : 1;
}
