#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "game/record/BackpackCard.h"
#include "game/record/CardCollection.h"

namespace game {
namespace {

template <class T>
std::shared_ptr<T> Named(const std::string& id, const std::string& cardName) {
    auto card = std::make_shared<T>();
    card->id = id;
    card->cardName = cardName;
    return card;
}

class CardCollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::Clear();
        // One record per list, each list searched in turn; "B" is both a name and an id.
        collection.objectCards = {Named<ObjectCard>("Air", "空气"),
                                  Named<ObjectCard>("SuiShi", "碎石")};
        collection.upgradeCards = {Named<UpgradeCard>("YuanTieZuan", "B")};
        collection.carriageCards = {Named<BackpackCard>("B", "货舱")};
        collection.craftingCards = {Named<CraftingCard>("Crafting", "碎石")};
        collection.apparatusCards = {Named<ApparatusCard>("BaoZhaZhuangZhi", "爆炸装置")};
    }
    void TearDown() override { engine::Debug::Clear(); }

    CardCollection collection;
};

TEST_F(CardCollectionTest, FindsTheAuthoredRecordItselfByIdOrName) {
    EXPECT_EQ(collection.Find("Air"), collection.objectCards[0]);
    EXPECT_EQ(collection.Find("空气"), collection.objectCards[0]);
    EXPECT_EQ(collection.Find("爆炸装置"), collection.apparatusCards[0]);
    EXPECT_EQ(collection.Find("Crafting"), collection.craftingCards[0]);
    EXPECT_TRUE(engine::Debug::Lines().empty());
}

TEST_F(CardCollectionTest, TheFirstMatchInSearchOrderWins) {
    // "碎石" is an object card's name and, later, the station's name.
    EXPECT_EQ(collection.Find("碎石"), collection.objectCards[1]);
    // "B" is an upgrade's name and a carriage's id: upgrades are searched first.
    EXPECT_EQ(collection.Find("B"), collection.upgradeCards[0]);

    // A name in an earlier list beats an id in a later one: the order is by list, not
    // id before name.
    collection.objectCards.push_back(Named<ObjectCard>("Other", "B"));
    EXPECT_EQ(collection.Find("B"), collection.objectCards.back());
}

TEST_F(CardCollectionTest, MatchesAreExactAndCaseSensitive) {
    EXPECT_EQ(collection.Find("air"), nullptr);
    EXPECT_EQ(collection.Find("Ai"), nullptr);
    EXPECT_EQ(collection.Find(""), nullptr);
}

TEST_F(CardCollectionTest, AMissIsLoggedWithTheIdentifier) {
    EXPECT_EQ(collection.Find("HuCang"), nullptr);
    ASSERT_EQ(engine::Debug::Lines().size(), 1u);
    EXPECT_EQ(engine::Debug::Lines()[0].text, "未找到资源：HuCang");

    EXPECT_EQ(collection.Match("HuCang"), nullptr);
    EXPECT_EQ(engine::Debug::Lines().size(), 1u);  // Match keeps quiet
}

TEST_F(CardCollectionTest, FindAsGivesNullForAnotherKindWithoutASecondLogLine) {
    EXPECT_EQ(collection.FindAs<BackpackCard>("货舱"), collection.carriageCards[0]);
    EXPECT_EQ(collection.FindAs<BackpackCard>("Air"), nullptr);
    EXPECT_TRUE(engine::Debug::Lines().empty());
}

TEST_F(CardCollectionTest, AllListsEveryRecordInSearchOrder) {
    const std::vector<CardPtr> all = collection.All();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[0]->id, "Air");
    EXPECT_EQ(all[1]->id, "SuiShi");
    EXPECT_EQ(all[2]->id, "YuanTieZuan");
    EXPECT_EQ(all[3]->id, "B");
    EXPECT_EQ(all[4]->id, "Crafting");
    EXPECT_EQ(all[5]->id, "BaoZhaZhuangZhi");
}

}  // namespace
}  // namespace game
