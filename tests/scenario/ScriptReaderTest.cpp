/*
 * Checks how script text becomes commands, and how commands are written back as text. Most tests
 * feed a string to the parser in memory and look at the two things it returns, the commands with
 * their line numbers and an error text that is empty on success. The round trip runs from a
 * command through bot::ScriptLine and back through the parser. The last two tests start the whole
 * program on a script file, to see the exit code and output that a bad or unusual script leads to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "ScenarioSupport.h"
#include "app/Options.h"
#include "app/Script.h"

namespace {

using app::ParsedScript;
using app::ScriptCommand;

// A string stream hands the bytes over unchanged, so the CR and byte order mark in the literals
// below reach the parser as written.
ParsedScript Parse(const std::string& text) {
    std::istringstream in(text);
    return app::ParseScript(in);
}

/// What a parsed script does, one word per command, for comparing scripts read alike.
std::vector<std::string> Shape(const ParsedScript& script) {
    std::vector<std::string> shape;
    for (const ScriptCommand& c : script.commands) {
        // The variant index tells the kinds of command apart and the line number makes skipped
        // lines count: "frames 3" on the second line ends in "@2:frames 3".
        shape.push_back(std::to_string(c.command.index()) + "@" + std::to_string(c.line) + ":" +
                        bot::ScriptLine(c.command));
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
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the f of "frames" is one.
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
    // 3e38 still fits a float while 1e39 overflows it, and 2147483648 is one more than a 32-bit
    // signed int holds.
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
        // The good first line is dropped too: a script with an error yields no commands at all.
        EXPECT_TRUE(parsed.commands.empty()) << c.line;
        // Compared whole, so the quoted line must come without the CR that ended it.
        EXPECT_EQ(parsed.error, "script line 2: " + c.why + ": " + c.line);
    }
}

TEST(ScriptReader, TheLongestRunnableDurationsAreAccepted) {
    // 35791392 is the float just below the 35791396 refused above, so the two tests pin the limit
    // from both sides.
    const ParsedScript parsed =
        Parse("wait 35791392\npress 1 2 35791392\nframes 2147483647\nwait 0\n");
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    ASSERT_EQ(parsed.commands.size(), 4u);
    EXPECT_LE(app::FramesFor(std::get<bot::Wait>(parsed.commands[0].command).seconds),
              app::kMostFrames);
    // A press is read as a TapCell with a duration; std::get throws, and so fails the test, if the
    // command is of another kind.
    EXPECT_LE(app::FramesFor(std::get<bot::TapCell>(parsed.commands[1].command).seconds),
              app::kMostFrames);
    EXPECT_EQ(app::FramesFor(std::get<bot::Wait>(parsed.commands[3].command).seconds), 0);
}

TEST(ScriptReader, AMessageShowsABadLineOnOneShortLine) {
    // Escape and bell are control characters, and the x's make the line far longer than a message
    // may be.
    const std::string junk = "\x1b[2J" + std::string(5000, 'x') + "\x07";
    const ParsedScript parsed = Parse("frames 1\n" + junk + "\n");
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix; the escape character shows as '?'.
    EXPECT_EQ(parsed.error.rfind("script line 2: unknown command '?[2Jxxx", 0), 0u) << parsed.error;
    // Without the cast, a byte from 0x80 up would be negative where char is signed and pass for a
    // control character.
    EXPECT_TRUE(std::none_of(parsed.error.begin(), parsed.error.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x20; }));
    EXPECT_LT(parsed.error.size(), 250u);
}

TEST(ScriptReader, EveryCommandReadsBackFromTheLineItIsWrittenAs) {
    struct Case {
        bot::Command command;
        std::string line;
    };
    const std::string card = "Canvas/Panels/BackpackPanel[1]/Viewport/Content/UICardSlot[0]/UICard";
    // A TapCell or TapUi of zero seconds is written as a tap, a longer one as a press. Numbers
    // need enough digits to give the same float again: 0.35 is enough for one, 3.14159274 is used
    // for another.
    const Case cases[] = {
        {bot::StartGame{}, "start"},
        {bot::ContinueGame{}, "continue"},
        {bot::RunFrames{2147483647}, "frames 2147483647"},
        {bot::Wait{0.35f}, "wait 0.35"},
        {bot::Wait{35791392.0f}, "wait 35791392"},
        {bot::Idle{}, "idle"},
        {bot::TapCell{25, 15, 0}, "tap 25 15"},
        {bot::TapCell{-1.5f, 99.25f, 0.1f}, "press -1.5 99.25 0.1"},
        {bot::TapUi{"Canvas/SensingButton", 0}, "tap-ui Canvas/SensingButton"},
        {bot::TapUi{card, 0.4f}, "press-ui " + card + " 0.4"},
        {bot::DragTo(card, {3, 4}), "drag-ui " + card + " cell 3 4"},
        {bot::DragToUi{card, "Canvas/Panels/UpgradePanel"},
         "drag-ui " + card + " ui Canvas/Panels/UpgradePanel"},
        {bot::DragToPoint{card, 1e-7f, 3.14159274f}, "drag-ui " + card + " at 1e-07 3.14159274"},
        {bot::Dump{}, "dump"},
        {bot::Dump{"out.json"}, "dump out.json"},
        {bot::Screenshot{"deep.png"}, "screenshot deep.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bot::ScriptLine(c.command), c.line);
        const ParsedScript parsed = Parse("# first\n" + bot::ScriptLine(c.command) + "\n");
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        ASSERT_EQ(parsed.commands.size(), 1u) << c.line;
        EXPECT_EQ(parsed.commands[0].line, 2);
        // Variant equality needs the same kind and equal fields, floats compared exactly.
        EXPECT_TRUE(parsed.commands[0].command == c.command) << c.line;
    }
}

TEST(ScriptReader, TheFrameLimitHasTheSameCeilingAsAScript) {
    EXPECT_TRUE(app::ParseOptions({"--max-frames", "2147483647"}).error.empty());
    const auto tooMany = app::ParseOptions({"--max-frames", "2147483648"});
    EXPECT_NE(tooMany.error.find("--max-frames needs a whole number of frames up to 2147483647"),
              std::string::npos)
        << tooMany.error;
}

TEST(ScriptReader, AHugeWaitEndsTheRunWithExitCodeTwoBeforeAnyFrame) {
    // The dump would print something if it ran, so the empty output below shows that the error
    // stopped the run first.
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
    // The same seed keeps the two runs comparable, and the separate names keep their script files
    // apart.
    const auto crRun = scenario::RunScript("cr-twin", "\xEF\xBB\xBF" + cr, {"--seed", "4"});
    ASSERT_EQ(lf.exitCode, 0) << lf.err;
    EXPECT_EQ(crRun.exitCode, 0) << crRun.err;
    EXPECT_EQ(crRun.out, lf.out);
}

}  // namespace
