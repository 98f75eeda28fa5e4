// The preview that copies only what the round can reach, against the copy of every cell
// kept as its reference: on seeded random boards round after round the two previews are
// the same marks in the same order, and every cell the real round moves a card into or
// blasts lies in the reach. A scratch board given too few cells tells that its round
// strayed, and whenever it says it did not, its preview is the full one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "RandomTrain.h"
#include "game/board/BoardModel.h"
#include "game/board/RoundPreview.h"
#include "game/board/RoundPreviewReach.h"
#include "game/board/RoundPreviewScratch.h"
#include "game/record/ApparatusCard.h"
#include "game/record/CardIds.h"
#include "game/record/CarriageCard.h"
#include "game/record/ObjectCard.h"
#include "game/record/PlayerCard.h"
#include "game/record/Rules.h"

namespace game {
namespace {

using engine::Vector2;

/// Stands in for a card's view: passes the record's round action to the model.
struct Actor {
    BoardModel* model = nullptr;
    CardPtr card;
    const PlayerCard* const* player = nullptr;
    void Act() { model->ActOnRound(card, *player); }
};

/// A listener that hears every round and does nothing with it.
struct Hearer {
    void Heard() {}
};

class Board {
public:
    Board(int width, int height) : model(width, height) {}
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;
    ~Board() {
        if (player != nullptr) {
            player->carriages.clear();  // the player lists itself
        }
    }

    template <class T>
    std::shared_ptr<T> Put(const std::string& id, Vector2 cell, CardStatus status,
                           bool listened = true) {
        auto record = std::make_shared<T>();
        record->id = id;
        record->pos = cell;
        record->status = status;
        record->isHide = status == CardStatus::Back && id == ids::kAir;
        model.Place(record);
        if (listened) {
            actors.push_back(std::make_unique<Actor>(Actor{&model, record, &playerSeen}));
            record->RoundAction.SubscribeActor(actors.back().get(), &Actor::Act);
        }
        records.push_back(record);
        return record;
    }

    std::shared_ptr<ApparatusCard> Device(const std::string& id, Vector2 cell, CardStatus status,
                                          int countdown, int range) {
        auto device = Put<ApparatusCard>(id, cell, status);
        device->countdown = countdown;
        device->range = range;
        model.Reconsider(*device);
        return device;
    }

    void Hear(const CardPtr& record) {
        hearers.push_back(std::make_unique<Hearer>());
        record->RoundAction.Subscribe(hearers.back().get(), &Hearer::Heard);
    }

    void Train(const std::vector<Vector2>& cells) {
        player = Put<PlayerCard>("Player", cells.at(0), CardStatus::Front);
        playerSeen = player.get();
        player->carriages.push_back(player);
        for (std::size_t k = 1; k < cells.size(); ++k) {
            player->carriages.push_back(Put<CarriageCard>("HuCang", cells[k], CardStatus::Front));
        }
    }

    /// The real round; what it changed and reached.
    std::vector<BoardEvent> PlayRound(std::vector<BlastRecord>& blasts) {
        model.TakeEvents();
        model.RecordBlasts(&blasts);
        model.NextRound();
        model.RecordBlasts(nullptr);
        return model.TakeEvents();
    }

