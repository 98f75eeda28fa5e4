/*
 * Checks that the card loader accepts the fixture catalogue and rejects damaged ones with an exact
 * message. A test takes a fresh document from MinimalCards, breaks it, and passes it to Load,
 * which writes it as text and runs LoadCards on the file. Message then puts the file's name before
 * the expected text. It reads the path that LoadText stored, so loading has to come first. The
 * larger tests are tables of Broken cases, whose indexes depend on the fixture's row order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "CardFixture.h"
#include "TempDir.h"
#include "game/content/CardLoader.h"
#include "game/content/JsonFile.h"
#include "game/record/PlayerCard.h"

namespace game {
namespace {

using nlohmann::json;
using testing::MinimalCards;
using testing::NamedCards;
using testing::TempDir;

// GoogleTest creates a new object of this class for each test, so the directory and the path are
// not shared between tests.
class CardLoaderErrors : public ::testing::Test {
protected:
    // Takes raw text so that tests can also supply input that is not JSON. It sets file, which
    // Message needs afterwards.
    LoadResult<CardContent> LoadText(const std::string& text) {
        file = dir.Write("cards.json", text);
        return LoadCards(file);
    }
    // Serialising with an indent of 2 sends the document through the same reading and parsing as a
    // real file, instead of handing the loader a parsed object.
    LoadResult<CardContent> Load(const json& doc) { return LoadText(doc.dump(2)); }
    /// The message as it should read: the file first, then what went wrong where.
    std::string Message(const std::string& rest) const { return DisplayName(file) + ": " + rest; }

    TempDir dir;
    // The path of the last load. It stays empty until LoadText or the test itself sets it.
    std::filesystem::path file;
};

// Shows that the undamaged fixture loads, which the other tests rely on: a failure there can then
// be put down to the one change they make.
TEST_F(CardLoaderErrors, TheMinimalCatalogueLoadsAndLinksItsRecipe) {
    const LoadResult<CardContent> result = Load(MinimalCards());
    ASSERT_TRUE(result.ok()) << result.error();
    const CardCollection& cards = result.value().cardCollection;
    const CardPtr drill = cards.Match("NieHeZuan");
    // Stops here if the lookup finds nothing, because the next lines dereference the pointer. The
    // size check below protects the indexing in the same way.
    ASSERT_NE(drill, nullptr);
    ASSERT_EQ(drill->needCards.size(), 2u);
    // The recipe refers to the authored records themselves.
    EXPECT_EQ(drill->needCards[0], cards.Match("YuanNie"));
    // Compares pointers, not contents, so a recipe holding an equal copy of the card would fail.
    EXPECT_EQ(drill->needCards[1], cards.Match("YuanTie"));
    EXPECT_EQ(drill->needNumber, (std::vector<int>{3, 4}));
    ASSERT_NE(result.value().player, nullptr);
    EXPECT_EQ(result.value().player->fuel, 100);  // unset fields keep the record defaults
}

TEST_F(CardLoaderErrors, AMissingFileIsNamed) {
    // Nothing is written, so the path names a file that does not exist. It is set by hand because
    // LoadText, which normally sets it, is not called.
    file = dir.path() / "cards.json";
    const LoadResult<CardContent> result = LoadCards(file);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), Message("file not found"));
}

TEST_F(CardLoaderErrors, BadJsonNamesTheFileAndThePlace) {
    // An array that is never closed, an empty file, and a trailing comma after the last member.
    for (const std::string text : {"{\n  \"objectCards\": [\n}\n", "", "{\"a\": 1,}"}) {
        const LoadResult<CardContent> result = LoadText(text);
        ASSERT_FALSE(result.ok()) << text;
        // A result of 0 from rfind with start 0 means that the error begins with this text. The
        // rest is the parser's own wording, so it is not compared exactly.
        EXPECT_EQ(result.error().rfind(Message("not valid JSON: "), 0), 0u) << result.error();
        // The position has to survive into the message, while the JSON library's own exception
        // tag, checked next, must not.
        EXPECT_NE(result.error().find("line"), std::string::npos) << result.error();
        EXPECT_EQ(result.error().find("json.exception"), std::string::npos) << result.error();
    }
}

// Removes one named card at a time from a fresh fixture and expects the error to give that card
// and its class, such as "Air" is missing; the game needs it as an ObjectCard.
TEST_F(CardLoaderErrors, EveryIdentifierTheRulesNameMustBeThere) {
    for (const testing::NamedCard& named : NamedCards()) {
        json doc = MinimalCards();
        json& list = doc[testing::ListFor(named.className)];
        for (auto it = list.begin(); it != list.end(); ++it) {
            if ((*it)["id"] == named.id) {
                // Erasing invalidates the iterator, so the loop has to end at once. One erase is
                // enough because each id occurs once in the fixture.
                list.erase(it);
                break;
            }
        }
        // Keep the recipe valid so that only the missing card is wrong.
        if (std::string(named.id) == "YuanNie" || std::string(named.id) == "YuanTie" ||
            std::string(named.id) == "NieHeZuan") {
            // Without YuanNie or YuanTie the recipe would name an unknown card, and that could be
            // reported instead. Erasing by key does nothing on upgrades that have no recipe.
            for (json& upgrade : doc["upgradeCards"]) {
                upgrade.erase("needCards");
                upgrade.erase("needNumber");
            }
        }
        const std::string className = named.className;
        // The article is part of the exact message: "an" before ObjectCard, UpgradeCard and
        // ApparatusCard, "a" before the remaining classes.
        const std::string article =
            className == "ObjectCard" || className == "UpgradeCard" || className == "ApparatusCard"
                ? "an "
                : "a ";
        const LoadResult<CardContent> result = Load(doc);
        ASSERT_FALSE(result.ok()) << named.id;
        EXPECT_EQ(result.error(),
                  Message("\"" + std::string(named.id) + "\" is missing; the game needs it as " +
                          article + className));
    }
}

// One row of a table test. The label appears only when a check fails, and the edit is applied to a
// fresh fixture document.
struct Broken {
    const char* what;
    std::function<void(json&)> breakIt;
    std::string message;  ///< after the file name
};

// Appends a copy before erasing the original, since erasing first would lose the entry. The card
// lands at the end of the target list, so its new index is the old length: 20 for objectCards, 3
// for carriageCards. Later entries in the source list move down by one.
void MoveCard(json& doc, const std::string& from, std::size_t index, const std::string& to) {
    doc[to].push_back(doc[from][index]);
    doc[from].erase(index);
}

TEST_F(CardLoaderErrors, ARecordOfTheWrongKindIsNamed) {
    // The card is present in each case but has another class, so the error must describe the
    // mismatch and not call the card missing. A moved card carries no class field and is read as
    // the class of its new list.
    const Broken cases[] = {
        {"backpack as a plain carriage",
         [](json& d) { d["carriageCards"][0]["class"] = "CarriageCard"; },
         R"(carriageCards[0] "HuCang": the game needs "HuCang" to be a BackpackCard, but it is a CarriageCard)"},
        {"furnace as a backpack", [](json& d) { d["carriageCards"][1]["class"] = "BackpackCard"; },
         R"(carriageCards[1] "LightFurnaceCard_1": the game needs "LightFurnaceCard_1" to be a LightFurnaceCard, but it is a BackpackCard)"},
        {"device among the object cards",
         [](json& d) { MoveCard(d, "apparatusCards", 0, "objectCards"); },
         R"(objectCards[20] "BaoZhaZhuangZhi": the game needs "BaoZhaZhuangZhi" to be an ApparatusCard, but it is an ObjectCard)"},
        {"station as a carriage",
         [](json& d) {
             MoveCard(d, "craftingCards", 0, "carriageCards");
             // The moved entry follows the three carriages at 0 to 2. It needs an explicit class
             // because entries in this list state theirs.
             d["carriageCards"][3]["class"] = "CarriageCard";
         },
         R"(carriageCards[3] "Crafting": the game needs "Crafting" to be a CraftingCard, but it is a CarriageCard)"},
        {"upgrade as a plain object card",
         [](json& d) { MoveCard(d, "upgradeCards", 0, "objectCards"); },
         R"(objectCards[20] "YuanTieZuan": the game needs "YuanTieZuan" to be an UpgradeCard, but it is an ObjectCard)"},
    };
    for (const Broken& c : cases) {
        // A new document per case keeps the damage of one row from leaking into the next.
        json doc = MinimalCards();
        c.breakIt(doc);
        const LoadResult<CardContent> result = Load(doc);
        ASSERT_FALSE(result.ok()) << c.what;
        EXPECT_EQ(result.error(), Message(c.message)) << c.what;
    }
}

TEST_F(CardLoaderErrors, ABrokenEntryIsNamedWithItsProblem) {
    // Each row makes one change and expects the list, index, id and field in the message. An
    // absent needNumber counts as 0 entries, so it fails against the 2 in needCards. The fixture
    // gives NieHeZuan no upgradeType, which is why it is reported as kind All. The value
    // 10000000000 is whole but above 2147483647, the largest 32-bit signed integer, and gets the
    // same message as a fraction.
    const Broken cases[] = {
        {"recipe lists of different lengths",
         [](json& d) { d["upgradeCards"][1]["needNumber"] = {3}; },
         R"(upgradeCards[1] "NieHeZuan": needNumber has 1 entries but needCards has 2)"},
        {"recipe without numbers", [](json& d) { d["upgradeCards"][1].erase("needNumber"); },
         R"(upgradeCards[1] "NieHeZuan": needNumber has 0 entries but needCards has 2)"},
        {"recipe naming an unknown card",
         [](json& d) { d["upgradeCards"][1]["needCards"][1] = "YuanNei"; },
         R"(upgradeCards[1] "NieHeZuan": needCards[1] "YuanNei" is not in the catalogue)"},
        {"recipe naming a card by its shown name",
         [](json& d) { d["upgradeCards"][1]["needCards"][0] = "YuanNie名"; },
         R"(upgradeCards[1] "NieHeZuan": needCards[0] "YuanNie名" is not in the catalogue)"},
        {"recipe asking for nothing", [](json& d) { d["upgradeCards"][1]["needNumber"][0] = 0; },
         R"(upgradeCards[1] "NieHeZuan": needNumber[0] must be from 1 to 999, not 0)"},
        {"station offering a plain card",
         [](json& d) {
             // The device at index 0 may be crafted, so the error has to point at index 1.
             d["craftingCards"][0]["craftableCards"] = {"BaoZhaZhuangZhi", "SuiShi"};
         },
         R"(craftingCards[0] "Crafting": craftableCards[1] "SuiShi" cannot be crafted: it is an ObjectCard, and a station makes only upgrades of a kind other than All, devices and carriages)"},
        {"station offering an upgrade of kind All",
         [](json& d) { d["craftingCards"][0]["craftableCards"] = {"NieHeZuan"}; },
         R"(craftingCards[0] "Crafting": craftableCards[0] "NieHeZuan" cannot be crafted: it is an UpgradeCard of kind All, and a station makes only upgrades of a kind other than All, devices and carriages)"},
        {"text where a number belongs", [](json& d) { d["objectCards"][1]["stackLimit"] = "ten"; },
         R"(objectCards[1] "SuiShi": stackLimit must be a whole number, not "ten")"},
        {"fraction where a whole number belongs",
         [](json& d) { d["objectCards"][1]["excavationCount"] = 1.5; },
         R"(objectCards[1] "SuiShi": excavationCount must be a whole number, not 1.5)"},
        {"number too large for the field",
         [](json& d) { d["objectCards"][1]["excavationCount"] = 10000000000LL; },
         R"(objectCards[1] "SuiShi": excavationCount must be a whole number, not 10000000000)"},
        {"number where a flag belongs", [](json& d) { d["objectCards"][1]["canStack"] = 1; },
         R"(objectCards[1] "SuiShi": canStack must be true or false, not 1)"},
        {"unknown face", [](json& d) { d["objectCards"][1]["status"] = "Up"; },
         R"(objectCards[1] "SuiShi": status must be "Front" or "Back", not "Up")"},
        {"unknown upgrade kind", [](json& d) { d["upgradeCards"][0]["upgradeType"] = "Hook"; },
         R"(upgradeCards[0] "YuanTieZuan": upgradeType must be one of "All", "Drill", "Engine", "Detector", "Attachment", not "Hook")"},
        {"misspelt field", [](json& d) { d["objectCards"][1]["stackLimt"] = 5; },
         R"(objectCards[1] "SuiShi": unknown field "stackLimt")"},
        {"field of another kind", [](json& d) { d["objectCards"][1]["countdown"] = 3; },
         R"(objectCards[1] "SuiShi": unknown field "countdown")"},
        {"entry without an id", [](json& d) { d["objectCards"][2].erase("id"); },
         R"(objectCards[2]: id is missing)"},
        {"entry without a name", [](json& d) { d["objectCards"][2].erase("cardName"); },
         R"(objectCards[2] "YuanTie": cardName is missing)"},
        {"entry that is not an object", [](json& d) { d["objectCards"][2] = "YuanTie"; },
         R"(objectCards[2]: must be an object {...}, not "YuanTie")"},
        {"identifier used twice",
         [](json& d) {
             // The copy is appended at index 20. The message names it as the faulty entry and
             // gives objectCards[1] as the first user of the id.
             d["objectCards"].push_back({{"id", "SuiShi"}, {"cardName", "x"}});
         },
         R"(objectCards[20] "SuiShi": id is already used by objectCards[1])"},
        {"unknown class", [](json& d) { d["objectCards"][1]["class"] = "Rock"; },
         R"(objectCards[1] "SuiShi": class "Rock" is not a card class)"},
        {"class that does not belong in the list",
         [](json& d) { d["objectCards"][1]["class"] = "BackpackCard"; },
         R"(objectCards[1] "SuiShi": class BackpackCard does not belong in objectCards, which holds ObjectCard records)"},
        {"train member that is no carriage", [](json& d) { d["player"]["carriages"] = {"SuiShi"}; },
         R"(player "Player": carriages[0] "SuiShi" must be a CarriageCard, not an ObjectCard)"},
        {"player of another class", [](json& d) { d["player"]["class"] = "BackpackCard"; },
         R"(player "Player": class BackpackCard does not belong in player, which holds PlayerCard records)"},
        {"unknown picture motif",
         [](json& d) {
             // The inner braces form a key and value pair, so this builds an object with one
             // member.
             d["objectCards"][1]["picture"] = {{"motif", "gem"}};
         },
         R"(objectCards[1] "SuiShi": picture: motif "gem" is not one of rock, ore, light, air, device, drill, engine, detector, attachment, cargo, fuel, furnace, station, player)"},
        {"picture pattern out of range",
         [](json& d) {
             // The motif is valid here, so the pattern, 9 against an upper bound of 5, is the only
             // fault.
             d["objectCards"][1]["picture"] = {{"motif", "rock"}, {"pattern", 9}};
         },
         R"(objectCards[1] "SuiShi": picture: pattern must be from 0 to 5, not 9)"},
        {"picture colour malformed",
         [](json& d) {
             // Five hex digits where "#rrggbb" needs six.
             d["objectCards"][1]["picture"] = {{"motif", "rock"}, {"base", "#12345"}};
         },
         R"(objectCards[1] "SuiShi": picture: base must be a colour "#rrggbb", not "#12345")"},
        {"list missing", [](json& d) { d.erase("craftingCards"); }, "craftingCards is missing"},
        {"list of the wrong type",
         [](json& d) {
             // The double braces produce the object {"id":"Crafting"} and not a list holding one
             // card, which is the fault wanted here.
             d["craftingCards"] = {{"id", "Crafting"}};
         },
         R"(craftingCards must be a list of cards, not {"id":"Crafting"})"},
        {"player missing", [](json& d) { d.erase("player"); }, "player is missing"},
        {"unknown list", [](json& d) { d["deviceCards"] = json::array(); },
         R"(unknown field "deviceCards")"},
    };
    for (const Broken& c : cases) {
        json doc = MinimalCards();
        c.breakIt(doc);
        const LoadResult<CardContent> result = Load(doc);
        // A case that loads by mistake ends the whole test, because there is no error to compare.
        // A wrong message fails only its own row.
        ASSERT_FALSE(result.ok()) << c.what;
        EXPECT_EQ(result.error(), Message(c.message)) << c.what;
    }
}

TEST_F(CardLoaderErrors, ADocumentThatIsNoObjectIsNamed) {
    // An empty array is valid JSON, so it passes the parser and must be refused for its shape.
    const LoadResult<CardContent> result = LoadText("[]");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), Message("must be an object {...}, not []"));
}

TEST_F(CardLoaderErrors, TheFirstProblemInTheFileIsTheOneReported) {
    json doc = MinimalCards();
    // Three faults at once, with only this one expected in the message. The JSON library writes
    // object keys in sorted order, so objectCards comes before upgradeCards in the text, and index
    // 3 comes before index 5.
    doc["objectCards"][3]["stackLimit"] = "x";
    doc["objectCards"][5]["stackLimit"] = "y";
    doc["upgradeCards"][1]["needNumber"] = {3};
    const LoadResult<CardContent> result = Load(doc);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(),
              Message(R"(objectCards[3] "YuanNie": stackLimit must be a whole number, not "x")"));
}

}  // namespace
}  // namespace game
