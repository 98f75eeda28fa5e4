// The save's text: what the writer writes the reader reads back the same, and what the
// reader refuses it names in one line.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "game/content/CardLoader.h"
#include "game/record/Chat.h"
#include "game/save/SaveReader.h"
#include "game/save/SaveWriter.h"

namespace game {
namespace {

using nlohmann::json;

// Takes a sample save through WriteSave and ReadSave and compares the result, or the one-line
// error, with what is expected. Most tests start from Sample(), and some edit the JSON between
// writing and reading, so a single change decides the outcome. ReadSave judges the text against
// Rules(), which draws on card content loaded once for the suite, so that load has to succeed
// before any test here runs. The two tests at the end need none of this: they check that a random
// generator can take over another's state.
class SaveFormat : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto loaded = LoadCards(std::filesystem::path(DRILLTRAIN_DATA_DIR) / "cards.json");
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        // Held by raw pointer because it belongs to the suite, not to one test; TearDownTestSuite
        // deletes it.
        cards_ = new CardContent(std::move(loaded).value());
    }
    static void TearDownTestSuite() {
        delete cards_;
        cards_ = nullptr;
    }

    // The rules keep addresses of the suite's cards and this fixture's chats, so they must not
    // outlive either. Board size and upgrade slot count match what Sample() writes; changing one
    // side alone would make the sample disagree with its own rules.
    SaveRules Rules() const {
        SaveRules rules;
        rules.catalogue = &cards_->cardCollection;
        rules.width = 50;
        rules.height = 120;
        rules.upgradeSlots = 5;
        rules.playerSlots = cards_->player->slotMax;
        rules.chats = &chats_;
        return rules;
    }

    /// A save with something of every kind: covered and uncovered cells, a device's
    /// countdown, fitted and free upgrade slots, a train with a stocked hold.
    static SaveGame Sample() {
        SaveGame save;
        // The top bit is set and the low digits are not zero, so passing through a signed number
        // or a double would change the value.
        save.origin.seed = 0xFEDCBA9876543210ull;
        save.origin.boardFile = "cave.json";
        save.width = 50;
        save.height = 120;
        save.rounds = 1234;
        // The first word starts with a zero digit, which shows whether the writer pads to full
        // width; the second has every bit set.
        save.random = {0x0123456789ABCDEFull, 0xFFFFFFFFFFFFFFFFull};
        save.story.flags.openingBegun = true;
        save.story.flags.isInGravity = true;
        save.story.chats = {"Start1", "Start2", "InGravity"};
        save.cells.push_back({3, 10, SavedCard{"SuiShi", false, true, false, 1, 1, {}, {}}});
        // The negative count checks that the sign survives the trip.
        save.cells.push_back({4, 10, SavedCard{"YuanTie", true, false, true, -2, 1, {}, {}}});
        save.cells.push_back(
            {9, 18, SavedCard{"BaoZhaZhuangZhi2", true, false, true, 1, 1, 3, {}}});
        save.player = SavedPlayer{25, 44, {70, 150, 3, 12, 100, 4, 2}, true, {}, {}};
        save.player.upgrades = {std::string("YuanTieZuan"), std::nullopt, std::nullopt,
                                std::string("Nie2XingFaDongJi"), std::nullopt};
        save.player.backpack = {SavedCard{"SuiShi", true, false, false, 0, 7, {}, {}}, std::nullopt,
                                SavedCard{"YuanTie", true, false, false, 0, 2, {}, {}}};
        // The last value of the card is its slotMax, 5, while the backpack below lists only two
        // slots: a hold may list fewer slots than it has.
        SavedMember hold{26, 44, SavedCard{"HuCang", true, false, true, 1, 1, {}, 5}, {}};
        hold.backpack = {std::nullopt,
                         SavedCard{"LittleLightStone", true, false, false, 1, 3, {}, {}}};
        save.train.push_back(hold);
        return save;
    }

    /// The sample's text with one change made to its document.
    static std::string Changed(void (*change)(json&)) {
        // Starting from text that reads back whole means a refusal can only come from the change
        // made here.
        json document = json::parse(WriteSave(Sample()));
        change(document);
        return document.dump();
    }

    static CardContent* cards_;
    // The names the sample's story uses, and the only ones the rules know; "Start9" in the
    // refusals is absent on purpose.
    const std::vector<Chat> chats_{{"Start1", false, {"a"}, false},
                                   {"Start2", false, {"b"}, false},
                                   {"InGravity", false, {"c"}, false}};
};

CardContent* SaveFormat::cards_ = nullptr;

TEST_F(SaveFormat, WhatIsWrittenReadsBackTheSame) {
    const SaveGame save = Sample();
    const auto read = ReadSave(WriteSave(save), Rules(), "save.json");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value(), save);
}

TEST_F(SaveFormat, ASaveWrittenBeforeTheStoryKeptItsChatsReadsWithNone) {
    json document = json::parse(WriteSave(Sample()));
    // Makes sure the key is there first, so that erasing it really produces the older shape.
    ASSERT_EQ(document["story"]["chats"], json({"Start1", "Start2", "InGravity"}));
    document["story"].erase("chats");
    const auto read = ReadSave(document.dump(), Rules(), "save.json");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_TRUE(read.value().story.chats.empty());
}

TEST_F(SaveFormat, TheRandomStreamKeepsAllSixtyFourBitsOfEachWord) {
    const json document = json::parse(WriteSave(Sample()));
    // The words are written as strings of 16 lower-case hex digits, leading zero included, not as
    // JSON numbers.
    EXPECT_EQ(document["random"], json({"0123456789abcdef", "ffffffffffffffff"}));
    EXPECT_EQ(document["origin"]["seed"], "fedcba9876543210");
}

