// The preview of the next round against the round itself: on hand-made boards against the
// falls and blasts worked out by hand, and on seeded random boards round after round, every
// mark comes true, nothing falls or counts down unmarked, and the preview leaves the board
// as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "RandomTrain.h"
#include "game/board/BoardModel.h"
#include "game/board/RoundPreview.h"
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
struct Listener {
    BoardModel* model = nullptr;
    CardPtr card;
    const PlayerCard* player = nullptr;
    void Act() { model->ActOnRound(card, player); }
};

/// A board of records with a view-like listener on each, and the player's train.
class PreviewBoard {
public:
    PreviewBoard(int width, int height) : model(width, height) {}
    PreviewBoard(const PreviewBoard&) = delete;
    PreviewBoard& operator=(const PreviewBoard&) = delete;
    ~PreviewBoard() {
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
        records.push_back(record);
        if (listened) {
            Listen(record);
        }
        return record;
    }

    std::shared_ptr<ApparatusCard> Device(const std::string& id, Vector2 cell, CardStatus status,
                                          int countdown, int range) {
        auto device = Put<ApparatusCard>(id, cell, status);
        device->countdown = countdown;
        device->range = range;
        return device;
    }

    /// The player at `cells[0]`, carriages behind it at the others, in train order.
    void Train(const std::vector<Vector2>& cells) {
        player = Put<PlayerCard>("Player", cells.at(0), CardStatus::Front);
        player->carriages.push_back(player);
        for (std::size_t k = 1; k < cells.size(); ++k) {
            player->carriages.push_back(Put<CarriageCard>("HuCang", cells[k], CardStatus::Front));
        }
    }

    void Listen(const CardPtr& record) {
        listeners.push_back(std::make_unique<Listener>(Listener{&model, record, nullptr}));
        record->RoundAction.Subscribe(listeners.back().get(), &Listener::Act);
    }

    /// The real round, after the listeners have been told the player.
    std::vector<BoardEvent> PlayRound(std::vector<BlastRecord>& blasts) {
        for (const auto& listener : listeners) {
            listener->player = player.get();
        }
        model.TakeEvents();
        model.RecordBlasts(&blasts);
        model.NextRound();
        model.RecordBlasts(nullptr);
        return model.TakeEvents();
    }

    BoardModel model;
    std::shared_ptr<PlayerCard> player;
    std::vector<CardPtr> records;
    std::vector<std::unique_ptr<Listener>> listeners;
};

/// What the preview must not touch: every record's state and every cell.
struct Snapshot {
    struct Record {
        Vector2 pos;
        CardStatus status;
        bool hide;
        int wear;
        int countdown;
        bool operator==(const Record&) const = default;
    };
    std::vector<Record> records;
    std::vector<const Card*> cells;
    int hp = 0;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const PreviewBoard& board) {
    Snapshot snapshot;
    for (const CardPtr& record : board.records) {
        const auto device = As<ApparatusCard>(record);
        snapshot.records.push_back({record->pos, record->status, record->isHide,
                                    record->excavationCount, device ? device->countdown : 0});
    }
    const CardGrid& grid = board.model.grid();
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            snapshot.cells.push_back(grid.At(x, y).get());
        }
    }
    snapshot.hp = board.player ? board.player->hp : 0;
    return snapshot;
}

struct Move {
    Vector2 from;
    Vector2 to;
    bool operator==(const Move&) const = default;
};

std::map<const Card*, Move> FallsOf(const RoundPreview& preview) {
    std::map<const Card*, Move> falls;
    for (const FallPreview& fall : preview.falls) {
        EXPECT_TRUE(falls.emplace(fall.card.get(), Move{fall.from, fall.to}).second)
            << "one mark per card";
    }
    return falls;
}

std::map<const Card*, Move> MovesOf(const std::vector<BoardEvent>& events) {
    std::map<const Card*, Move> moves;
    for (const BoardEvent& event : events) {
        if (event.change == BoardChange::Moved) {
            auto [found, added] = moves.emplace(event.card.get(), Move{event.from, event.to});
            found->second.to = event.to;
        }
    }
    return moves;
}

