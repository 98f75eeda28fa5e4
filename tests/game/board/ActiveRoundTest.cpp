// The round over the cells that may act, against a sweep of every cell kept here as the
// reference: each board is built twice alike, one copy played each way, and the two must
// agree after every round on every record, cell, change, blast and heard round. On
// hand-made boards (columns falling together, a card moved ahead of the sweep or behind
// it, devices going off mid-sweep) and on seeded random boards whose listeners move, turn
// over and start or stop hearing cards in the middle of a round. Between rounds the marked
// cells are exactly those whose card may act.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FullSweep.h"
#include "RandomTrain.h"
#include "game/board/BoardModel.h"
#include "game/record/ApparatusCard.h"
#include "game/record/CardIds.h"
#include "game/record/CarriageCard.h"
#include "game/record/ObjectCard.h"
#include "game/record/PlayerCard.h"
#include "game/record/Rules.h"

namespace game {
namespace {

using engine::Vector2;

using testing::SweepEveryCell;

class World;

/// Stands in for a card's view: passes the record's round action to the model.
struct Actor {
    World* world = nullptr;
    CardPtr card;
    void Act();
};

/// What a listener that hears every round does when it hears one.
enum class Deed { Log, MoveCard, TurnUp, StartHearing, StopHearing };

/// One copy of a board: its records in the order they were made, their listeners, and a
/// log of the rounds heard and what was done in them.
class World {
public:
    World(int width, int height, unsigned seed) : model(width, height), random(seed) {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World() {
        if (player != nullptr) {
            player->carriages.clear();  // the player lists itself
        }
    }

    template <class T>
    std::shared_ptr<T> Put(const std::string& id, Vector2 cell, CardStatus status) {
        auto record = std::make_shared<T>();
        record->id = id;
        record->pos = cell;
        record->status = status;
        record->isHide = status == CardStatus::Back;
        model.Place(record);
        records.push_back(record);
        actors.push_back(std::make_unique<Actor>(Actor{this, record}));
        record->RoundAction.SubscribeActor(actors.back().get(), &Actor::Act);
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

    /// The player at `cells[0]`, carriages behind it at the others, in train order.
    void Train(const std::vector<Vector2>& cells) {
        player = Put<PlayerCard>("Player", cells.at(0), CardStatus::Front);
        player->carriages.push_back(player);
        for (std::size_t k = 1; k < cells.size(); ++k) {
            player->carriages.push_back(Put<CarriageCard>("HuCang", cells[k], CardStatus::Front));
        }
    }

    /// A listener on `card` that hears every round and does `deed` (on `target`, or on a
    /// record drawn at random when none is given).
    void Hear(const CardPtr& card, Deed deed, int target = -1, Vector2 to = {-1.0f, -1.0f}) {
        const int key = nextKey++;
        card->RoundAction.Subscribe(
            engine::Notification::MakeKey(card.get(), key),
            [this, raw = card.get(), deed, target, to] { Heard(*raw, deed, target, to); });
        hearers.push_back({card, key});
    }

    int IndexOf(const Card* card) const {
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i].get() == card) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    BoardModel model;
    std::shared_ptr<PlayerCard> player;
    std::vector<CardPtr> records;
    std::vector<std::unique_ptr<Actor>> actors;
    struct Hearer {
        CardPtr card;
        int key;
    };
    std::vector<Hearer> hearers;
    std::vector<std::string> log;
    std::mt19937 random;
    int nextKey = 1;

private:
    void Heard(const Card& card, Deed deed, int target, Vector2 to);
    Card& Pick(int target) {
        std::uniform_int_distribution<std::size_t> any(0, records.size() - 1);
        return *records[target >= 0 ? static_cast<std::size_t>(target) : any(random)];
    }
    void MoveCard(Card& card, Vector2 to);
};

void Actor::Act() {
    world->model.ActOnRound(card, world->player.get());
}

void World::Heard(const Card& card, Deed deed, int target, Vector2 to) {
    std::ostringstream line;
    line << "heard " << IndexOf(&card) << " at " << card.pos.x << "," << card.pos.y;
    Card& other = Pick(target);
    switch (deed) {
        case Deed::Log:
            break;
        case Deed::MoveCard:
            if (to.x < 0.0f) {
                std::uniform_int_distribution<int> column(0, model.width() - 1);
                std::uniform_int_distribution<int> row(0, model.height() - 1);
                to = {static_cast<float>(column(random)), static_cast<float>(row(random))};
            }
            if (model.IsFree(to) && !BoardModel::IsTrainMember(other, player.get()) &&
                model.At(other.pos.x, other.pos.y).get() == &other) {
                line << ", moved " << IndexOf(&other) << " to " << to.x << "," << to.y;
                MoveCard(other, to);
            }
            break;
        case Deed::TurnUp:
            line << ", turned up " << IndexOf(&other);
            other.status = CardStatus::Front;
            model.Reconsider(other);
            break;
        case Deed::StartHearing:
            line << ", now hears " << IndexOf(&other);
            Hear(records[static_cast<std::size_t>(IndexOf(&other))], Deed::Log);
            break;
        case Deed::StopHearing:
            for (std::size_t k = hearers.size(); k-- > 0;) {
                if (hearers[k].card.get() == &other) {
                    line << ", no longer hears " << IndexOf(&other);
                    other.RoundAction.Unsubscribe(
                        engine::Notification::MakeKey(&other, hearers[k].key));
                    hearers.erase(hearers.begin() + static_cast<std::ptrdiff_t>(k));
                    break;
                }
            }
            break;
    }
    log.push_back(line.str());
}

void World::MoveCard(Card& card, Vector2 to) {
    // As a listener outside the model would: out of its cell, a new position, back in.
    const CardPtr held = records[static_cast<std::size_t>(IndexOf(&card))];
    model.Remove(card.pos);
    card.pos = to;
    model.Place(held);
}

/// Everything the two ways of playing must agree on, as text, one line a fact: the
/// records, the cells, and the changes, blasts and log since the last call, which are
/// taken.
std::vector<std::string> Describe(World& world, const std::vector<BoardEvent>& events,
                                  std::vector<BlastRecord>& blasts) {
    std::vector<std::string> lines;
    std::ostringstream head;
    head << "round " << world.model.rounds();
    lines.push_back(head.str());
    for (std::size_t i = 0; i < world.records.size(); ++i) {
        const Card& card = *world.records[i];
        std::ostringstream line;
        line << "record " << i << " " << card.id << " at " << card.pos.x << "," << card.pos.y
             << (card.status == CardStatus::Front ? " up" : " down")
             << (card.isHide ? " hidden" : "") << " wear " << card.excavationCount;
        if (const auto* device = dynamic_cast<const ApparatusCard*>(&card)) {
            line << " countdown " << device->countdown;
        }
        if (const auto* player = dynamic_cast<const PlayerCard*>(&card)) {
            line << " hp " << player->hp;
        }
        lines.push_back(line.str());
    }
    const CardGrid& grid = world.model.grid();
    for (int y = 0; y < grid.height(); ++y) {
        std::ostringstream row;
        row << "row " << y << ":";
        for (int x = 0; x < grid.width(); ++x) {
            row << " " << world.IndexOf(grid.At(x, y).get());
        }
        lines.push_back(row.str());
    }
    for (const BoardEvent& event : events) {
        std::ostringstream line;
        line << "change " << static_cast<int>(event.change) << " of "
             << world.IndexOf(event.card.get()) << " " << event.from.x << "," << event.from.y
             << " -> " << event.to.x << "," << event.to.y;
        lines.push_back(line.str());
    }
    for (const BlastRecord& blast : blasts) {
        std::ostringstream line;
        line << "blast of " << world.IndexOf(blast.device.get()) << " reached";
        for (const Vector2 cell : blast.cells) {
            line << " " << cell.x << "," << cell.y;
        }
        lines.push_back(line.str());
    }
    blasts.clear();
    lines.insert(lines.end(), world.log.begin(), world.log.end());
    world.log.clear();
    return lines;
}

/// Empty when the two descriptions agree; else the first line where they part.
std::string FirstDifference(const std::vector<std::string>& acting,
                            const std::vector<std::string>& swept) {
    for (std::size_t i = 0; i < acting.size() || i < swept.size(); ++i) {
        const std::string a = i < acting.size() ? acting[i] : "(nothing)";
        const std::string s = i < swept.size() ? swept[i] : "(nothing)";
        if (a != s) {
            return "line " + std::to_string(i) + "\n  round over what may act: " + a +
                   "\n  sweep of every cell:     " + s;
        }
    }
    return "";
}

/// Empty when the marked cells are exactly those whose card may act; else the first cell
/// where they are not.
std::string MarksAgree(const BoardModel& model) {
    const CardGrid& grid = model.grid();
    std::size_t acting = 0;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            const Vector2 cell{static_cast<float>(x), static_cast<float>(y)};
            const CardPtr& card = grid.At(x, y);
            const bool mayAct = card != nullptr && BoardModel::MayAct(*card);
            acting += mayAct ? 1 : 0;
            if (model.IsActing(cell) != mayAct) {
                return "cell " + std::to_string(x) + "," + std::to_string(y) +
                       (mayAct ? " may act but is not marked" : " is marked but cannot act");
            }
        }
    }
    if (model.ActingCount() != acting) {
        return "the count of marked cells is off";
    }
    return "";
}

/// The two copies of one board.
struct Pair {
    Pair(int width, int height, unsigned seed)
        : acting(width, height, seed), swept(width, height, seed) {}
    World acting;
    World swept;
    std::vector<BlastRecord> actingBlasts;
    std::vector<BlastRecord> sweptBlasts;

