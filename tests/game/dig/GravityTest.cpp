// Gravity in rounds: below row 43 a card whose face lets it fall drops one row per round
// into an empty cell, and stops on a card or at row 43.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DigFixture.h"

namespace game::digtest {
namespace {

// Puts cards high in a column, runs rounds directly with NextRound and checks where they come to
// rest. Falling means a smaller y, one row per round and never below row 43. The record's position
// and the board's lookup by cell both change within the round and must agree, while the view on
// screen catches up only after Run. The tests cover the face that decides, the floor, a blocked
// cell and whole columns.
class GravityScene : public DigScene {
protected:
    /// A catalogue card with its view at `cell`, uncovered, with the given face.
    CardDisplay& Falling(const std::string& id, Vector2 cell,
                         CardStatus status = CardStatus::Front) {
        return Show(Record(id, cell, status, false));
    }
};

struct FaceCase {
    const char* name;
    const char* id;
    CardStatus status;
    bool falls;
};

void PrintTo(const FaceCase& c, std::ostream* os) {
    *os << c.name;
}

class GravityFaceTest : public GravityScene, public ::testing::WithParamInterface<FaceCase> {};

// Position and both cells are checked together, so a fall that moved the record but left it listed
// in its old cell would fail.
TEST_P(GravityFaceTest, TheCurrentFaceDecidesWhetherACardFalls) {
    const FaceCase& c = GetParam();
    constexpr Vector2 kFrom{10.0f, 50.0f};
    constexpr Vector2 kBelow{10.0f, 49.0f};
    CardDisplay& view = Falling(c.id, kFrom, c.status);
    board().NextRound();
    EXPECT_EQ(view.card->pos, c.falls ? kBelow : kFrom);
    EXPECT_EQ(board().GetCard(kBelow), c.falls ? view.card : nullptr);
    EXPECT_EQ(board().GetCard(kFrom), c.falls ? nullptr : view.card);
}

// The same rock falls face up and stays face down, while the sea sand falls either way. The rule
// therefore depends on the card and its current face, not on the face alone.
INSTANTIATE_TEST_SUITE_P(
    Faces, GravityFaceTest,
    ::testing::Values(FaceCase{"RockFaceUpFalls", "SuiShi", CardStatus::Front, true},
                      FaceCase{"RockFaceDownStays", "SuiShi", CardStatus::Back, false},
                      FaceCase{"SeaSandFaceDownFalls", "HaiSha", CardStatus::Back, true},
                      FaceCase{"SeaSandFaceUpFalls", "HaiSha", CardStatus::Front, true},
                      FaceCase{"DeviceFaceUpFalls", "BaoZhaZhuangZhi", CardStatus::Front, true}),
    CaseName{});

using GravityTest = GravityScene;

// From row 46 three rounds lead to 45, 44 and 43, and two more change nothing.
TEST_F(GravityTest, ACardFallsOneRowPerRoundAndStopsAtRow43) {
    CardDisplay& view = Falling("YuanTie", {10.0f, 46.0f});
    std::vector<float> rows;
    for (int round = 0; round < 5; ++round) {
        board().NextRound();
        rows.push_back(view.card->pos.y);
    }
    EXPECT_EQ(rows, (std::vector<float>{45.0f, 44.0f, 43.0f, 43.0f, 43.0f}));
    EXPECT_EQ(board().GetCard({10.0f, 43.0f}), view.card);
    // Every cell the card passed through must be empty again, or later cards would stop on
    // something no longer there.
    for (float y = 44.0f; y <= 46.0f; y += 1.0f) {
        EXPECT_EQ(board().GetCard({10.0f, y}), nullptr) << y;
    }
    // The view needs time to reach the cell its record already has.
    Run(kSettle);
    EXPECT_EQ(view.transform().localPosition().xy(), board().PosCconversion({10.0f, 43.0f}));
}

TEST_F(GravityTest, ACardAtRow43NeverFalls) {
    CardDisplay& view = Falling("YuanTie", {10.0f, 43.0f});
    board().NextRound();
    board().NextRound();
    EXPECT_EQ(view.card->pos, (Vector2{10.0f, 43.0f}));
}

TEST_F(GravityTest, ACardDoesNotFallOntoAnother) {
    CardDisplay& view = Falling("YuanTie", {10.0f, 50.0f});
    const CardPtr below = Put("SuiShi", {10.0f, 49.0f});  // face down: it does not fall
    // Several rounds, so that a card blocked once does not slip through on a later try.
    for (int round = 0; round < 3; ++round) {
        board().NextRound();
    }
    EXPECT_EQ(view.card->pos, (Vector2{10.0f, 50.0f}));
    EXPECT_EQ(board().GetCard({10.0f, 49.0f}), below);
    EXPECT_EQ(board().GetCard({10.0f, 50.0f}), view.card);
}

// Rows 50 to 52 must become 49 to 51 in a single round. If an upper card were handled first, it
// would find the one below still in place and stay behind, leaving a gap.
TEST_F(GravityTest, AColumnFallsTogetherTheLowestFirst) {
    std::vector<CardDisplay*> column;
    for (float y = 50.0f; y <= 52.0f; y += 1.0f) {
        column.push_back(&Falling("YuanTie", {10.0f, y}));
    }
    board().NextRound();
    for (std::size_t k = 0; k < column.size(); ++k) {
        const Vector2 now{10.0f, 49.0f + static_cast<float>(k)};
        EXPECT_EQ(column[k]->card->pos, now) << k;
        EXPECT_EQ(board().GetCard(now), column[k]->card) << k;
    }
    // Only the top cell is left without a successor, so it must be empty.
    EXPECT_EQ(board().GetCard({10.0f, 52.0f}), nullptr);
}

// In the first round the lower card goes from 49 to 48 and rests on the rock at 47, while the
// upper goes from 51 to 50. In the second the upper reaches 49 and rests on the lower. The last
// two rounds must change nothing.
TEST_F(GravityTest, AFallenCardCanBeLandedOnTheNextRound) {
    // The lower card lands on a face-down rock; the upper one then stops on it.
    Put("SuiShi", {10.0f, 47.0f});
    CardDisplay& lower = Falling("YuanTie", {10.0f, 49.0f});
    CardDisplay& upper = Falling("YuanTie", {10.0f, 51.0f});
    for (int round = 0; round < 4; ++round) {
        board().NextRound();
    }
    EXPECT_EQ(lower.card->pos, (Vector2{10.0f, 48.0f}));
    EXPECT_EQ(upper.card->pos, (Vector2{10.0f, 49.0f}));
}

}  // namespace
}  // namespace game::digtest
