// The board's model on its own, without a scene: the changes its verbs list for
// the views, the train falling as one, a blast's reach, what a dig yields, and what a
// copy keeps of the story's flags and the random stream.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/board/BoardModel.h"
#include "game/record/ApparatusCard.h"
#include "game/record/CardIds.h"
#include "game/record/CarriageCard.h"
#include "game/record/ObjectCard.h"
#include "game/record/PlayerCard.h"
#include "game/record/UpgradeCard.h"

namespace game {
namespace {

using engine::Vector2;

// The cell must be in the record before Place, which is given nothing else to find it by. Other
// fields keep their defaults, and the tests below count on such a card being hidden until
// something uncovers it.
template <class T>
std::shared_ptr<T> At(BoardModel& model, const std::string& id, Vector2 cell) {
    auto record = std::make_shared<T>();
    record->id = id;
    record->pos = cell;
    model.Place(record);
    return record;
}

/// The player at `cell` with carriages at `cells`, all in the grid, in train order. The
/// train's list begins with the player's own record: the list is emptied when the test
/// ends, or the player would keep itself alive.
class TrainHolder {
public:
    ~TrainHolder() {
        for (const auto& player : players_) {
            player->carriages.clear();
        }
    }
    std::shared_ptr<PlayerCard> operator()(BoardModel& model, Vector2 cell,
                                           const std::vector<Vector2>& cells) {
        auto player = At<PlayerCard>(model, "Player", cell);
        player->status = CardStatus::Front;
        // The player is its own first carriage, so index 0 is the player and the cars behind it
        // start at 1.
        player->carriages.push_back(player);
        for (const Vector2 at : cells) {
            auto carriage = At<CarriageCard>(model, "HuCang", at);
            carriage->status = CardStatus::Front;
            player->carriages.push_back(carriage);
        }
        players_.push_back(player);
        return player;
    }

private:
    // Holds each player until the destructor has emptied its list, even if the test has already
    // let go of its own pointer.
    std::vector<std::shared_ptr<PlayerCard>> players_;
};

TEST(BoardModel, AMemberNeverFallsAloneAndTheTrainFallsAsOneOnThePlayersTurn) {
    BoardModel model(40, 80);
    TrainHolder train;
    // Carriage 2 at (21, 51) falls towards (21, 50), where carriage 1 stands, so a member of the
    // same train must not count as support. If it did, this train could never move.
    const auto player = train(model, {20, 50}, {{21, 50}, {21, 51}, {22, 51}});
    // Empties the list, so that the check after the loop speaks only of the carriages' turns.
    model.TakeEvents();
    for (std::size_t k = 1; k < player->carriages.size(); ++k) {
        model.ActOnRound(player->carriages[k], player.get());
    }
    EXPECT_FALSE(model.HasEvents()) << "a carriage does not fall on its own";
    EXPECT_EQ(player->carriages[3]->pos, (Vector2{22, 51}));

    model.ActOnRound(player, player.get());
    const std::vector<Vector2> landed = {{20, 49}, {21, 49}, {21, 50}, {22, 50}};
    const std::vector<BoardEvent> events = model.TakeEvents();
    ASSERT_EQ(events.size(), landed.size());
    for (std::size_t k = 0; k < landed.size(); ++k) {
        EXPECT_EQ(events[k].change, BoardChange::Moved);
        EXPECT_EQ(events[k].card, player->carriages[k]) << "in train order";
        EXPECT_EQ(events[k].to, landed[k]);
        // Carriage 1 leaves (21, 50) in the same move that brings carriage 2 there. Clearing an
        // old cell after the next member has been written into it would lose that member from the
        // grid, and this line would catch it.
        EXPECT_EQ(model.At(landed[k].x, landed[k].y), player->carriages[k]);
    }
    EXPECT_EQ(model.At(22.0f, 51.0f), nullptr) << "the cell the tail left is empty";

    // One card above any member holds the whole train.
    At<ObjectCard>(model, ids::kSuiShi, {22, 49});
    // Carriage 3 now stands at (22, 50), so the stone at (22, 49) fills the one cell it would fall
    // into; the other three members still have nothing in their way.
    EXPECT_FALSE(model.TrainUnsupported(*player));
    model.ActOnRound(player, player.get());
    // The list was not emptied after the stone was placed, so this also shows that Place lists no
    // change of its own.
    EXPECT_FALSE(model.HasEvents());
}

TEST(BoardModel, ABlastWearsAndUncoversWhatItReachesAndUncoveredAirVanishes) {
    BoardModel model(40, 80);
    TrainHolder train;
    const auto device = At<ApparatusCard>(model, ids::kBaoZhaZhuangZhi, {10, 10});
    device->status = CardStatus::Front;
    // With 1 left, the countdown runs out on this very turn, so a single ActOnRound sets the
    // charge off.
    device->countdown = 1;
    device->range = 1;
    const auto stone = At<ObjectCard>(model, ids::kSuiShi, {11, 10});
    stone->excavationCount = 5;
    const auto air = At<ObjectCard>(model, ids::kAir, {10, 11});
    const auto player = train(model, {9, 10}, {});
    // Two columns from the device at (10, 10) with a range of 1, while the stone, the air and the
    // player are each one cell away.
    const auto beyond = At<ObjectCard>(model, ids::kSuiShi, {12, 10});
    player->hp = 50;

    model.ActOnRound(device, player.get());
    const std::vector<BoardEvent> events = model.TakeEvents();
    // The stone's wear and the player's lost hp change the records without events of their own;
    // only the device and the air, which leave the grid, are listed, the device first.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].change, BoardChange::Blasted);
    EXPECT_EQ(events[0].card, device);
    EXPECT_EQ(events[1].change, BoardChange::Vanished);
    EXPECT_EQ(events[1].card, air);
    EXPECT_EQ(model.At(10.0f, 10.0f), nullptr) << "the device is gone";
    EXPECT_EQ(model.At(10.0f, 11.0f), nullptr) << "uncovered air is empty space";
    EXPECT_FALSE(stone->isHide);
    EXPECT_EQ(stone->status, CardStatus::Front);
    // The blast takes 3 from the stone's count, 5 to 2, and 10 from the player's hp, 50 to 40.
    EXPECT_EQ(stone->excavationCount, 2);
    EXPECT_EQ(player->hp, 40);
    EXPECT_TRUE(beyond->isHide) << "out of reach";
}

struct CutCase {
    const char* id;
    bool canStack;
    bool amplifier;
    int stack;
};

TEST(BoardModel, ADugCardYieldsOneUnlessTheAmplifierMeetsACardThatStacks) {
    // The first two rows differ only in the amplifier, which turns a yield of 1 into 2; the third
    // has the amplifier but a card that does not stack, so it stays at 1.
    const CutCase cases[] = {
        {ids::kSuiShi, true, false, 1},
        {ids::kSuiShi, true, true, 2},
        {"YuanTieZuan", false, true, 1},
    };
    for (const CutCase& c : cases) {
        // A new board and player for each case, so that an amplifier or a dug cell cannot carry
        // over into the next.
        BoardModel model(40, 80);
        TrainHolder train;
        const auto player = train(model, {10, 10}, {});
        if (c.amplifier) {
            // The amplifier is found by its id in the player's upgrades, so it needs no place in
            // the grid.
            auto amplifier = std::make_shared<UpgradeCard>();
            amplifier->id = ids::kisWeiGuangFaDongJi;
            player->upgrades.push_back(amplifier);
        }
        const auto card = At<ObjectCard>(model, c.id, {11, 10});
        card->canStack = c.canStack;
        const DigPrice price = BoardModel::PriceDig(*card, *player);
        ASSERT_FALSE(price.isFree) << c.id;
        const DigCut cut = model.CutDig(card, price, *player);
        // One cut is enough here because the card's excavation count was left at its default.
        EXPECT_TRUE(cut.broken) << c.id;
        EXPECT_EQ(card->stackCount, c.stack) << c.id << (c.amplifier ? " amplified" : "");
    }
}

// Air goes through the same pricing and cutting as a solid card but ends differently: CutDig
// itself empties the cell and lists the change, and it reports vanished instead of broken.
TEST(BoardModel, DiggingHiddenAirUncoversEmptySpace) {
    BoardModel model(40, 80);
    TrainHolder train;
    const auto player = train(model, {10, 10}, {});
    const auto air = At<ObjectCard>(model, ids::kAir, {11, 10});
    const DigCut cut = model.CutDig(air, BoardModel::PriceDig(*air, *player), *player);
    EXPECT_TRUE(cut.vanished);
    EXPECT_FALSE(cut.broken) << "nothing to pick up";
    EXPECT_EQ(model.At(11.0f, 10.0f), nullptr);
    const std::vector<BoardEvent> events = model.TakeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].change, BoardChange::Vanished);
}