    /// Plays a round each way; false (with a failure) when the copies part.
    bool PlayRound(const std::string& where) {
        acting.model.RecordBlasts(&actingBlasts);
        swept.model.RecordBlasts(&sweptBlasts);
        acting.model.NextRound();
        SweepEveryCell(swept.model);
        acting.model.RecordBlasts(nullptr);
        swept.model.RecordBlasts(nullptr);
        return Agree(where);
    }

    bool Agree(const std::string& where) {
        const std::vector<BoardEvent> events = acting.model.TakeEvents();
        for (const BoardEvent& event : events) {
            moves += event.change == BoardChange::Moved ? 1 : 0;
        }
        blasts += actingBlasts.size();
        heard += acting.log.size();
        const std::string parted =
            FirstDifference(Describe(acting, events, actingBlasts),
                            Describe(swept, swept.model.TakeEvents(), sweptBlasts));
        EXPECT_EQ(parted, "") << where;
        const std::string marks = MarksAgree(acting.model);
        EXPECT_EQ(marks, "") << where;
        return parted.empty() && marks.empty();
    }

    /// What the rounds played so far did, in the copy over what may act.
    std::size_t moves = 0;
    std::size_t blasts = 0;
    std::size_t heard = 0;
};

// --- hand-made boards ------------------------------------------------------------------

/// A board drawn from row `top`, column 0 on: "o" a loose card face up, "#" a card face
/// down, "s" sea sand face down (its back falls), "B" a face-up charge of range 1 on its
/// last round, "b" the same face down, "P" the player, "1" … "9" its carriages, "M" a
/// face-down card with a listener that moves the card at `moveFrom` to `moveTo` when it
/// hears its round.
struct DrawnBoard {
    const char* name;
    std::vector<std::string> rows;
    /// The board after one round, in the same letters ("o" for any card face up).
    std::vector<std::string> after;
    Vector2 moveFrom = {-1.0f, -1.0f};
    Vector2 moveTo = {-1.0f, -1.0f};
};

constexpr int kTop = static_cast<int>(rules::kGravityRow) + 2;

void Draw(World& world, const DrawnBoard& drawn) {
    std::vector<Vector2> train(10, Vector2{-1.0f, -1.0f});
    std::vector<Vector2> movers;
    for (std::size_t r = 0; r < drawn.rows.size(); ++r) {
        for (std::size_t c = 0; c < drawn.rows[r].size(); ++c) {
            const Vector2 cell{static_cast<float>(c),
                               static_cast<float>(kTop + static_cast<int>(r))};
            switch (const char ch = drawn.rows[r][c]) {
                case 'o':
                    world.Put<ObjectCard>(ids::kSuiShi, cell, CardStatus::Front);
                    break;
                case '#':
                case 'M':
                    world.Put<ObjectCard>(ids::kSuiShi, cell, CardStatus::Back);
                    if (ch == 'M') {
                        movers.push_back(cell);
                    }
                    break;
                case 's': {
                    const auto sand = world.Put<ObjectCard>(ids::kSuiShi, cell, CardStatus::Back);
                    sand->backGravity = true;
                    world.model.Reconsider(*sand);
                    break;
                }
                case 'B':
                case 'b':
                    world.Device(ids::kBaoZhaZhuangZhi, cell,
                                 ch == 'B' ? CardStatus::Front : CardStatus::Back, 1, 1);
                    break;
                case 'P':
                    train[0] = cell;
                    break;
                default:
                    if (ch >= '1' && ch <= '9') {
                        train[static_cast<std::size_t>(ch - '0')] = cell;
                    }
                    break;
            }
        }
    }
    std::vector<Vector2> members;
    for (const Vector2 cell : train) {
        if (cell.x >= 0.0f) {
            members.push_back(cell);
        }
    }
    if (!members.empty()) {
        world.Train(members);
    }
    const int moved = world.IndexOf(world.model.At(drawn.moveFrom.x, drawn.moveFrom.y).get());
    for (const Vector2 cell : movers) {
        world.Hear(world.model.At(cell.x, cell.y), Deed::MoveCard, moved, drawn.moveTo);
    }
}

std::vector<std::string> Picture(const World& world, std::size_t rows, std::size_t columns) {
    std::vector<std::string> picture(rows, std::string(columns, '.'));
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            const CardPtr card =
                world.model.grid().At(static_cast<int>(c), kTop + static_cast<int>(r));
            if (card == nullptr) {
                continue;
            }
            const bool up = card->status == CardStatus::Front;
            if (Is<PlayerCard>(card)) {
                picture[r][c] = 'P';
            } else if (Is<CarriageCard>(card)) {
                picture[r][c] = 'C';
            } else if (Is<ApparatusCard>(card)) {
                picture[r][c] = up ? 'B' : 'b';
            } else {
                picture[r][c] = up ? 'o' : (card->backGravity ? 's' : '#');
            }
        }
    }
    return picture;
}

