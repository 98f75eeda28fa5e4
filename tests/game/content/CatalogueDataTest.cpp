// The shipped catalogue: everything the rules name is there with the right kind, and
// the content keeps its design rules (recipes, stations, furnace, faces, pictures).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/content/CardLoader.h"
#include "game/record/ApparatusCard.h"
#include "game/record/BackpackCard.h"
#include "game/record/CraftingCard.h"
#include "game/record/LightFurnaceCard.h"
#include "game/record/PlayerCard.h"
#include "game/record/UpgradeCard.h"

#include <nlohmann/json.hpp>

#include "CardFixture.h"

namespace game {
namespace {

// Turns a class name from the fixture table into a call of the matching Is check, since a template
// argument cannot be chosen from a string at run time. A name that is not in the map gives false,
// so a new class in the fixture needs a row here.
bool IsA(const CardPtr& card, const std::string& className) {
    const std::map<std::string, bool (*)(const CardPtr&)> kinds = {
        {"ObjectCard", &Is<ObjectCard>},       {"UpgradeCard", &Is<UpgradeCard>},
        {"ApparatusCard", &Is<ApparatusCard>}, {"BackpackCard", &Is<BackpackCard>},
        {"CraftingCard", &Is<CraftingCard>},   {"LightFurnaceCard", &Is<LightFurnaceCard>},
        {"CarriageCard", &Is<CarriageCard>},
    };
    const auto kind = kinds.find(className);
    // The end test comes first so that an unknown name never dereferences the end iterator.
    return kind != kinds.end() && kind->second(card);
}

// Ordered from least to most fuel. The furnace test compares this order exactly and then checks
// that the fuel values rise along it.
const std::vector<std::string> kLightStones = {"DarkLightStone", "LittleLightStone",
                                               "WhiteLightStone", "SkullLightStone"};

class CatalogueData : public ::testing::Test {
protected:
    // Runs before each test in this class, so every test gets its own freshly loaded catalogue. A
    // failed ASSERT here also keeps the test body from running, so the bodies can rely on loaded
    // content.
    void SetUp() override {
        auto result = LoadCards(std::filesystem::path(DRILLTRAIN_DATA_DIR) / "cards.json");
        ASSERT_TRUE(result.ok()) << result.error();
        content_ = std::move(result).value();
    }

    const CardCollection& Cards() const { return content_.cardCollection; }
    // Uses EXPECT because ASSERT can only return from a void function. An unknown id is therefore
    // recorded as a failure but still returns null, and a caller that must not continue needs its
    // own ASSERT.
    CardPtr Card(const std::string& id) const {
        CardPtr card = Cards().Match(id);
        EXPECT_NE(card, nullptr) << id;
        return card;
    }