TEST_F(SaveFormat, TheStoryFlagsComeBackAsOneValueEachUnderItsOwnName) {
    // Each flag alone, so that two swapped or dropped on the way cannot hide each other.
    struct FlagCase {
        const char* key;
        // A pointer to member lets one loop set any flag while the key beside it names the entry
        // expected in the text.
        bool StoryFlags::*flag;
    };
    const FlagCase cases[] = {
        {"opened", &StoryFlags::openingBegun},           {"isScening", &StoryFlags::isScening},
        {"isBackHome", &StoryFlags::isBackHome},         {"isMakeDill", &StoryFlags::isMakeDill},
        {"isMakeCarriage", &StoryFlags::isMakeCarriage}, {"isInGravity", &StoryFlags::isInGravity},
        {"isInDeathSea", &StoryFlags::isInDeathSea},     {"isTheEnd", &StoryFlags::isTheEnd},
    };
    for (const FlagCase& c : cases) {
        SaveGame save = Sample();
        // The sample already has two flags set; they are cleared so that only the one under test
        // is on.
        save.story.flags = StoryFlags{};
        save.story.flags.*c.flag = true;
        const std::string text = WriteSave(save);
        const json story = json::parse(text)["story"];
        for (const auto& [key, value] : story.items()) {
            // Apart from the chat list, each entry of the story must be a flag: true under the
            // tested key, false under the others.
            if (key != "chats") {
                EXPECT_EQ(value, key == c.key) << c.key << " alone, " << key << " written";
            }
        }
        const auto read = ReadSave(text, Rules(), "save.json");
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(read.value().story.flags, save.story.flags) << c.key << " alone";
    }
}

// One edit to the sample's document and the exact error it must produce, path and offending value
// included.
struct Refusal {
    const char* name;
    void (*change)(json&);
    const char* message;
};

TEST_F(SaveFormat, RefusesWhatCannotBeResumedNamingTheEntry) {
    const Refusal refusals[] = {
        {"newer", [](json& d) { d["version"] = 7; },
         "save.json: version 7 is from a newer game (this one reads up to 1)"},
        {"older", [](json& d) { d["version"] = 0; },
         "save.json: version must be from 1 to 1, not 0"},
        {"no carriage",
         [](json& d) {
             d["train"][0]["card"]["id"] = "SuiShi";
             // The carriage's slotMax goes too, since on a plain card it is an error in its own
             // right and could be reported instead.
             d["train"][0]["card"].erase("slotMax");
         },
         "save.json: train[0].card \"SuiShi\": is no carriage"},
        {"store on a plain card", [](json& d) { d["cells"][0]["slotMax"] = 5; },
         "save.json: cells[0] \"SuiShi\": slotMax is only for a carriage"},
        {"countdown on a plain card", [](json& d) { d["cells"][1]["countdown"] = 2; },
         "save.json: cells[1] \"YuanTie\": countdown is only for a device"},
        {"too many slots",
         [](json& d) {
             // The sample's hold lists two slots; six more make 8, over its slotMax of 5.
             for (int i = 0; i < 6; ++i) {
                 d["train"][0]["backpack"].push_back(nullptr);
             }
         },
         "save.json: train[0].backpack must hold at most 5 slots, not 8"},
        {"upgrade slots", [](json& d) { d["player"]["upgrades"].erase(0); },
         "save.json: player: upgrades must list the 5 upgrade slots, each an identifier or null"},
        {"not an upgrade", [](json& d) { d["player"]["upgrades"][1] = "SuiShi"; },
         "save.json: player: upgrades: \"SuiShi\" is no upgrade of the game"},
        {"train on a cell", [](json& d) { d["train"][0]["at"] = d["player"]["at"]; },
         "save.json: train[0]: at [25, 44] is taken twice"},
        {"hp", [](json& d) { d["player"]["hp"] = 2000000; },
         "save.json: player: hp must be from 0 to 1000000, not 2000000"},
        {"seed", [](json& d) { d["origin"]["seed"] = "12"; },
         "save.json: origin: seed must be 16 hex digits, not \"12\""},
        {"unknown chat", [](json& d) { d["story"]["chats"][1] = "Start9"; },
         "save.json: story: chats[1] \"Start9\" is no chat of the game"},
        {"chats not a list", [](json& d) { d["story"]["chats"] = "Start1"; },
         "save.json: story: chats must be a list of texts, not \"Start1\""},
    };
    for (const Refusal& r : refusals) {
        // Each case edits a freshly written document, so no change carries over to the next.
        const auto read = ReadSave(Changed(r.change), Rules(), "save.json");
        EXPECT_FALSE(read.ok()) << r.name;
        EXPECT_EQ(read.error(), r.message) << r.name;
    }
}

TEST(RandomState, GoesOnFromWhereItWasRead) {
    engine::Random first(42);
    // One draw moves the generator off its starting point, so the test covers a state in
    // mid-stream and not just a seed.
    first.Range(0, 100);
    engine::Random second(7);
    ASSERT_TRUE(second.SetState(first.GetState()));
    // Both generators draw once per round and so stay in step; an extra draw from either would
    // break the comparison.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(second.Range(0, 1000), first.Range(0, 1000));
    }
}

TEST(RandomState, RefusesTheAllZeroState) {
    engine::Random random(3);
    // Kept to show that a refused state leaves the generator exactly as it was, not half
    // overwritten.
    const engine::Random::State before = random.GetState();
    EXPECT_FALSE(random.SetState({0, 0}));
    EXPECT_EQ(random.GetState(), before);
}

}  // namespace
}  // namespace game