TEST(ActiveRound, OnHandMadeBoardsItPlaysAsTheSweepOfEveryCell) {
    const DrawnBoard boards[] = {
        {.name = "columns of loose cards fall together, each card one row",
         .rows = {"...s", "o.os", "ooo.", ".o.s", "o.o."},
         .after = {"o.os", "ooo.", ".o.s", "o.o.", "...."}},
        {.name = "a card moved ahead of the sweep acts again where it lands",
         .rows = {"M...", ".o..", "....", "...."},
         .after = {"#...", "....", "..o.", "...."},
         .moveFrom = {1, kTop + 1},
         .moveTo = {2, kTop + 3}},
        {.name = "a card moved behind the sweep waits for the next round",
         .rows = {"....", "....", "..M.", ".o.."},
         .after = {"....", "o...", "..#.", "...."},
         .moveFrom = {1, kTop + 3},
         .moveTo = {0, kTop + 1}},
        // The first charge turns up the second beside it, ahead of the sweep: it goes off
        // in the same round. The card turned up under the first falls into its cell; the
        // one turned up above it waits, the sweep having passed its row.
        {.name = "charges go off mid-sweep, one setting off the next",
         .rows = {".#..", ".Bb.", ".#..", "...."},
         .after = {".o..", ".o..", "....", "...."}},
        {.name = "the train hanging free falls as one, a carriage ahead of the player too",
         .rows = {"....", "P1..", ".2..", "...."},
         .after = {"PC..", ".C..", "....", "...."}},
        {.name = "above a face-down card nothing moves and nothing is marked",
         .rows = {"#", "#"},
         .after = {"#", "#"}},
    };
    for (const DrawnBoard& drawn : boards) {
        Pair pair(6, kTop + 8, 1);
        Draw(pair.acting, drawn);
        Draw(pair.swept, drawn);
        ASSERT_TRUE(pair.Agree(std::string(drawn.name) + ", as built"));
        ASSERT_TRUE(pair.PlayRound(drawn.name));
        EXPECT_EQ(Picture(pair.acting, drawn.after.size(), drawn.after[0].size()), drawn.after)
            << drawn.name;
    }
}

