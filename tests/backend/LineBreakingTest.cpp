// The line breaking every backend shares, with a measure of one unit a character: no line
// starts with closing punctuation or ends with opening punctuation, lines keep to the
// width, words stay whole, and nothing of the text is lost.

#include "backend/common/LineBreaking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace backend {
namespace {

float Units(std::string_view piece) {
    return static_cast<float>(SplitCharacters(piece).size());
}

std::vector<std::string> Break(std::string_view text, float width) {
    return BreakLines(text, width, Units);
}

struct BreakCase {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

class LineBreakingTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakingTest, BreaksWhereTheRuleSays) {
    EXPECT_EQ(Break(GetParam().text, GetParam().width), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreakingTest,
    ::testing::Values(
        // Chinese breaks between any two characters.
        BreakCase{"钻探列车出发", 4, {"钻探列车", "出发"}},
        // A comma that would start the line takes the character before it along.
        BreakCase{"一二三四，五六", 4, {"一二三", "四，五六"}},
        BreakCase{"一二三四。", 4, {"一二三", "四。"}},
        // Two closing marks in a row go down together with the character before them.
        BreakCase{"一二三四！」五", 4, {"一二三", "四！」五"}},
        // An opening mark never ends a line: it goes down with what it opens.
        BreakCase{"一二三（四）", 4, {"一二三", "（四）"}},
        BreakCase{"一二三「四五」", 4, {"一二三", "「四五」"}},
        // A line with nothing to give up lets the marks hang past the width.
        BreakCase{"一，，，二", 1, {"一，，，", "二"}},
        // Words stay whole, broken at the spaces, which start no line.
        BreakCase{"dig the next card", 8, {"dig the", "next", "card"}},
        BreakCase{"dig,  the", 4, {"dig,", "the"}},
        // A word longer than the line is broken where it must.
        BreakCase{"stalagmites", 4, {"stal", "agmi", "tes"}},
        // Newlines stay; width 0 breaks only there.
        BreakCase{"一二\n三四五六七", 4, {"一二", "三四五六", "七"}},
        BreakCase{"一二三四五六，七", 0, {"一二三四五六，七"}}, BreakCase{"", 4, {""}},
        BreakCase{"a\n\nb", 4, {"a", "", "b"}}));

TEST(LineBreaking, TheConsentTextStartsNoLineWithAMark) {
    const std::string text =
        "钻探列车不收集、不保存任何个人信息，游戏进度也只留在本次运行中。"
        "继续之前，请阅读并同意我们的隐私政策。";
    for (float width = 3; width <= 40; ++width) {
        const std::vector<std::string> lines = Break(text, width);
        std::string joined;
        for (const std::string& line : lines) {
            SCOPED_TRACE(line);
            const std::vector<TextChar> chars = SplitCharacters(line);
            ASSERT_FALSE(chars.empty());
            EXPECT_FALSE(IsClosingMark(chars.front().code));
            EXPECT_FALSE(IsOpeningMark(chars.back().code));
            EXPECT_LE(Units(line), width);
            joined += line;
        }
        EXPECT_EQ(joined, text) << "width " << width;
    }
}

TEST(LineBreaking, MalformedBytesCountAsCharactersOfTheirOwn) {
    const std::string text =
        "ab\xff\xfe"
        "cd";
    EXPECT_EQ(SplitCharacters(text).size(), 6u);
    EXPECT_EQ(Break(text, 3), (std::vector<std::string>{"ab\xff",
                                                        "\xfe"
                                                        "cd"}));
    // A lead byte cut off at the end.
    EXPECT_EQ(SplitCharacters("a\xe4\xb8").size(), 3u);
}

}  // namespace
}  // namespace backend
