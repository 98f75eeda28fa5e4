// The page's address read as the desktop's command line.

#include "app/PageOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace app {
namespace {

using Args = std::vector<std::string>;

struct QueryCase {
    const char* query;
    Args args;
};

class ArgsFromQueryTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(ArgsFromQueryTest, GivesTheArguments) {
    EXPECT_EQ(ArgsFromQuery(GetParam().query), GetParam().args);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, ArgsFromQueryTest,
    ::testing::Values(QueryCase{"", {}},
                      QueryCase{"seed=3&skip-story&show-all-map",
                                {"--seed", "3", "--skip-story", "--show-all-map"}},
                      // An empty value is still a value: the parser then says what is missing.
                      QueryCase{"seed=", {"--seed", ""}}, QueryCase{"&&seed=4&", {"--seed", "4"}},
                      QueryCase{"board=boards%2Fcave%20one.json",
                                {"--board", "boards/cave one.json"}},
                      QueryCase{"board=a+b", {"--board", "a b"}},
                      // Only the first '=' splits; a stray '%' stays as it is.
                      QueryCase{"board=x=y%&seed=%4", {"--board", "x=y%", "--seed", "%4"}},
                      QueryCase{"%73eed=7", {"--seed", "7"}}));

TEST(PageOptionsTest, TheParserReadsWhatTheAddressSays) {
    const ParsedOptions parsed = ParseOptions(ArgsFromQuery("seed=3&show-all-map&create-mode"));
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.seed, 3u);
    EXPECT_TRUE(parsed.options.showAllMap);
    EXPECT_TRUE(parsed.options.createMode);
    EXPECT_EQ(ParseOptions(ArgsFromQuery("seed=abc")).error,
              "--seed needs a whole number, got 'abc'");
}

TEST(PageOptionsTest, RefusesWhatOnlyTheDesktopProgramCanUse) {
    for (const char* query :
         {"headless", "offscreen", "script=walk.txt", "max-frames=9", "screenshot=a.png",
          "frames=3", "font=x.ttf", "data=/etc", "save=saves/x.json"}) {
        SCOPED_TRACE(query);
        EXPECT_NE(CheckPageQuery(std::string("seed=1&") + query), "");
    }
    EXPECT_EQ(CheckPageQuery("seed=3&skip-story&show-all-map&verbose"), "");
    // Spelled with escapes it is still the same option; as a value it is no option at all.
    EXPECT_EQ(CheckPageQuery("%68eadless"),
              "the page does not take 'headless': it is an option of the desktop program");
    EXPECT_EQ(CheckPageQuery("board=headless"), "");
    for (const char* query : {"size=800x600", "bot", "bot-shot=a.png", "bot-trace=t.txt"}) {
        SCOPED_TRACE(query);
        EXPECT_NE(CheckPageQuery(query), "");
    }
}

TEST(PageOptionsTest, HelpOnThePageListsOnlyWhatThePageTakes) {
    const std::string help = PageUsageText();
    for (const char* refused : {"--headless", "--offscreen", "--size", "--script", "--max-frames",
                                "--screenshot", "--frames", "--font", "--data", "--bot"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(help.find(refused), std::string::npos);
        EXPECT_NE(CheckPageQuery(std::string(refused).substr(2)), "");
    }
    // What it lists, the page takes.
    for (const char* taken : {"--seed N", "--show-all-map", "--create-mode", "--board FILE",
                              "--skip-story", "--verbose", "--help"}) {
        SCOPED_TRACE(taken);
        EXPECT_NE(help.find(taken), std::string::npos);
        const std::string name = std::string(taken).substr(2, std::string(taken).find(' ') - 2);
        EXPECT_EQ(CheckPageQuery(name), "");
    }
    // The bot's second line goes with it.
    EXPECT_EQ(help.find("of how far it got"), std::string::npos);
    EXPECT_EQ(help.find("usage: drilltrain"), 0u);
}

}  // namespace
}  // namespace app