/// Counts the round actions it is told.
struct Told {
    int count = 0;
    void Hit() { ++count; }
};

TEST(ActiveRound, ACardThatCannotActIsNotToldUntilItCanOrSomethingElseHearsIt) {
    BoardModel model(6, kTop + 4);
    const auto make = [&model](Vector2 cell, CardStatus status) {
        auto card = std::make_shared<ObjectCard>();
        card->id = ids::kSuiShi;
        card->pos = cell;
        card->status = status;
        model.Place(card);
        return card;
    };
    const auto resting = make({0, 20}, CardStatus::Front);  // above the gravity zone
    const auto buried = make({1, kTop}, CardStatus::Back);  // its back does not fall
    const auto loose = make({2, kTop}, CardStatus::Front);  // may fall
    Told restingTold, buriedTold, looseTold;
    resting->RoundAction.SubscribeActor(&restingTold, &Told::Hit);
    buried->RoundAction.SubscribeActor(&buriedTold, &Told::Hit);
    loose->RoundAction.SubscribeActor(&looseTold, &Told::Hit);
    EXPECT_EQ(model.ActingCount(), 1u);
    model.NextRound();
    EXPECT_EQ(restingTold.count, 0);
    EXPECT_EQ(buriedTold.count, 0);
    EXPECT_EQ(looseTold.count, 1);

    // Turned up outside the model's verbs, and told so.
    buried->status = CardStatus::Front;
    model.Reconsider(*buried);
    // Heard by something that is not an actor: every round, as long as it listens.
    int heard = 0;
    const auto key = engine::Notification::MakeKey(&heard, 0);
    resting->RoundAction.Subscribe(key, [&heard] { ++heard; });
    model.NextRound();
    EXPECT_EQ(buriedTold.count, 1);
    EXPECT_EQ(restingTold.count, 1);
    EXPECT_EQ(heard, 1);
    resting->RoundAction.Unsubscribe(key);
    model.NextRound();
    EXPECT_EQ(restingTold.count, 1) << "no longer heard, it is no longer told";
    EXPECT_EQ(heard, 1);

    // Off the board, a record's listeners no longer reach the board.
    model.Remove(loose->pos);
    loose->RoundAction.Subscribe(key, [&heard] { ++heard; });
    model.NextRound();
    EXPECT_EQ(looseTold.count, 3) << "told twice while on the board, then not";
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(MarksAgree(model), "");
}