    BoardModel model;
    std::shared_ptr<PlayerCard> player;
    const PlayerCard* playerSeen = nullptr;
    std::vector<CardPtr> records;
    std::vector<std::unique_ptr<Actor>> actors;
    std::vector<std::unique_ptr<Hearer>> hearers;
};

/// How a random board is drawn.
struct Shape {
    int width;
    int height;
    int top;           ///< the first row that may hold a card
    int emptyPercent;  ///< of the cells from `top` on
    int devicePercent;
    int widestRange;
};

/// Loose and face-down cards (some whose back falls too, some no view listens to, some
/// heard every round), hidden air, timed devices face up and down (chains of them when
/// they lie thick) and a device of another kind, and a train of up to five members.
void Fill(Board& board, const Shape& shape, std::mt19937& random) {
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> countdown(1, 3);
    std::uniform_int_distribution<int> range(0, shape.widestRange);
    const char* const kinds[] = {ids::kBaoZhaZhuangZhi, ids::kBaoZhaZhuangZhi2, ids::kZhongLiZhaDan,
                                 ids::kSuiShi};
    for (int y = shape.top; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const Vector2 cell{static_cast<float>(x), static_cast<float>(y)};
            const int roll = percent(random);
            if (roll < shape.emptyPercent) {
                continue;
            }
            if (percent(random) < shape.devicePercent) {
                board.Device(kinds[percent(random) % 4], cell,
                             percent(random) < 70 ? CardStatus::Front : CardStatus::Back,
                             countdown(random), range(random));
            } else if (percent(random) < 8) {
                board.Put<ObjectCard>(ids::kAir, cell, CardStatus::Back);
            } else {
                auto card = board.Put<ObjectCard>(
                    ids::kSuiShi, cell, percent(random) < 45 ? CardStatus::Front : CardStatus::Back,
                    percent(random) >= 5);
                card->backGravity = percent(random) < 10;
                card->frontGravity = percent(random) >= 5;
                board.model.Reconsider(*card);
                if (percent(random) < 3) {
                    board.Hear(card);
                }
            }
        }
    }
    LayRandomTrain(board, random, shape.width, shape.top, shape.height, 6);
}

/// Everything a preview shows, one line a mark, in its order.
std::vector<std::string> Describe(const RoundPreview& preview) {
    std::vector<std::string> lines;
    for (const FallPreview& fall : preview.falls) {
        std::ostringstream line;
        line << "fall of " << fall.card.get() << " " << fall.card->id << " " << fall.from.x << ","
             << fall.from.y << " -> " << fall.to.x << "," << fall.to.y;
        lines.push_back(line.str());
    }
    for (const DevicePreview& device : preview.devices) {
        std::ostringstream line;
        line << "device " << device.device.get() << " at " << device.cell.x << "," << device.cell.y
             << " countdown " << device.countdown << (device.goesOff ? " goes off:" : "");
        for (const Vector2 cell : device.blastCells) {
            line << " " << cell.x << "," << cell.y;
        }
        lines.push_back(line.str());
    }
    return lines;
}

std::string FirstDifference(const std::vector<std::string>& cheap,
                            const std::vector<std::string>& full) {
    for (std::size_t i = 0; i < cheap.size() || i < full.size(); ++i) {
        const std::string a = i < cheap.size() ? cheap[i] : "(nothing)";
        const std::string b = i < full.size() ? full[i] : "(nothing)";
        if (a != b) {
            return "mark " + std::to_string(i) + "\n  from the reach: " + a +
                   "\n  from every cell: " + b;
        }
    }
    return "";
}

bool Holds(const BoardModel& model, const ActiveCells& cells, Vector2 cell) {
    return model.IsOnBoard(cell) && cells.IsMarked(static_cast<std::size_t>(cell.y) *
                                                       static_cast<std::size_t>(model.width()) +
                                                   static_cast<std::size_t>(cell.x));
}

/// The first cell the round moved a card into or blasted outside `reach`, as text.
std::string OutsideReach(const BoardModel& model, const ActiveCells& reach,
                         const std::vector<BoardEvent>& events,
                         const std::vector<BlastRecord>& blasts) {
    std::vector<Vector2> touched;
    for (const BoardEvent& event : events) {
        touched.push_back(event.from);
        touched.push_back(event.to);
    }
    for (const BlastRecord& blast : blasts) {
        touched.insert(touched.end(), blast.cells.begin(), blast.cells.end());
    }
    for (const Vector2 cell : touched) {
        if (!Holds(model, reach, cell)) {
            return "cell " + std::to_string(static_cast<int>(cell.x)) + "," +
                   std::to_string(static_cast<int>(cell.y)) + " is out of the reach";
        }
    }
    return "";
}

const Shape kShapes[] = {
    // Across the gravity row, as the game's board is.
    {.width = 12,
     .height = 60,
     .top = 39,
     .emptyPercent = 35,
     .devicePercent = 8,
     .widestRange = 3},
    // Crowded with devices of wide reach: blasts set off blasts in the same round.
    {.width = 9,
     .height = 70,
     .top = 44,
     .emptyPercent = 20,
     .devicePercent = 30,
     .widestRange = 6},
    // Sparse, from the surface down: columns with gaps to fall into.
    {.width = 16, .height = 80, .top = 0, .emptyPercent = 60, .devicePercent = 4, .widestRange = 2},
    // Narrow and short, so that blasts run off every edge.
    {.width = 3,
     .height = 50,
     .top = 44,
     .emptyPercent = 25,
     .devicePercent = 25,
     .widestRange = 9},
};

TEST(PreviewReach, OnSeededRandomBoardsTheReachHoldsTheRoundAndThePreviewIsTheFullOne) {
    constexpr int kSeeds = 120;
    constexpr int kRounds = 6;
    int marks = 0;
    int blasts = 0;
    for (const Shape& shape : kShapes) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
            Board board(shape.width, shape.height);
            Fill(board, shape, random);
            for (int round = 1; round <= kRounds; ++round) {
                const std::string where = std::to_string(shape.width) + "x" +
                                          std::to_string(shape.height) + ", seed " +
                                          std::to_string(seed) + ", round " + std::to_string(round);
                const auto cheap = Describe(PreviewNextRound(board.model, board.player.get()));
                const auto full =
                    Describe(PreviewNextRoundOnWholeBoard(board.model, board.player.get()));
                const std::string parted = FirstDifference(cheap, full);
                ASSERT_EQ(parted, "") << where;
                marks += static_cast<int>(full.size());

                const ActiveCells reach = RoundReach(board.model, board.player.get());
                std::vector<BlastRecord> reached;
                const std::vector<BoardEvent> events = board.PlayRound(reached);
                ASSERT_EQ(OutsideReach(board.model, reach, events, reached), "") << where;
                blasts += static_cast<int>(reached.size());
            }
        }
    }
    // The boards are meant to exercise the rules, not to stand still.
    EXPECT_GT(marks, kSeeds * 4);
    EXPECT_GT(blasts, kSeeds);
}