std::string Describe(const std::map<const Card*, Move>& moves) {
    std::string text;
    for (const auto& [card, move] : moves) {
        text += card->id + " (" + std::to_string(static_cast<int>(move.from.x)) + "," +
                std::to_string(static_cast<int>(move.from.y)) + ")->(" +
                std::to_string(static_cast<int>(move.to.x)) + "," +
                std::to_string(static_cast<int>(move.to.y)) + ") ";
    }
    return text;
}

std::vector<Vector2> Distinct(const std::vector<Vector2>& cells) {
    std::vector<Vector2> distinct;
    for (const Vector2 cell : cells) {
        if (std::find(distinct.begin(), distinct.end(), cell) == distinct.end()) {
            distinct.push_back(cell);
        }
    }
    return distinct;
}

/// Previews the next round, plays it, and holds the two together; returns the preview.
RoundPreview PreviewThenPlay(PreviewBoard& board, const std::string& where) {
    const Snapshot before = Take(board);
    const RoundPreview preview = PreviewNextRound(board.model, board.player.get());
    EXPECT_TRUE(Take(board) == before) << where << ": the preview changed the board";

    std::vector<std::pair<std::shared_ptr<ApparatusCard>, int>> countdowns;
    for (const CardPtr& record : board.records) {
        if (auto device = As<ApparatusCard>(record)) {
            countdowns.emplace_back(device, device->countdown);
        }
    }
    std::vector<BlastRecord> blasts;
    const std::vector<BoardEvent> events = board.PlayRound(blasts);

    const auto marked = FallsOf(preview);
    const auto moved = MovesOf(events);
    EXPECT_EQ(marked, moved) << where << "\n  marked: " << Describe(marked)
                             << "\n  moved:  " << Describe(moved);

    std::map<const Card*, const DevicePreview*> shown;
    for (const DevicePreview& device : preview.devices) {
        shown[device.device.get()] = &device;
    }
    for (const auto& [device, countdown] : countdowns) {
        const Card* card = device.get();
        const bool blasted = std::any_of(events.begin(), events.end(), [&](const BoardEvent& e) {
            return e.change == BoardChange::Blasted && e.card.get() == card;
        });
        const bool counted = blasted || device->countdown != countdown;
        const auto found = shown.find(card);
        EXPECT_EQ(found != shown.end(), counted)
            << where << ": device at (" << device->pos.x << "," << device->pos.y << ")";
        if (!counted || found == shown.end()) {
            continue;
        }
        const DevicePreview& mark = *found->second;
        EXPECT_EQ(mark.countdown, countdown) << where;
        EXPECT_EQ(mark.goesOff, blasted) << where;
        std::vector<Vector2> reached;
        for (const BlastRecord& blast : blasts) {
            if (blast.device.get() == card) {
                reached = Distinct(blast.cells);
            }
        }
        EXPECT_EQ(mark.blastCells, reached) << where;
        if (!blasted) {
            EXPECT_EQ(device->countdown, countdown - 1) << where;
        }
    }
    return preview;
}

// --- hand-made boards ------------------------------------------------------------------

/// A board drawn in text from row `top`, column 0 on: "o" a loose card (face up), "#" a
/// face-down card (no gravity on its back), "P" the player, "1" … "9" its carriages in
/// train order, "B" a face-up blast charge of range 1 (its countdown given), "b" the same
/// face down, "Z" a face-up gravity bomb of range 5.
struct DrawnBoard {
    const char* name;
    int top = 0;
    std::vector<std::string> rows;
    std::vector<Move> falls = {};  ///< in the round's order
    int countdown = 0;
    bool counts = false;  ///< the device counts down
    bool goesOff = false;
    std::vector<Vector2> blastCells = {};
};

