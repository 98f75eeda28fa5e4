// The notice strip's height: one line's room while the text fits the strip's width, two
// lines' once it would wrap, so that a long line (English above all) never runs out of
// its dark strip onto the board.

#include <gtest/gtest.h>

#include <string>

#include "game/ui/NoticeLine.h"

namespace {

using game::NoticeLine;

struct StripCase {
    const char* name;
    std::string text;
    float width;
    float height;
};

class NoticeStrip : public ::testing::TestWithParam<StripCase> {};

TEST_P(NoticeStrip, HasRoomForTheLinesItsTextNeeds) {
    const StripCase& c = GetParam();
    EXPECT_FLOAT_EQ(game::NoticeStripHeight(c.text, c.width), c.height);
}

const std::string kChinese = "够不着：只能挖相邻的卡，或沿直线开到空格";
const std::string kEnglish =
    "Out of reach: dig a card next to you, or drive in a straight line to an empty cell";

INSTANTIATE_TEST_SUITE_P(
    Texts, NoticeStrip,
    ::testing::Values(
        // A phone held upright: the Chinese line fits, the English one wraps.
        StripCase{"ChineseOnAPhone", kChinese, 1032.0f, NoticeLine::kOneLineHeight},
        StripCase{"EnglishOnAPhone", kEnglish, 1032.0f, NoticeLine::kTwoLinesHeight},
        // A narrow board held sideways wraps even the Chinese line.
        StripCase{"ChineseOnANarrowBoard", kChinese, 700.0f, NoticeLine::kTwoLinesHeight},
        StripCase{"EnglishOnAWideScreen", kEnglish, 2400.0f, NoticeLine::kOneLineHeight},
        StripCase{"ShortLine", "油箱已满", 300.0f, NoticeLine::kOneLineHeight},
        StripCase{"NoRoomAtAll", "油箱已满", 10.0f, NoticeLine::kTwoLinesHeight}),
    [](const auto& each) { return std::string(each.param.name); });

}  // namespace