TEST(PreviewReach, AScratchBoardGivenTooFewCellsTellsThatItsRoundStrayed) {
    const float g = rules::kGravityRow + 5.0f;
    // A loose card over a face-down one, a charge about to go off beside them, the train
    // held in its place by a card above the player.
    const auto draw = [g](Board& board) {
        board.Put<ObjectCard>(ids::kSuiShi, {0, g}, CardStatus::Back);
        board.Put<ObjectCard>(ids::kSuiShi, {0, g + 1}, CardStatus::Front);
        board.Put<ObjectCard>(ids::kSuiShi, {3, g - 1}, CardStatus::Back);
        board.Device(ids::kBaoZhaZhuangZhi, {3, g}, CardStatus::Front, 1, 1);
        board.Put<ObjectCard>(ids::kSuiShi, {6, g}, CardStatus::Back);
        board.Train({{6, g + 1}, {7, g + 1}});
    };
    // Every cell the round reads or writes there.
    const std::vector<Vector2> needed = {{0, g}, {0, g + 1}, {3, g - 1}, {3, g},
                                         {2, g}, {4, g},     {3, g + 1}, {6, g},
                                         {7, g}, {6, g + 1}, {7, g + 1}};
    struct Case {
        const char* name;
        Vector2 leftOut;
    };
    const Case cases[] = {
        {"the cell a loose card stands on is left out", {0, g}},
        {"a cell the blast reaches is left out", {4, g}},
        {"the card the train hangs from is left out", {6, g}},
    };
    for (const Case& c : cases) {
        Board board(9, 60);
        draw(board);
        ActiveCells copied;
        copied.Reset(static_cast<std::size_t>(board.model.width() * board.model.height()));
        for (const Vector2 cell : needed) {
            copied.Mark(static_cast<std::size_t>(cell.y) * 9 + static_cast<std::size_t>(cell.x),
                        !(cell == c.leftOut));
        }
        PreviewScratchBoard scratch(board.model, board.player.get(), &copied);
        scratch.Play();
        EXPECT_FALSE(scratch.KeptToCopiedCells()) << c.name;
    }
    // With every cell needed, the same board keeps to its copy and shows the full preview.
    {
        Board board(9, 60);
        draw(board);
        ActiveCells copied;
        copied.Reset(static_cast<std::size_t>(board.model.width() * board.model.height()));
        for (const Vector2 cell : needed) {
            copied.Mark(static_cast<std::size_t>(cell.y) * 9 + static_cast<std::size_t>(cell.x),
                        true);
        }
        PreviewScratchBoard scratch(board.model, board.player.get(), &copied);
        const auto cheap = Describe(scratch.Play());
        EXPECT_TRUE(scratch.KeptToCopiedCells());
        EXPECT_EQ(cheap, Describe(PreviewNextRoundOnWholeBoard(board.model, board.player.get())));
        EXPECT_FALSE(cheap.empty());
    }
}

TEST(PreviewReach, WheneverAScratchBoardOfRandomCellsKeepsToThemItsPreviewIsTheFullOne) {
    constexpr int kSeeds = 150;
    int kept = 0;
    int strayed = 0;
    for (const Shape& shape : kShapes) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            std::mt19937 random(static_cast<std::mt19937::result_type>(seed + 1000));
            Board board(shape.width, shape.height);
            Fill(board, shape, random);
            // The reach with holes torn in it beside the acting cells: some cells the round
            // reads or writes are left out.
            ActiveCells copied = RoundReach(board.model, board.player.get());
            const ActiveCells& acting = board.model.actingCells();
            std::uniform_int_distribution<int> percent(0, 99);
            const int holes = percent(random) % 30;
            for (std::size_t cell = copied.NextFrom(0); cell != ActiveCells::kNone;
                 cell = copied.NextFrom(cell + 1)) {
                if (!acting.IsMarked(cell) && percent(random) < holes) {
                    copied.Mark(cell, false);
                }
            }
            PreviewScratchBoard scratch(board.model, board.player.get(), &copied);
            const auto torn = Describe(scratch.Play());
            if (!scratch.KeptToCopiedCells()) {
                ++strayed;
                continue;
            }
            ++kept;
            const auto full =
                Describe(PreviewNextRoundOnWholeBoard(board.model, board.player.get()));
            ASSERT_EQ(FirstDifference(torn, full), "")
                << shape.width << "x" << shape.height << ", seed " << seed << ", " << holes
                << "% of the reach left out";
        }
    }
    // Both answers must come up for the check to mean anything.
    EXPECT_GT(kept, kSeeds / 2);
    EXPECT_GT(strayed, kSeeds);
}

}  // namespace
}  // namespace game
