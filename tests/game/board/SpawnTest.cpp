/*
 * Checks how the board turns records into views and which cells it offers as drop slots.
 * CreateCard picks a template by the record's class, places the view and enters the record in the
 * grid, but leaves initialising to its caller; the makers of single carriages do that too. Slots
 * are laid around members of the player's train, so those tests spawn the player first, join
 * carriages where needed and then ask for slots. Removing the slots empties the board's list at
 * once, while the scene is checked after a step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "BoardFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;

class SpawnTest : public BoardFixture {
protected:
    SpawnTest() { MakeBoard(50, 120); }

    // Passes over references that no longer name a slot, so the size is the number of slots that
    // exist.
    std::vector<CardSlot*> Slots() const {
        std::vector<CardSlot*> slots;
        for (const auto& ref : board->slotList) {
            if (ref) {
                slots.push_back(ref.Get());
            }
        }
        return slots;
    }

    // Counts instead of searching, because one cell can hold several slots. Exact comparison works
    // as cells have whole-number coordinates.
    int SlotsAt(Vector2 cell) const {
        int n = 0;
        for (CardSlot* slot : Slots()) {
            n += slot->pos == cell ? 1 : 0;
        }
        return n;
    }

    /// A plain carriage joined to the train at `cell`.
    CarriageCardDisplay& Join(Vector2 cell) {
        // Spawn returns the base view, while AddCarriage needs a carriage view, so the cast has to
        // succeed. The player must have been spawned before, since the train hangs on its view.
        // The carriage joined last becomes the last member.
        auto* view = dynamic_cast<CarriageCardDisplay*>(
            Spawn<CarriageCard>("Wagon", cell.x, cell.y, false, CardStatus::Front));
        board->playerDisplay->AddCarriage(*view);
        return *view;
    }
};

struct TemplateCase {
    const char* record;
    std::function<CardPtr()> make;
    // Compares the exact type with typeid. A dynamic_cast would also accept a view derived from
    // the expected one and hide a wrong choice of template.
    std::function<bool(CardDisplay*)> rightView;
    // True for views made under the layout object, false for those at the root of the scene: the
    // player and the carriages.
    bool underLayout;
};

// A record can match more than one class: a CraftingCard is also a CarriageCard, so the narrower
// class has to be tried first or it would get the plain carriage view. Records with no template of
// their own, down to the plain Card, end up with the ObjectCardDisplay.
TEST_F(SpawnTest, TheRecordsClassPicksTheTemplateFirstClassFirst) {
    const std::vector<TemplateCase> cases = {
        {"PlayerCard", [] { return std::make_shared<PlayerCard>(); },
         [](CardDisplay* v) { return typeid(*v) == typeid(PlayerCardDisplay); }, false},
        {"BackpackCard", [] { return std::make_shared<BackpackCard>(); },
         [](CardDisplay* v) { return typeid(*v) == typeid(BackpackCardDisplay); }, false},
        {"CraftingCard", [] { return std::make_shared<CraftingCard>(); },
         [](CardDisplay* v) { return typeid(*v) == typeid(CraftingCardDisplay); }, false},
        {"LightFurnaceCard", [] { return std::make_shared<LightFurnaceCard>(); },
         [](CardDisplay* v) { return typeid(*v) == typeid(LightFurnaceCardDisplay); }, false},
        {"CarriageCard", [] { return std::make_shared<CarriageCard>(); },
         [](CardDisplay* v) { return typeid(*v) == typeid(CarriageCardDisplay); }, false},
        {"ObjectCard", [] { return std::make_shared<ObjectCard>(); },
         [](CardDisplay* v) { return typeid(*v) == typeid(ObjectCardDisplay); }, true},
        {"ApparatusCard", [] { return std::make_shared<ApparatusCard>(); },
         [](CardDisplay* v) { return typeid(*v) == typeid(ObjectCardDisplay); }, true},
        {"UpgradeCard", [] { return std::make_shared<UpgradeCard>(); },
         [](CardDisplay* v) { return typeid(*v) == typeid(ObjectCardDisplay); }, true},
        {"Card", [] { return std::make_shared<Card>(); },
         [](CardDisplay* v) { return typeid(*v) == typeid(ObjectCardDisplay); }, true},
    };
    float x = 0.0f;
    for (const TemplateCase& c : cases) {
        CardPtr card = c.make();
        // Each case gets its own column in row 30, so the lookup below cannot find the record of
        // an earlier case.
        card->pos = {x, 30.0f};
        CardDisplay* view = board->CreateCard(card);
        ASSERT_NE(view, nullptr) << c.record;
        EXPECT_TRUE(c.rightView(view)) << c.record << " got " << typeid(*view).name();
        EXPECT_EQ(view->gameObject().parent(), c.underLayout ? layoutObject : nullptr) << c.record;
        EXPECT_EQ(view->card, card);
        EXPECT_EQ(board->GetCard(card->pos), card) << c.record;
        const Vector2 at = board->PosCconversion(card->pos);
        EXPECT_EQ(view->transform().localPosition(), engine::Vector3(at, 0.0f)) << c.record;
        // Not initialised: the caller does that.
        EXPECT_TRUE(card->UpdateCard.empty()) << c.record;
        EXPECT_TRUE(card->RoundAction.empty()) << c.record;
        EXPECT_TRUE(card->VisableAction.empty()) << c.record;
        x += 1.0f;
    }
}

TEST_F(SpawnTest, ThePlayerIsACopyFaceUpThatCanUpgradeAndLeadsItsTrain) {
    const auto authored = board->player();
    // Gives the authored record one card, so that the empty list on the spawned player shows that
    // the cards are not carried over into the copy.
    authored->cards.push_back(Authored<ObjectCard>("SuiShi"));
    PlayerCardDisplay& view = SpawnPlayer(25.0f, 16.0f);
    EXPECT_NE(board->player(), authored);
    EXPECT_EQ(authored->cards.size(), 1u);  // the authored record never changes
    EXPECT_EQ(board->player()->status, CardStatus::Front);
    EXPECT_EQ(board->player()->pos, (Vector2{25.0f, 16.0f}));
    EXPECT_TRUE(board->player()->canUpgrade);
    EXPECT_EQ(view.card, board->player());
    EXPECT_EQ(view.playerCard, board->player());
    EXPECT_TRUE(board->player()->cards.empty());
    ASSERT_EQ(view.carriageCardDisplays().size(), 1u);
    // The train counts the player as its first member, both in the list of views here and in the
    // record's own list below.
    EXPECT_EQ(view.carriageCardDisplays()[0].Get(), &view);
    ASSERT_EQ(board->player()->carriages.size(), 1u);
    EXPECT_EQ(board->player()->carriages[0], board->player());
    EXPECT_EQ(view.gameObject().parent(), nullptr);
    EXPECT_EQ(playerCamera->follow.Get(), &view.gameObject());
    EXPECT_TRUE(view.excavationEffect);
}

// player() answers with the record seated in the board's model, and with the authored record when
// nobody is seated. The test goes through three such states: before the spawn, in a copied board,
// and after the player is unseated.
TEST_F(SpawnTest, ThePlayerIsTheModelsOneRecordAndACopyOfTheBoardNamesNoOther) {
    const std::shared_ptr<PlayerCard> authored = board->authoredPlayer;
    ASSERT_EQ(board->player(), authored) << "before the start, the authored record";
    // Read before the spawn, so the comparison after ChangeFuel shows that the change reached the
    // seated copy alone.
    const int authoredFuel = authored->fuel;
    SpawnPlayer(25.0f, 16.0f);
    EXPECT_EQ(board->player(), board->model().player());
    // What the model's verbs change is what every reader of the board's player reads.
    const int fuel = board->player()->fuel;
    board->model().ChangeFuel(-7);
    EXPECT_EQ(board->player()->fuel, fuel - 7);
    EXPECT_EQ(authored->fuel, authoredFuel);

    // A copy of the board has a model of its own, with no player seated: it names the
    // authored record, never the player of this board's game.
    const CardManager copy(*board);
    EXPECT_EQ(copy.model().player(), nullptr);
    EXPECT_EQ(copy.player(), authored);

    // Once the model lets the player go, the board names no game's player either.
    board->model().UnseatPlayer();
    EXPECT_EQ(board->player(), authored);
}

TEST_F(SpawnTest, SingleCarriagesAreFaceUpCopiesInitialised) {
    BackpackCardDisplay* hold = board->CreateBackpackCard({3.0f, 5.0f});
    ASSERT_NE(hold, nullptr);
    EXPECT_NE(hold->card, catalogue->carriageCards[0]);
    // The board sets 5 slots on the copy, while the catalogue entry keeps its 3. Writing to the
    // shared entry would change every later backpack made from it.
    EXPECT_EQ(hold->backpackCard->slotMax, 5);
    EXPECT_EQ(catalogue->carriageCards[0]->slotMax, 3);
    EXPECT_EQ(hold->card->status, CardStatus::Front);
    EXPECT_EQ(hold->card->pos, (Vector2{3.0f, 5.0f}));
    EXPECT_EQ(hold->card->UpdateCard.Count(), 1u);

    CarriageCardDisplay* station = board->CreateCraftingkCard({4.0f, 5.0f});
    ASSERT_NE(station, nullptr);
    EXPECT_TRUE(dynamic_cast<CraftingCardDisplay*>(station) != nullptr);
    EXPECT_TRUE(Is<CraftingCard>(station->carriageCard));

    LightFurnaceCardDisplay* furnace = board->CreateLightFurnaceCard({5.0f, 5.0f});
    ASSERT_NE(furnace, nullptr);
    // The view holds its record under two members, and both must name the same object.
    EXPECT_EQ(furnace->furnaceCard, furnace->card);
    EXPECT_EQ(board->GetCard(5.0f, 5.0f), furnace->card);
}

// Entry 0 is where CreateBackpackCard finds its record, and here it holds a plain carriage. The
// class has to be found wrong before anything is made: no view is returned, the cell stays empty
// and no object is left behind. Counting the roots is enough because carriage views have no
// parent.
TEST_F(SpawnTest, ACarriageOfTheWrongClassInTheCatalogueSpawnsNothing) {
    catalogue->carriageCards[0] = Authored<CarriageCard>("HuCang");
    const std::size_t objects = scene.roots().size();
    EXPECT_EQ(board->CreateBackpackCard({3.0f, 5.0f}), nullptr);
    EXPECT_EQ(board->GetCard(3.0f, 5.0f), nullptr);
    EXPECT_EQ(scene.roots().size(), objects);
}

// A diamond of reach n holds the cells with |dx| + |dy| from 1 to n, which is 2n(n + 1) cells: 4
// for reach 1 and 12 for reach 2. The two cards put down later lie 1 and 2 cells away, so 12 − 2 =
// 10 remain.
TEST_F(SpawnTest, DropSlotsFillTheEmptyCellsOfADiamondAroundThePlayer) {
    SpawnPlayer(25.0f, 16.0f);
    engine::GameObject& dragged = scene.CreateObject("Dragged");
    board->CreateCardSlot(dragged, 1);
    EXPECT_EQ(Slots().size(), 4u);
    for (CardSlot* slot : Slots()) {
        EXPECT_EQ(slot->gameObject().parent(), layoutObject);
        EXPECT_EQ(slot->checkTarget.Get(), &dragged);
        EXPECT_FALSE(slot->isCarriage);
        EXPECT_EQ(slot->transform().localPosition(),
                  engine::Vector3(board->PosCconversion(slot->pos), 0.0f));
    }
    // Clears the slots between the calls, so that each count belongs to one call.
    board->DelectCardSlot();

    board->CreateCardSlot(dragged, 2);
    EXPECT_EQ(Slots().size(), 12u);
    board->DelectCardSlot();

    Put("SuiShi", 26.0f, 16.0f);
    Put("SuiShi", 25.0f, 18.0f);
    board->CreateCardSlot(dragged, 2);
    EXPECT_EQ(Slots().size(), 10u);
    EXPECT_EQ(SlotsAt({26.0f, 16.0f}), 0);
    EXPECT_EQ(SlotsAt({25.0f, 18.0f}), 0);
}

// Each member lays its own diamond and overlaps are not merged. Cell (24, 16) is 1 from the player
// and 2 from the carriage, so it gets two slots. Cell (25, 14) is 2 from the player but 3 from the
// carriage, so it gets one.
TEST_F(SpawnTest, ACellWithinReachOfTwoMembersGetsTwoSlots) {
    SpawnPlayer(25.0f, 16.0f);
    Join({25.0f, 17.0f});
    engine::GameObject& dragged = scene.CreateObject("Dragged");
    board->CreateCardSlot(dragged, 2);
    EXPECT_EQ(SlotsAt({24.0f, 16.0f}), 2);
    EXPECT_EQ(SlotsAt({25.0f, 14.0f}), 1);  // only the player reaches it
    EXPECT_EQ(SlotsAt({25.0f, 17.0f}), 0);  // a member's own cell
}

// The last member, at (25, 18), has four neighbours, and (25, 17) is taken by the carriage before
// it, which leaves three. Slots around the other members would raise the count.
TEST_F(SpawnTest, CarriageSlotsSurroundTheLastMemberOnly) {
    SpawnPlayer(25.0f, 16.0f);
    Join({25.0f, 17.0f});
    Join({25.0f, 18.0f});
    engine::GameObject& dragged = scene.CreateObject("Dragged");
    board->CreateCarrigeCardSlot(dragged, 1);
    ASSERT_EQ(Slots().size(), 3u);
    for (CardSlot* slot : Slots()) {
        EXPECT_TRUE(slot->isCarriage);
    }
    EXPECT_EQ(SlotsAt({24.0f, 18.0f}), 1);
    EXPECT_EQ(SlotsAt({26.0f, 18.0f}), 1);
    EXPECT_EQ(SlotsAt({25.0f, 19.0f}), 1);
}

struct EdgeCase {
    // Becomes part of the generated test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    engine::Vector2 player;
    int num;
    std::size_t slots;  ///< the cells of the diamond that lie on the board
};

class DropSlotEdgeTest : public SpawnTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(DropSlotEdgeTest, SlotsLieOnlyOnTheBoardWhateverTheEdgeCellHolds) {
    const EdgeCase& c = GetParam();
    SpawnPlayer(c.player.x, c.player.y);
    engine::GameObject& dragged = scene.CreateObject("Dragged");
    board->CreateCardSlot(dragged, c.num);
    // The clamping lookup reads a free edge cell for every cell beyond it: none of those
    // may be offered, or a card dropped there would have a view but no cell.
    EXPECT_EQ(Slots().size(), c.slots);
    for (CardSlot* slot : Slots()) {
        EXPECT_TRUE(board->IsOnBoard(slot->pos)) << slot->pos.x << ", " << slot->pos.y;
    }
}

// Around (1, 5) with reach 2, only (-1, 5) of the 12 cells is off the board, which leaves 11. In
// the corner (0, 0) the cells (1, 0), (2, 0), (0, 1), (0, 2) and (1, 1) remain. Clamping turns
// (-1, 5) into (0, 5), which is free in the first case but holds the player in the second, so both
// kinds of edge cell are tried.
INSTANTIATE_TEST_SUITE_P(
    Edges, DropSlotEdgeTest,
    ::testing::Values(EdgeCase{"NearTheLeftEdge", {1.0f, 5.0f}, 2, 11},
                      EdgeCase{"OnTheLeftEdge", {0.0f, 5.0f}, 1, 3},
                      EdgeCase{"InTheTopLeftCorner", {0.0f, 0.0f}, 2, 5},
                      EdgeCase{"InTheBottomRightCorner", {49.0f, 119.0f}, 1, 2}),
    [](const ::testing::TestParamInfo<EdgeCase>& each) { return std::string(each.param.name); });

TEST_F(SpawnTest, RemovingTheSlotsLeavesNoneInTheListOrTheScene) {
    SpawnPlayer(25.0f, 16.0f);
    engine::GameObject& dragged = scene.CreateObject("Dragged");
    board->CreateCardSlot(dragged, 2);
    // Makes sure there is something to remove, as the checks below would also pass if no slot had
    // been made.
    ASSERT_FALSE(board->slotList.empty());
    board->DelectCardSlot();
    EXPECT_TRUE(board->slotList.empty());
    // The list must be empty straight away, but the scene is searched only after a step, which
    // gives the removed objects time to go.
    Step();
    std::vector<CardSlot*> left;
    layoutObject->GetComponentsInChildren(left);
    EXPECT_TRUE(left.empty());
}

}  // namespace
}  // namespace game::testing