// --- seeded random boards --------------------------------------------------------------

/// A random board across the gravity row, the same for the same seed: loose and
/// face-down cards (some whose back falls), hidden air, timed devices face up and down
/// and one of another kind, a train of up to four members, and listeners that hear every
/// round and, when they do, move a card anywhere, turn one up, or start or stop hearing
/// another.
void Fill(World& world, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> small(1, 3);
    const int top = static_cast<int>(rules::kGravityRow) - 4;
    const char* const kinds[] = {ids::kBaoZhaZhuangZhi, ids::kBaoZhaZhuangZhi2, ids::kZhongLiZhaDan,
                                 ids::kSuiShi};
    for (int y = top; y < world.model.height(); ++y) {
        for (int x = 0; x < world.model.width(); ++x) {
            const Vector2 cell{static_cast<float>(x), static_cast<float>(y)};
            const int roll = percent(random);
            if (roll < 35) {
                continue;
            }
            if (roll < 88) {
                const bool front = roll < 62;
                const auto card = world.Put<ObjectCard>(
                    ids::kSuiShi, cell, front ? CardStatus::Front : CardStatus::Back);
                card->backGravity = percent(random) < 10;
                card->frontGravity = percent(random) >= 5;
                world.model.Reconsider(*card);
            } else if (roll < 92) {
                world.Put<ObjectCard>(ids::kAir, cell, CardStatus::Back);
            } else {
                const bool front = roll < 98;
                world.Device(kinds[percent(random) % 4], cell,
                             front ? CardStatus::Front : CardStatus::Back, small(random),
                             small(random));
            }
        }
    }
    LayRandomTrain(world, random, world.model.width(), top, world.model.height(), 5);
    const Deed deeds[] = {Deed::Log,    Deed::MoveCard,     Deed::MoveCard,
                          Deed::TurnUp, Deed::StartHearing, Deed::StopHearing};
    const std::size_t made = world.records.size();
    for (std::size_t i = 0; i < made; ++i) {
        if (percent(random) < 6) {
            world.Hear(world.records[i], deeds[percent(random) % 6]);
        }
    }
}

TEST(ActiveRound, OnSeededRandomBoardsItPlaysAsTheSweepOfEveryCellRoundAfterRound) {
    constexpr unsigned kSeeds = 200;
    constexpr int kRounds = 8;
    std::size_t moves = 0;
    std::size_t blasts = 0;
    std::size_t heard = 0;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        Pair pair(12, 60, seed);
        Fill(pair.acting, seed);
        Fill(pair.swept, seed);
        if (!pair.Agree("seed " + std::to_string(seed) + ", as built")) {
            return;
        }
        for (int round = 1; round <= kRounds; ++round) {
            if (!pair.PlayRound("seed " + std::to_string(seed) + ", round " +
                                std::to_string(round))) {
                return;  // one board's story is enough to read
            }
        }
        moves += pair.moves;
        blasts += pair.blasts;
        heard += pair.heard;
    }
    // The boards are meant to exercise the rules, not to stand still.
    EXPECT_GT(moves, kSeeds);
    EXPECT_GT(blasts, kSeeds / 4);
    EXPECT_GT(heard, kSeeds);
}

}  // namespace
}  // namespace game