void Draw(PreviewBoard& board, const DrawnBoard& drawn) {
    std::map<char, Vector2> train;
    for (std::size_t r = 0; r < drawn.rows.size(); ++r) {
        for (std::size_t c = 0; c < drawn.rows[r].size(); ++c) {
            const char ch = drawn.rows[r][c];
            const Vector2 cell{static_cast<float>(c),
                               static_cast<float>(drawn.top + static_cast<int>(r))};
            if (ch == 'o') {
                board.Put<ObjectCard>(ids::kSuiShi, cell, CardStatus::Front);
            } else if (ch == '#') {
                board.Put<ObjectCard>(ids::kSuiShi, cell, CardStatus::Back);
            } else if (ch == 'B' || ch == 'b') {
                board.Device(ids::kBaoZhaZhuangZhi, cell,
                             ch == 'B' ? CardStatus::Front : CardStatus::Back, drawn.countdown, 1);
            } else if (ch == 'Z') {
                board.Device(ids::kZhongLiZhaDan, cell, CardStatus::Front, drawn.countdown, 5);
            } else if (ch == 'P' || (ch >= '1' && ch <= '9')) {
                train[ch == 'P' ? '0' : ch] = cell;
            }
        }
    }
    std::vector<Vector2> cells;
    for (const auto& [order, cell] : train) {
        cells.push_back(cell);
    }
    if (!cells.empty()) {
        board.Train(cells);
    }
}

TEST(RoundPreview, OnHandMadeBoardsTheMarksAreTheFallsAndBlastsWorkedOutByHand) {
    const int g = static_cast<int>(rules::kGravityRow) + 5;  // a row of the gravity zone
    const float y = static_cast<float>(g);
    const DrawnBoard boards[] = {
        {.name = "a loose card under an empty cell falls one row",
         .top = g,
         .rows = {".", "o"},
         .falls = {{{0, y + 1}, {0, y}}}},
        {.name = "a column of loose cards falls together, nearest the surface first",
         .top = g,
         .rows = {".", "o", "o", "o"},
         .falls = {{{0, y + 1}, {0, y}}, {{0, y + 2}, {0, y + 1}}, {{0, y + 3}, {0, y + 2}}}},
        {.name = "a loose card under a face-down card stays", .top = g, .rows = {"#", "o"}},
        {.name = "a face-down card never falls", .top = g, .rows = {".", "#"}},
        {.name = "above the gravity zone nothing falls", .top = 20, .rows = {".", "o"}},
        {.name = "the train hanging free falls as one",
         .top = g,
         .rows = {"...", "P1.", ".2."},
         .falls = {{{0, y + 1}, {0, y}}, {{1, y + 1}, {1, y}}, {{1, y + 2}, {1, y + 1}}}},
        {.name = "one card above a carriage holds the whole train",
         .top = g,
         .rows = {"..#", "P12"}},
        // A face-down card above holds each charge in its cell.
        {.name = "a charge with rounds to go counts down and nothing blasts",
         .top = g,
         .rows = {".#.", ".B.", "..."},
         .countdown = 3,
         .counts = true},
        {.name = "a face-down charge does not count",
         .top = g,
         .rows = {"...", ".b.", "..."},
         .countdown = 1},
        // The blast turns the face-down cards around it up; the sweep reaches the one below
        // after the charge has left its cell, and it falls into it in the same round.
        {.name = "a charge on its last round: its diamond, and the card it turns up falls",
         .top = g,
         .rows = {".#.", ".B.", ".#."},
         .falls = {{{1, y + 2}, {1, y + 1}}},
         .countdown = 1,
         .counts = true,
         .goesOff = true,
         .blastCells = {{0, y + 1}, {1, y}, {1, y + 2}, {2, y + 1}}},
        {.name = "a loose charge falls first, then blasts from the cell it fell into",
         .top = g,
         .rows = {"...", ".B.", "..."},
         .falls = {{{1, y + 1}, {1, y}}},
         .countdown = 1,
         .counts = true,
         .goesOff = true,
         .blastCells = {{0, y}, {1, y - 1}, {1, y + 1}, {2, y}}},
        // Off the left edge the blast finds column 0 again, its own cell: each cell once.
        {.name = "a charge at the edge reaches the cells on the board, each once",
         .top = g,
         .rows = {"#..", "B..", "#.."},
         .falls = {{{0, y + 2}, {0, y + 1}}},
         .countdown = 1,
         .counts = true,
         .goesOff = true,
         .blastCells = {{0, y + 1}, {0, y}, {0, y + 2}, {1, y + 1}}},
        {.name = "a gravity bomb reaches the five cells of its column towards the surface",
         .top = g,
         .rows = {".", ".", ".", ".", "#", "Z"},
         .countdown = 1,
         .counts = true,
         .goesOff = true,
         .blastCells = {{0, y + 4}, {0, y + 3}, {0, y + 2}, {0, y + 1}, {0, y}}},
    };
    for (const DrawnBoard& drawn : boards) {
        PreviewBoard board(6, 80);
        Draw(board, drawn);
        const RoundPreview preview = PreviewThenPlay(board, drawn.name);
        std::vector<Move> falls;
        for (const FallPreview& fall : preview.falls) {
            falls.push_back({fall.from, fall.to});
        }
        EXPECT_EQ(falls, drawn.falls) << drawn.name;
        ASSERT_EQ(preview.devices.size(), drawn.counts ? 1u : 0u) << drawn.name;
        if (drawn.counts) {
            EXPECT_EQ(preview.devices[0].countdown, drawn.countdown) << drawn.name;
            EXPECT_EQ(preview.devices[0].goesOff, drawn.goesOff) << drawn.name;
            EXPECT_EQ(preview.devices[0].blastCells, drawn.blastCells) << drawn.name;
        }
    }
}