    CardContent content_;
};

TEST_F(CatalogueData, HoldsEveryNamedIdentifierWithTheRightKind) {
    for (const testing::NamedCard& named : testing::NamedCards()) {
        const CardPtr card = Cards().Match(named.id);
        // Must stop the test, because the next line reads through the pointer.
        ASSERT_NE(card, nullptr) << named.id;
        EXPECT_EQ(card->id, named.id);  // found by its id, not by another card's name
        EXPECT_TRUE(IsA(card, named.className)) << named.id << " should be " << named.className;
    }
    // "RanLiaoShi" is a plain carriage: no store, so it never takes dug cards.
    EXPECT_FALSE(Is<BackpackCard>(Card("RanLiaoShi")));
}

TEST_F(CatalogueData, ObjectCardsComeInTheDesignedOrder) {
    // Comparing the full list catches an added, dropped or swapped card alike. A new object card
    // in the data has to be entered below at the same position.
    std::vector<std::string> ids;
    for (const auto& card : Cards().objectCards) {
        ids.push_back(card->id);
    }
    const std::vector<std::string> expected = {
        "Air",     "SuiShi", "YuanTie",         "YuanNie",          "DarkLightStone",
        "ZhiNi",   "DanJin", "ChenShi",         "LittleLightStone", "JinGangShi",
        "BingShi", "AnBing", "YeZuan",          "WhiteLightStone",  "JuanShi",
        "YunMu",   "HaiSha", "SkullLightStone", "NingTu",           "QiuTai"};
    EXPECT_EQ(ids, expected);
}

TEST_F(CatalogueData, IdentifiersAndNamesAreUniqueSoEveryLookupReachesItsCard) {
    // Ids and shown names go into one set because Match accepts both. A name equal to another
    // card's id would make a lookup ambiguous, and it fails here just as a repeated id does. A
    // card whose name equals its own id fails too.
    std::set<std::string> keys;
    for (const CardPtr& card : Cards().All()) {
        EXPECT_TRUE(keys.insert(card->id).second) << card->id;
        EXPECT_TRUE(keys.insert(card->cardName).second) << card->cardName;
        EXPECT_EQ(Cards().Match(card->cardName), card) << card->cardName;
        EXPECT_FALSE(card->description.empty()) << card->id;
        EXPECT_FALSE(card->nameEn.empty()) << card->id;
        EXPECT_FALSE(card->descriptionEn.empty()) << card->id;
    }
}

TEST_F(CatalogueData, RecipesReferToAuthoredRecordsAndMatchInLength) {
    for (const CardPtr& card : Cards().All()) {
        // Amounts belong to ingredients by position, so the lengths must agree. A card without a
        // recipe passes with 0 and 0.
        ASSERT_EQ(card->needCards.size(), card->needNumber.size()) << card->id;
        for (const CardPtr& material : card->needCards) {
            // Looks the ingredient up again by id and compares pointers, which shows that the
            // recipe holds the catalogue's record and not a copy.
            EXPECT_EQ(Cards().Match(material->id), material) << card->id;
            EXPECT_TRUE(Is<ObjectCard>(material)) << card->id << " needs " << material->id;
        }
    }
    const CardPtr drill = Card("NieHeZuan");
    ASSERT_EQ(drill->needCards.size(), 2u);
    EXPECT_EQ(drill->needCards[0], Card("YuanNie"));
    // Means 3 of YuanNie, then 4 of the second ingredient.
    EXPECT_EQ(drill->needNumber, (std::vector<int>{3, 4}));
}

TEST_F(CatalogueData, TheStationMakesEveryUpgradeDeviceAndCarriageInOrder) {
    // Joins the lists in the order the station must offer them: upgrades, devices, carriages.
    // Object cards and crafting cards are left out, so the station does not offer itself. A new
    // card in one of the three lists must also be entered in the station's data at the matching
    // place.
    std::vector<CardPtr> expected;
    expected.insert(expected.end(), Cards().upgradeCards.begin(), Cards().upgradeCards.end());
    expected.insert(expected.end(), Cards().apparatusCards.begin(), Cards().apparatusCards.end());
    expected.insert(expected.end(), Cards().carriageCards.begin(), Cards().carriageCards.end());
    const auto station = As<CraftingCard>(Card("Crafting"));
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->craftableCards, expected);
    for (const CardPtr& made : station->craftableCards) {
        // A craftable card with no ingredients would pass the length check in the recipe test, so
        // it is caught here.
        EXPECT_FALSE(made->needCards.empty()) << made->id << " has no recipe";
    }
}

TEST_F(CatalogueData, TheFurnaceBurnsTheFourLightStones) {
    const auto furnace = As<LightFurnaceCard>(Card("LightFurnaceCard_1"));
    ASSERT_NE(furnace, nullptr);
    std::vector<CardPtr> expected;
    for (const std::string& id : kLightStones) {
        expected.push_back(Card(id));
    }
    // Compares order as well as membership, so the data must list the stones as kLightStones does.
    EXPECT_EQ(furnace->usableLight, expected);
    EXPECT_LE(furnace->processTime, 0.0f);  // otherwise it would accept nothing

    // Starting at 0 makes the first stone give a positive amount. The comparison is strict, so two
    // stones with equal fuel fail.
    int previous = 0;
    for (const CardPtr& stone : furnace->usableLight) {
        EXPECT_GT(stone->producedFuelQuantity, previous) << stone->id;  // brighter, more fuel
        previous = stone->producedFuelQuantity;
    }
}

TEST_F(CatalogueData, NaturalCardsLieHiddenFaceDownAndMadeCardsShowTheirFace) {
    for (const auto& card : Cards().objectCards) {
        if (Is<UpgradeCard>(card) || Is<ApparatusCard>(card)) {
            continue;
        }
        EXPECT_EQ(card->status, CardStatus::Back) << card->id;
        EXPECT_TRUE(card->isHide) << card->id;
        // Only sea sand falls face down.
        EXPECT_EQ(card->backGravity, card->id == "HaiSha") << card->id;
        // Holds for every card checked here, HaiSha included: that card falls with either face up,
        // the others only face up.
        EXPECT_TRUE(card->frontGravity) << card->id;
    }
    // The lists hold different pointer types, so they are gathered as CardPtr to share one loop.
    // The player is added by hand because it is not part of the catalogue.
    std::vector<CardPtr> made;
    made.insert(made.end(), Cards().upgradeCards.begin(), Cards().upgradeCards.end());
    made.insert(made.end(), Cards().carriageCards.begin(), Cards().carriageCards.end());
    made.insert(made.end(), Cards().craftingCards.begin(), Cards().craftingCards.end());
    made.insert(made.end(), Cards().apparatusCards.begin(), Cards().apparatusCards.end());
    made.push_back(content_.player);
    for (const CardPtr& card : made) {
        EXPECT_EQ(card->status, CardStatus::Front) << card->id;
        EXPECT_FALSE(card->isHide) << card->id;
    }
}

TEST_F(CatalogueData, DevicesCountDownAndReachAsDesigned) {
    struct Case {
        const char* id;
        int countdown, range;
    };
    // The values are id, countdown and range, so BaoZhaZhuangZhi2 counts down from 5 and reaches
    // 2. Each element names Case because the loop cannot deduce a type from bare braces.
    for (const Case& c : {Case{"BaoZhaZhuangZhi", 3, 1}, Case{"BaoZhaZhuangZhi2", 5, 2},
                          Case{"ZhongLiZhaDan", 3, 5}}) {
        const auto device = As<ApparatusCard>(Card(c.id));
        // As gives a typed pointer, which must be checked before the device fields are read.
        ASSERT_NE(device, nullptr) << c.id;
        EXPECT_EQ(device->countdown, c.countdown) << c.id;
        EXPECT_EQ(device->range, c.range) << c.id;
        EXPECT_TRUE(device->canStack) << c.id;
        EXPECT_EQ(device->stackLimit, 5) << c.id;
    }
}

TEST_F(CatalogueData, UpgradesAreFiledUnderTheirKind) {
    std::map<UpgradeType, int> perKind;
    for (const auto& upgrade : Cards().upgradeCards) {
        // The map creates a missing count as 0 before adding 1. A kind that no upgrade uses
        // therefore reads as 0 below, which the check on All depends on.
        ++perKind[upgrade->upgradeType];
        EXPECT_FALSE(upgrade->canStack) << upgrade->id;
    }
    // The counts add up to 19 upgrades. Adding one to the data means raising the count of its
    // kind.
    EXPECT_EQ(perKind[UpgradeType::Drill], 7);
    EXPECT_EQ(perKind[UpgradeType::Engine], 6);
    EXPECT_EQ(perKind[UpgradeType::Detector], 3);
    EXPECT_EQ(perKind[UpgradeType::Attachment], 3);
    // The loader refuses a station that offers an upgrade of kind All, and the station offers
    // every upgrade, so none may be left at that kind.
    EXPECT_EQ(perKind[UpgradeType::All], 0);
}

TEST_F(CatalogueData, ThePlayerStartsAtTheRecordDefaults) {
    const std::shared_ptr<PlayerCard>& player = content_.player;
    ASSERT_NE(player, nullptr);
    // Comparing with a default-constructed record means that a changed default needs no edit here,
    // as long as the data follows it.
    const PlayerCard defaults;
    EXPECT_EQ(player->excavationDepth, defaults.excavationDepth);
    EXPECT_EQ(player->fuel, defaults.fuel);
    EXPECT_EQ(player->fuelLimit, defaults.fuelLimit);
    EXPECT_EQ(player->fuelConsumption, defaults.fuelConsumption);
    EXPECT_EQ(player->detectionRange, defaults.detectionRange);
    EXPECT_EQ(player->hp, defaults.hp);
    EXPECT_EQ(player->hpLimit, defaults.hpLimit);
    // Compared with a fixed number and not with the record default, unlike the fields above.
    EXPECT_EQ(player->slotMax, 5);
    EXPECT_TRUE(player->carriages.empty());
    EXPECT_EQ(Cards().Match(player->id), nullptr);  // the player is not in the catalogue
}

TEST_F(CatalogueData, EveryCardHasItsOwnFaceAndTheSharedBack) {
    std::vector<CardPtr> all = Cards().All();
    all.push_back(content_.player);
    // Any card would do as the reference, since the loop requires all of them to share this one
    // sprite object.
    const engine::SpritePtr back = all.front()->backSprite;
    ASSERT_NE(back, nullptr);
    ASSERT_NE(content_.hideCover, nullptr);
    // The cover for hidden cards must be a separate sprite from the common back.
    EXPECT_NE(content_.hideCover, back);
    // Holds addresses, so it detects two cards sharing one sprite object. It does not compare what
    // the sprites look like.
    std::set<const engine::Sprite*> faces;
    for (const CardPtr& card : all) {
        ASSERT_NE(card->frontSprite, nullptr) << card->id;
        EXPECT_EQ(card->backSprite, back) << card->id;
        EXPECT_TRUE(faces.insert(card->frontSprite.get()).second) << card->id;
    }
}

// The pictures live only in the file (the loaded records carry the painted sprites).
TEST(CataloguePictures, OresAndLightStonesDifferByPatternAndGlowRisesWithFuel) {
    std::ifstream in(std::filesystem::path(DRILLTRAIN_DATA_DIR) / "cards.json");
    // The document is const, so operator[] cannot insert a missing key and requires it to exist.
    // Optional picture fields are read with value(), which supplies a default.
    const nlohmann::json doc = nlohmann::json::parse(in);
    std::map<std::string, std::set<int>> patterns;
    std::map<int, int> glowByFuel;
    for (const nlohmann::json& card : doc["objectCards"]) {
        const nlohmann::json& picture = card["picture"];
        const std::string motif = picture["motif"];
        if (motif == "ore" || motif == "light") {
            // Patterns are tracked separately for each motif, so an ore and a light stone may
            // share a number. An absent pattern counts as 0, so two ores that both leave it out
            // collide.
            EXPECT_TRUE(patterns[motif].insert(picture.value("pattern", 0)).second)
                << card["id"] << " repeats a pattern of another " << motif;
        }
        if (motif == "light") {
            // Keyed by fuel, so two stones with equal fuel would overwrite each other and the
            // expected size of 4 below would not be reached.
            glowByFuel[card["producedFuelQuantity"].get<int>()] = picture.value("glow", 0);
        }
    }
    // The loader accepts patterns 0 to 5, so six ores use up the whole range and a seventh would
    // have to repeat one.
    EXPECT_EQ(patterns["ore"].size(), 6u);
    EXPECT_EQ(glowByFuel.size(), 4u);
    int previous = 0;
    // A std::map iterates in rising key order, so this goes from least to most fuel. An absent
    // glow counts as 0 and fails, because even the first must be above 0.
    for (const auto& [fuel, glow] : glowByFuel) {
        EXPECT_GT(glow, previous) << "fuel " << fuel;
        previous = glow;
    }
    for (const nlohmann::json& device : doc["apparatusCards"]) {
        // The dots drawn on a device show its reach, so a range of 2 needs 2 dots. Changing a
        // range in the data means changing its picture as well.
        EXPECT_EQ(device["picture"].value("dots", 0), device["range"].get<int>()) << device["id"];
    }
}

}  // namespace
}  // namespace game