TEST(BoardModel, ACopyHasTheFlagsAndTheStreamAsTheyStoodAndDrawsApart) {
    // A round's preview plays on a copy: whatever it draws must not move the game's stream.
    BoardModel game(5, 5);
    game.random().Seed(11);
    // One draw before copying moves the stream past its seed, so a copy that merely seeded itself
    // with 11 again would draw other numbers and fail.
    game.random().Range(0, 100);
    game.storyFlags().isInGravity = true;
    BoardModel preview(game);
    EXPECT_EQ(preview.storyFlags(), game.storyFlags());
    std::vector<int> previewDraws;
    for (int i = 0; i < 8; ++i) {
        // The wide range makes eight matching draws by chance practically impossible.
        previewDraws.push_back(preview.random().Range(0, 1 << 30));
    }
    preview.storyFlags().isTheEnd = true;
    for (int drawn : previewDraws) {
        // The preview has already drawn these eight numbers; the game draws the same ones only if
        // its own stream stayed where it was at the copy.
        EXPECT_EQ(game.random().Range(0, 1 << 30), drawn);
    }
    EXPECT_FALSE(game.storyFlags().isTheEnd);
    BoardModel assigned(1, 1);
    // Assignment is checked apart from construction, onto a board of another size, and after the
    // preview's stream and flags have moved on from the game's.
    assigned = preview;
    EXPECT_EQ(assigned.random().GetState(), preview.random().GetState());
    EXPECT_EQ(assigned.storyFlags(), preview.storyFlags());
}

}  // namespace
}  // namespace game