// --- seeded random boards --------------------------------------------------------------

/// A random board across the gravity row: loose and face-down cards (some whose back
/// falls too, some no view listens to), hidden air, timed devices face up and down and a
/// device of another kind, and a train of up to four members.
void Fill(PreviewBoard& board, std::mt19937& random) {
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> small(1, 3);
    const int top = static_cast<int>(rules::kGravityRow) - 4;
    const char* const kinds[] = {ids::kBaoZhaZhuangZhi, ids::kBaoZhaZhuangZhi2, ids::kZhongLiZhaDan,
                                 ids::kSuiShi};
    for (int y = top; y < board.model.height(); ++y) {
        for (int x = 0; x < board.model.width(); ++x) {
            const Vector2 cell{static_cast<float>(x), static_cast<float>(y)};
            const int roll = percent(random);
            if (roll < 35) {
                continue;
            }
            if (roll < 88) {
                const bool front = roll < 62;
                auto card = board.Put<ObjectCard>(ids::kSuiShi, cell,
                                                  front ? CardStatus::Front : CardStatus::Back,
                                                  percent(random) >= 4);
                card->backGravity = percent(random) < 10;
                card->frontGravity = percent(random) >= 5;
            } else if (roll < 92) {
                board.Put<ObjectCard>(ids::kAir, cell, CardStatus::Back);
            } else {
                const bool front = roll < 98;
                board.Device(kinds[percent(random) % 4], cell,
                             front ? CardStatus::Front : CardStatus::Back, small(random),
                             small(random));
            }
        }
    }
    LayRandomTrain(board, random, board.model.width(), top, board.model.height(), 5);
}

TEST(RoundPreview, OnSeededRandomBoardsEveryMarkComesTrueRoundAfterRound) {
    constexpr int kSeeds = 200;
    constexpr int kRounds = 6;
    int falls = 0;
    int blasts = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
        PreviewBoard board(12, 60);
        Fill(board, random);
        for (int round = 1; round <= kRounds; ++round) {
            const std::string where =
                "seed " + std::to_string(seed) + ", round " + std::to_string(round);
            const RoundPreview preview = PreviewThenPlay(board, where);
            falls += static_cast<int>(preview.falls.size());
            for (const DevicePreview& device : preview.devices) {
                blasts += device.goesOff ? 1 : 0;
            }
            if (::testing::Test::HasFailure()) {
                return;  // one board's story is enough to read
            }
        }
    }
    // The boards are meant to exercise the rules, not to stand still.
    EXPECT_GT(falls, kSeeds);
    EXPECT_GT(blasts, kSeeds / 4);
}

}  // namespace
}  // namespace game
