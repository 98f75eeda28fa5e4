#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioSupport.h"
#include "app/Options.h"
#include "app/Script.h"

namespace {

using app::Command;
using app::ParsedScript;

ParsedScript Parse(const std::string& text) {
    std::istringstream in(text);
    return app::ParseScript(in);
}

/// What a parsed script does, one word per command, for comparing scripts read alike.
std::vector<std::string> Shape(const ParsedScript& script) {
    std::vector<std::string> shape;
    for (const Command& c : script.commands) {
        shape.push_back(std::to_string(static_cast<int>(c.kind)) + "@" + std::to_string(c.line) +
                        ":" + c.path + ":" + std::to_string(c.count) + ":" +
                        std::to_string(c.seconds));
    }
    return shape;
}

TEST(ScriptReader, EveryLineEndingAndALeadingByteOrderMarkReadTheSame) {
    const ParsedScript lf = Parse("start\nframes 3\n\nwait 0.5\ndump out.json\n");
    ASSERT_TRUE(lf.error.empty()) << lf.error;
    ASSERT_EQ(lf.commands.size(), 4u);
    EXPECT_EQ(lf.commands[3].line, 5);
    const std::string variants[] = {
        "start\r\nframes 3\r\n\r\nwait 0.5\r\ndump out.json\r\n",
        "start\rframes 3\r\rwait 0.5\rdump out.json\r",
        "start\rframes 3\n\r\nwait 0.5\rdump out.json",
        "\xEF\xBB\xBFstart\nframes 3\n\nwait 0.5\ndump out.json\n",
        "\xEF\xBB\xBFstart\r\nframes 3\r\n\r\nwait 0.5\r\ndump out.json\r\n",
    };
    for (const std::string& text : variants) {
        const ParsedScript parsed = Parse(text);
        EXPECT_TRUE(parsed.error.empty()) << parsed.error;
        EXPECT_EQ(Shape(parsed), Shape(lf)) << ::testing::PrintToString(text);
    }
}

TEST(ScriptReader, AByteOrderMarkAnywhereButTheStartIsNoCommand) {
    const ParsedScript parsed = Parse(
        "start\n\xEF\xBB\xBF"
        "frames 3\n");
    EXPECT_NE(parsed.error.find("script line 2: unknown command"), std::string::npos)
        << parsed.error;
}

TEST(ScriptReader, ADurationOrCountTheDriverCannotRunIsRefusedWithItsLine) {
    struct Case {
        std::string line;
        std::string why;
    };
    const Case cases[] = {
        {"wait 1e30", "malformed 'wait' command"},
        {"wait 3e38", "malformed 'wait' command"},
        {"wait 1e39", "malformed 'wait' command"},
        {"wait inf", "malformed 'wait' command"},
        {"wait nan", "malformed 'wait' command"},
        {"wait -0.5", "malformed 'wait' command"},
        // Past the most frames a run can be given (a float near it steps by 4 seconds).
        {"wait 35791396", "malformed 'wait' command"},
        {"press 25 15 1e30", "malformed 'press' command"},
        {"press 25 15 -1", "malformed 'press' command"},
        {"press-ui Canvas/SensingButton 1e30", "malformed 'press-ui' command"},
        {"frames -1", "malformed 'frames' command"},
        {"frames 2147483648", "malformed 'frames' command"},
        {"frames 1e3", "malformed 'frames' command"},
    };
    for (const Case& c : cases) {
        // On the second line of a CR-ended script, so the line count is checked too.
        const ParsedScript parsed = Parse("frames 1\r" + c.line + "\rframes 1\r");
        EXPECT_TRUE(parsed.commands.empty()) << c.line;
        EXPECT_EQ(parsed.error, "script line 2: " + c.why + ": " + c.line);
    }
}

TEST(ScriptReader, TheLongestRunnableDurationsAreAccepted) {
    const ParsedScript parsed =
        Parse("wait 35791392\npress 1 2 35791392\nframes 2147483647\nwait 0\n");
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    ASSERT_EQ(parsed.commands.size(), 4u);
    EXPECT_LE(app::FramesFor(parsed.commands[0].seconds), app::kMostFrames);
    EXPECT_LE(app::FramesFor(parsed.commands[1].seconds), app::kMostFrames);
    EXPECT_EQ(app::FramesFor(parsed.commands[3].seconds), 0);
}

TEST(ScriptReader, AMessageShowsABadLineOnOneShortLine) {
    const std::string junk = "\x1b[2J" + std::string(5000, 'x') + "\x07";
    const ParsedScript parsed = Parse("frames 1\n" + junk + "\n");
    EXPECT_EQ(parsed.error.rfind("script line 2: unknown command '?[2Jxxx", 0), 0u) << parsed.error;
    EXPECT_TRUE(std::none_of(parsed.error.begin(), parsed.error.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x20; }));
    EXPECT_LT(parsed.error.size(), 250u);
}

TEST(ScriptReader, TheFrameLimitHasTheSameCeilingAsAScript) {
    EXPECT_TRUE(app::ParseOptions({"--max-frames", "2147483647"}).error.empty());
    const auto tooMany = app::ParseOptions({"--max-frames", "2147483648"});
    EXPECT_NE(tooMany.error.find("--max-frames needs a whole number of frames up to 2147483647"),
              std::string::npos)
        << tooMany.error;
}

TEST(ScriptReader, AHugeWaitEndsTheRunWithExitCodeTwoBeforeAnyFrame) {
    const auto r = scenario::RunScript("huge-wait", "start\nwait 1e30\ndump\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "drilltrain: script line 2: malformed 'wait' command: wait 1e30\n");
    EXPECT_TRUE(r.out.empty());
}

TEST(ScriptReader, ACarriageReturnScriptRunsAsItsLineFeedTwin) {
    const std::string script = "start\nframes 5\ndump\n";
    std::string cr = script;
    std::replace(cr.begin(), cr.end(), '\n', '\r');
    const auto lf = scenario::RunScript("lf-twin", script, {"--seed", "4"});
    const auto crRun = scenario::RunScript("cr-twin", "\xEF\xBB\xBF" + cr, {"--seed", "4"});
    ASSERT_EQ(lf.exitCode, 0) << lf.err;
    EXPECT_EQ(crRun.exitCode, 0) << crRun.err;
    EXPECT_EQ(crRun.out, lf.out);
}

}  // namespace
