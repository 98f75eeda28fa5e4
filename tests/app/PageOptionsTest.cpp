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
}

}  // namespace
}  // namespace app
