// The board's model as the player's owner, without a scene: the statistics' verbs, the
// train coupled and uncoupled with the events the views show, and the hover engine's
// put-off fall.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/board/BoardModel.h"
#include "game/record/CardIds.h"
#include "game/record/CarriageCard.h"
#include "game/record/ObjectCard.h"
#include "game/record/PlayerCard.h"
#include "game/record/UpgradeCard.h"

namespace game {
namespace {

using engine::Vector2;

/// Counts the record's `StatusUpdate` raises.
struct StatusCount {
    // Subscribes for exactly this object's lifetime, so the counter must be destroyed before the
    // player record it refers to. In the tests it is declared after the player, and reverse
    // destruction order takes care of that.
    explicit StatusCount(PlayerCard& player) : player_(player) {
        player_.StatusUpdate.Subscribe(this, &StatusCount::Hit);
    }
    ~StatusCount() { player_.StatusUpdate.Unsubscribe(this, &StatusCount::Hit); }
    // The subscription is tied to this object's address. A copy would never have subscribed, yet
    // its destructor would still unsubscribe.
    StatusCount(const StatusCount&) = delete;
    StatusCount& operator=(const StatusCount&) = delete;
    void Hit() { ++raised; }

    int raised = 0;

private:
    PlayerCard& player_;
};

// Only places the carriage on the board. It joins no train until the test passes it to `Couple`,
// so a test can coupled-check it or leave it standing loose.
std::shared_ptr<CarriageCard> Carriage(BoardModel& model, const std::string& id, Vector2 cell) {
    auto carriage = std::make_shared<CarriageCard>();
    carriage->id = id;
    carriage->pos = cell;
    carriage->status = CardStatus::Front;
    model.Place(carriage);
    return carriage;
}

/// A model with the player seated at `cell` and coupled as its own train's head.
std::shared_ptr<PlayerCard> Seated(BoardModel& model, Vector2 cell) {
    auto player = std::make_shared<PlayerCard>();
    player->id = "Player";
    player->pos = cell;
    player->status = CardStatus::Front;
    model.Place(player);
    // Seating must come before coupling, because `Couple` refuses every card while no player is
    // seated.
    model.SeatPlayer(player);
    model.Couple(player);
    // Drains the events raised by the setup, so that a test's first `TakeEvents` returns only what
    // the test itself caused.
    model.TakeEvents();
    return player;
}

// One row of the table: `before` is restored into the model, `verb` runs once, and the remaining
// numbers are the values expected afterwards. `raised` is the number of `StatusUpdate` raises.
struct StatisticsCase {
    const char* what;
    PlayerStatistics before;
    std::function<void(BoardModel&)> verb;
    int fuel;
    int hp;
    int fuelLimit;
    int raised;
};

TEST(PlayerModel, EachStatisticsVerbChangesTheSeatedRecordByItsRuleAndTellsItsViews) {
    // fuel, fuelLimit, consumption, hp, hpLimit, strength, detection
    const PlayerStatistics full{100, 100, 5, 100, 100, 1, 1};
    // Any fuel above zero pays the whole fee: 3 - 5 leaves -2, and health is not touched.
    const PlayerStatistics low{3, 100, 5, 100, 100, 1, 1};
    // With no fuel left the fee comes out of health instead: 100 drops to 90 and the fuel stays at
    // 0 rather than going to -5.
    const PlayerStatistics dry{0, 100, 5, 100, 100, 1, 1};
    // Below both limits, so clamping shows: 90 + 30 fuel stops at 100, 40 + 10000 health stops at
    // 100, and 40 - 50 health stops at 0.
    const PlayerStatistics hurt{90, 100, 5, 40, 100, 1, 1};
    // `PayDig` raises the update twice even when only the fuel changes, while each of the other
    // verbs raises it once.
    const std::vector<StatisticsCase> cases = {
        {"a dig's fee", full, [](BoardModel& m) { m.PayDig(); }, 95, 100, 100, 2},
        {"the last fee overdraws", low, [](BoardModel& m) { m.PayDig(); }, -2, 100, 100, 2},
        {"a dry tank's fee costs health", dry, [](BoardModel& m) { m.PayDig(); }, 0, 90, 100, 2},
        {"a refill stops at the limit", hurt, [](BoardModel& m) { m.ChangeFuel(30); }, 100, 40, 100,
         1},
        {"sensing pays fuel", full, [](BoardModel& m) { m.ChangeFuel(-5); }, 95, 100, 100, 1},
        {"health stops at its limit", hurt, [](BoardModel& m) { m.ChangeHP(10000); }, 90, 100, 100,
         1},
        {"health stops at zero", hurt, [](BoardModel& m) { m.ChangeHP(-50); }, 90, 0, 100, 1},
        {"a lower limit leaves the fuel", full, [](BoardModel& m) { m.ChangeFuelLimit(-50); }, 100,
         100, 50, 1},
    };
    for (const StatisticsCase& c : cases) {
        BoardModel model(20, 20);
        const auto player = Seated(model, {5, 5});
        model.RestoreStatistics(c.before);
        // Created after the restore, so only raises from the verb are counted.
        StatusCount count(*player);
        c.verb(model);
        EXPECT_EQ(player->fuel, c.fuel) << c.what;
        EXPECT_EQ(player->hp, c.hp) << c.what;
        EXPECT_EQ(player->fuelLimit, c.fuelLimit) << c.what;
        EXPECT_EQ(count.raised, c.raised) << c.what;
        EXPECT_EQ(model.Statistics().fuel, c.fuel) << c.what << ": read back from the model";
    }
}

TEST(PlayerModel, StatisticsRestoreWholeAndSilentlyAndNothingHappensWithNoPlayerSeated) {
    BoardModel model(20, 20);
    const auto player = Seated(model, {5, 5});
    StatusCount count(*player);
    // In field order: fuel 37 of 150, consumption 7, health 12 of 80, strength 4, detection 2. The
    // record keeps the last two as `excavationDepth` and `detectionRange`, which are checked
    // below.
    const PlayerStatistics saved{37, 150, 7, 12, 80, 4, 2};
    model.RestoreStatistics(saved);
    EXPECT_EQ(model.Statistics(), saved);
    EXPECT_EQ(player->detectionRange, 2);
    EXPECT_EQ(player->excavationDepth, 4);
    EXPECT_EQ(count.raised, 0) << "a restore tells no one";

    // With no player seated each call must be a harmless no-op: the verbs leave no event, `Couple`
    // and `TrainFalls` answer false, and the statistics read as default values.
    BoardModel empty(20, 20);
    empty.ChangeFuel(-5);
    empty.PayDig();
    EXPECT_FALSE(empty.Couple(std::make_shared<CarriageCard>()));
    EXPECT_FALSE(empty.TrainFalls());
    EXPECT_EQ(empty.Statistics(), PlayerStatistics{});
    EXPECT_FALSE(empty.HasEvents());
}

TEST(PlayerModel, CarriagesCoupleAtTheTailOnceEachAndAFuelTankRaisesTheLimit) {
    BoardModel model(20, 20);
    const auto player = Seated(model, {5, 5});
    ASSERT_EQ(player->carriages.size(), 1u);
    EXPECT_EQ(player->carriages[0], player) << "the player heads its own train";

    const auto hold = Carriage(model, ids::kHuCang, {6, 5});
    const auto tank = Carriage(model, ids::kRanLiaoShi, {7, 5});
    StatusCount count(*player);
    EXPECT_TRUE(model.Couple(hold));
    EXPECT_EQ(player->fuelLimit, 100);
    EXPECT_EQ(count.raised, 0) << "a cargo hold changes no statistic";
    EXPECT_TRUE(model.Couple(tank));
    // The tank adds 50 to the limit, 100 to 150, but brings no fuel with it.
    EXPECT_EQ(player->fuelLimit, 150);
    EXPECT_EQ(player->fuel, 100);
    EXPECT_EQ(count.raised, 1);
    EXPECT_FALSE(model.Couple(tank)) << "a member does not join twice";
    // `Seated` has already coupled the player as the head, so it counts as a member too.
    EXPECT_FALSE(model.Couple(player));
    EXPECT_EQ(player->fuelLimit, 150);

    const std::vector<std::shared_ptr<CarriageCard>> expected = {player, hold, tank};
    EXPECT_EQ(player->carriages, expected);
    const std::vector<BoardEvent> events = model.TakeEvents();
    // Two events for four calls: a refused coupling must leave no event behind.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].change, BoardChange::Coupled);
    EXPECT_EQ(events[0].card, hold);
    EXPECT_EQ(events[1].change, BoardChange::Coupled);
    EXPECT_EQ(events[1].card, tank);
    EXPECT_EQ(events[1].to, (Vector2{7, 5}));
}

TEST(PlayerModel, AnUncoupledCarriageLeavesAHoleTheMembersBehindCloseUp) {
    BoardModel model(20, 20);
    const auto player = Seated(model, {5, 5});
    const auto first = Carriage(model, ids::kHuCang, {6, 5});
    const auto tank = Carriage(model, ids::kRanLiaoShi, {7, 5});
    // The train bends here: (5,5), (6,5), (7,5), then down to (7,6) and (7,7). Closing up
    // therefore has to follow the members' own cells, not a straight row.
    const auto third = Carriage(model, ids::kHuCang, {7, 6});
    const auto fourth = Carriage(model, ids::kHuCang, {7, 7});
    for (const auto& member : {first, tank, third, fourth}) {
        model.Couple(member);
    }
    model.ChangeFuel(40);  // 140 of 150
    model.TakeEvents();

    // Each member behind the gap takes the cell of the one ahead: `third` moves from (7,6) to
    // (7,5), then `fourth` from (7,7) to (7,6). Going front to back means each cell is vacated
    // before the next member enters it.
    EXPECT_TRUE(model.Uncouple(*tank));
    EXPECT_EQ(player->fuelLimit, 100);
    EXPECT_EQ(player->fuel, 140) << "the fuel above a lowered limit stays";
    const std::vector<std::shared_ptr<CarriageCard>> expected = {player, first, third, fourth};
    EXPECT_EQ(player->carriages, expected);
    EXPECT_EQ(third->pos, (Vector2{7, 5}));
    EXPECT_EQ(fourth->pos, (Vector2{7, 6}));
    EXPECT_EQ(model.At(7, 5), third);
    EXPECT_EQ(model.At(7, 6), fourth);
    EXPECT_EQ(model.At(7, 7), nullptr) << "the tail's old cell is free";

    const std::vector<BoardEvent> events = model.TakeEvents();
    // The order is part of the contract: the uncoupling first, then one move per member from the
    // gap to the tail.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].change, BoardChange::Uncoupled);
    EXPECT_EQ(events[0].card, tank);
    EXPECT_EQ(events[1].change, BoardChange::Moved);
    EXPECT_EQ(events[1].card, third);
    EXPECT_EQ(events[2].card, fourth);
    EXPECT_EQ(events[2].from, (Vector2{7, 7}));
    EXPECT_EQ(events[2].to, (Vector2{7, 6}));

    // Neither the player nor a carriage outside the train leaves it.
    EXPECT_FALSE(model.Uncouple(*player));
    EXPECT_FALSE(model.Uncouple(*tank));
    EXPECT_EQ(player->carriages, expected);
    EXPECT_FALSE(model.HasEvents());
}

// `heldBefore` and `heldAfter` are the model's put-off flag around a single `TrainFalls` call, and
// `falls` is that call's answer.
struct HoverCase {
    const char* what;
    bool hover;
    bool heldBefore;
    bool falls;
    bool heldAfter;
};

TEST(PlayerModel, TheHoverEnginePutsEachFallOffByOneCheck) {
    const std::vector<HoverCase> cases = {
        {"no hover engine: it falls", false, false, true, false},
        {"a stale flag without the engine is cleared", false, true, true, false},
        {"the engine holds the first check", true, false, false, true},
        {"and lets the next one fall", true, true, true, false},
    };
    for (const HoverCase& c : cases) {
        BoardModel model(20, 60);
        const auto player = Seated(model, {5, 50});  // in the gravity zone, nothing above
        if (c.hover) {
            auto engine = std::make_shared<UpgradeCard>();
            engine->id = ids::kYunMuFaDongJi;
            player->upgrades.push_back(engine);
        }
        model.RestoreHoverHeld(c.heldBefore);
        // Asking is not free of effects: `TrainFalls` also updates the flag. With the engine, a
        // clear flag gives false and sets it, and a set flag gives true and clears it, so the
        // check must run exactly once per case.
        EXPECT_EQ(model.TrainFalls(), c.falls) << c.what;
        EXPECT_EQ(model.hoverHeld(), c.heldAfter) << c.what;
    }
}

TEST(PlayerModel, AHeldTrainNeitherFallsNorSpendsTheHoversPutOff) {
    BoardModel model(20, 60);
    const auto player = Seated(model, {5, 50});
    auto engine = std::make_shared<UpgradeCard>();
    engine->id = ids::kYunMuFaDongJi;
    player->upgrades.push_back(engine);
    auto rock = std::make_shared<ObjectCard>();
    rock->id = ids::kSuiShi;
    // Directly above the player at (5,50), so the rock holds the train in place.
    rock->pos = {5, 49};
    model.Place(rock);
    // Repeated because a held check must not use up the engine's put-off. If it did, the flag
    // would be set after the first pass and a later check would no longer match.
    for (int check = 0; check < 3; ++check) {
        EXPECT_FALSE(model.TrainFalls());
    }
    EXPECT_FALSE(model.hoverHeld());

    model.Remove(rock->pos);
    EXPECT_FALSE(model.TrainFalls()) << "the first check free is put off";
    EXPECT_TRUE(model.TrainFalls());
    // Sets the flag by hand, since the fall just above cleared it; otherwise the reseating below
    // would have nothing to reset.
    model.RestoreHoverHeld(true);
    model.SeatPlayer(player);
    EXPECT_FALSE(model.hoverHeld()) << "a new seat starts without a put-off";
}

TEST(PlayerModel, LettingThePlayerGoBreaksTheTrainsHoldOnItsOwnRecord) {
    // The player's `carriages` list holds a shared pointer to the player itself, a cycle that
    // would keep the record alive for good. A weak pointer watches for this without adding an
    // owner.
    std::weak_ptr<PlayerCard> kept;
    {
        BoardModel model(20, 20);
        const auto player = Seated(model, {5, 5});
        model.Couple(Carriage(model, ids::kHuCang, {6, 5}));
        kept = player;
        // Takes the player off its cell while it still heads the train, so the record's release
        // cannot depend on the board still holding it.
        model.Remove(player->pos);
    }
    EXPECT_TRUE(kept.expired()) << "the model's end lets the record go";

    BoardModel model(20, 20);
    const auto player = Seated(model, {5, 5});
    model.Couple(Carriage(model, ids::kHuCang, {6, 5}));
    model.UnseatPlayer();
    EXPECT_EQ(model.player(), nullptr);
    // The local `player` still owns the record, so its list can be inspected: unseating must empty
    // it, self-reference included.
    EXPECT_TRUE(player->carriages.empty());
}

}  // namespace
}  // namespace game
