// Data the game cannot serve is refused at load with one short line, whatever is in it:
// numbers past what the rules can run with, texts that would break a line or a screen,
// and files too large or too deep to parse.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "CardFixture.h"
#include "SettingsFixture.h"
#include "TempDir.h"
#include "game/content/CardLoader.h"
#include "game/content/ContentLimits.h"
#include "game/content/JsonFile.h"
#include "game/content/Settings.h"

namespace game {
namespace {

using nlohmann::json;
using testing::MinimalCards;
using testing::TempDir;
using testing::ValidSettings;

// One change to a valid document and the message it must cause.
struct BrokenBound {
    const char* what;
    std::function<void(json&)> breakIt;
    std::string message;  ///< after the file name
};

/// A message fit for one line of a terminal: no line break or other control character,
/// and short whatever the file held.
void ExpectOneShortLine(const std::string& message, const std::string& what) {
    // The cast matters where char is signed: the bytes of a Chinese character or of the "…" that
    // marks a cut would be negative there and count as below 0x20.
    EXPECT_TRUE(std::none_of(message.begin(), message.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        << what << ": " << message;
    // A fixed ceiling in bytes holds even for the cases that put thousands of characters into the
    // file, so a loader that quotes a value uncut fails here.
    EXPECT_LT(message.size(), 400u) << what;
}

// Starts from an explicit array, so zero repeats give an empty list and not a JSON null.
json Repeated(const json& item, std::size_t times) {
    json list = json::array();
    for (std::size_t i = 0; i < times; ++i) {
        list.push_back(item);
    }
    return list;
}

class LoaderBounds : public ::testing::Test {
protected:
    // A template because the card and settings loaders give results of different types; all it
    // needs from them is ok() and error().
    template <class Load>
    void ExpectRefused(const BrokenBound& c, const json& valid, const char* fileName, Load load) {
        // Works on a copy, so the caller's valid document is never changed by a case.
        json doc = valid;
        c.breakIt(doc);
        // The document goes through a real file. Writing it with dump turns control characters
        // into escapes, so a NUL or a line break gets past the JSON parser and reaches the
        // loader's own check of the text. It also means the strings must be valid UTF-8, since
        // dump throws on anything else.
        const auto file = dir.Write(fileName, doc.dump());
        const auto result = load(file);
        // Leaves only this helper on failure, so the caller's loop goes on to its next case.
        ASSERT_FALSE(result.ok()) << c.what;
        // The whole message is compared, with the file shown the way the loader shows it, so any
        // change of wording in a loader has to be repeated in these tables.
        EXPECT_EQ(result.error(), DisplayName(file) + ": " + c.message) << c.what;
        ExpectOneShortLine(result.error(), c.what);
    }

    // The cases of a test write the same file name in turn, each replacing the one before.
    TempDir dir;
};

// Covers both ends of each range with values just outside it (0 slots, -1 hardness) and with the
// extremes of int, where later arithmetic could overflow. An index such as objectCards[1] is a
// position in MinimalCards, so changing that fixture's order breaks the expected ids.
TEST_F(LoaderBounds, CardNumbersOutsideWhatTheRulesRunWithAreRefused) {
    // Some ceilings are tighter than the limit field beside them: fuel may go up to 100 here
    // though fuelLimit itself may reach 1000000, and stackCount up to 10 though stackLimit may
    // reach 999. The furnace cases use 1e308 and -1e39, which a double holds but a float cannot,
    // and the message still shows the number as written, so the range has to be checked before the
    // value is narrowed to float.
    const BrokenBound cases[] = {
        {"backpack of a hundred thousand slots",
         [](json& d) { d["carriageCards"][0]["slotMax"] = 100000; },
         R"(carriageCards[0] "HuCang": slotMax must be from 1 to 32, not 100000)"},
        {"backpack of the largest int slots",
         [](json& d) { d["carriageCards"][0]["slotMax"] = 2147483647; },
         R"(carriageCards[0] "HuCang": slotMax must be from 1 to 32, not 2147483647)"},
        {"player without slots", [](json& d) { d["player"]["slotMax"] = 0; },
         R"(player "Player": slotMax must be from 1 to 32, not 0)"},
        {"empty fuel tank limit", [](json& d) { d["player"]["fuelLimit"] = 0; },
         R"(player "Player": fuelLimit must be from 1 to 1000000, not 0)"},
        {"negative fuel limit", [](json& d) { d["player"]["fuelLimit"] = -100; },
         R"(player "Player": fuelLimit must be from 1 to 1000000, not -100)"},
        {"fuel of the smallest int", [](json& d) { d["player"]["fuel"] = -2147483648LL; },
         R"(player "Player": fuel must be from 0 to 100, not -2147483648)"},
        {"fuel above its limit", [](json& d) { d["player"]["fuel"] = 101; },
         R"(player "Player": fuel must be from 0 to 100, not 101)"},
        {"dig paid with negative fuel", [](json& d) { d["player"]["fuelConsumption"] = -5; },
         R"(player "Player": fuelConsumption must be from 0 to 1000000, not -5)"},
        {"no hit points to live on", [](json& d) { d["player"]["hpLimit"] = 0; },
         R"(player "Player": hpLimit must be from 1 to 1000000, not 0)"},
        {"a player that starts dead", [](json& d) { d["player"]["hp"] = 0; },
         R"(player "Player": hp must be from 1 to 100, not 0)"},
        {"drill of the largest int", [](json& d) { d["player"]["excavationDepth"] = 2147483647; },
         R"(player "Player": excavationDepth must be from 0 to 10000, not 2147483647)"},
        {"negative drill", [](json& d) { d["player"]["excavationDepth"] = -1; },
         R"(player "Player": excavationDepth must be from 0 to 10000, not -1)"},
        {"sensing the whole board", [](json& d) { d["player"]["detectionRange"] = 5000; },
         R"(player "Player": detectionRange must be from 0 to 32, not 5000)"},
        {"card no drill can cut",
         [](json& d) { d["objectCards"][1]["requiredExcavation"] = -2147483648LL; },
         R"(objectCards[1] "SuiShi": requiredExcavation must be from 0 to 10000, not -2147483648)"},
        {"card of the largest strength",
         [](json& d) { d["objectCards"][1]["requiredExcavation"] = 2147483647; },
         R"(objectCards[1] "SuiShi": requiredExcavation must be from 0 to 10000, not 2147483647)"},
        {"negative hardness", [](json& d) { d["objectCards"][1]["excavationCount"] = -1; },
         R"(objectCards[1] "SuiShi": excavationCount must be from 0 to 100000, not -1)"},
        {"stack limit of none", [](json& d) { d["objectCards"][1]["stackLimit"] = 0; },
         R"(objectCards[1] "SuiShi": stackLimit must be from 1 to 999, not 0)"},
        {"stack limit of the largest int",
         [](json& d) { d["objectCards"][1]["stackLimit"] = 2147483647; },
         R"(objectCards[1] "SuiShi": stackLimit must be from 1 to 999, not 2147483647)"},
        {"stack above its limit", [](json& d) { d["objectCards"][1]["stackCount"] = 11; },
         R"(objectCards[1] "SuiShi": stackCount must be from 1 to 10, not 11)"},
        {"light stone of endless fuel",
         [](json& d) { d["objectCards"][4]["producedFuelQuantity"] = 2147483647; },
         R"(objectCards[4] "DarkLightStone": producedFuelQuantity must be from 0 to 100000, not 2147483647)"},
        {"recipe of a thousand stones",
         [](json& d) { d["upgradeCards"][1]["needNumber"][1] = 1000; },
         R"(upgradeCards[1] "NieHeZuan": needNumber[1] must be from 1 to 999, not 1000)"},
        {"device that never goes off",
         [](json& d) { d["apparatusCards"][0]["countdown"] = 2147483647; },
         R"(apparatusCards[0] "BaoZhaZhuangZhi": countdown must be from 0 to 10000, not 2147483647)"},
        {"negative countdown", [](json& d) { d["apparatusCards"][0]["countdown"] = -1; },
         R"(apparatusCards[0] "BaoZhaZhuangZhi": countdown must be from 0 to 10000, not -1)"},
        {"blast over the whole board", [](json& d) { d["apparatusCards"][0]["range"] = 100000; },
         R"(apparatusCards[0] "BaoZhaZhuangZhi": range must be from 0 to 32, not 100000)"},
        {"furnace busy for ever", [](json& d) { d["carriageCards"][1]["processTime"] = 1e308; },
         R"(carriageCards[1] "LightFurnaceCard_1": processTime must be from -3600 to 3600, not 1e+308)"},
        {"furnace time past the float range",
         [](json& d) { d["carriageCards"][1]["processTime"] = -1e39; },
         R"(carriageCards[1] "LightFurnaceCard_1": processTime must be from -3600 to 3600, not -1e+39)"},
        {"negative burning time",
         [](json& d) {
             // The first time is in range and the second is not, so the message must point to
             // processableTime[1]. Unlike processTime, which may be as low as -3600, these must
             // not be negative.
             d["carriageCards"][1]["processableTime"] = {1.5, -1};
         },
         R"(carriageCards[1] "LightFurnaceCard_1": processableTime[1] must be from 0 to 3600, not -1)"},
    };
    for (const BrokenBound& c : cases) {
        ExpectRefused(c, MinimalCards(), "cards.json", &LoadCards);
    }
}

TEST_F(LoaderBounds, TextsThatCannotBeShownOnOneLineAreRefused) {
    // One of the cases captures this string by reference, so it has to outlive the table; both
    // live until the end of the test.
    const std::string longKey(10000, 'k');
    // When the id itself is at fault the message names the entry by its index alone, as quoting
    // the id would put the bad text into the message. Other values are quoted in printable form: a
    // line break as \n, a delete byte as "?", and a long value cut short with "…".
    const BrokenBound cases[] = {
        {"player named by a NUL", [](json& d) { d["player"]["id"] = std::string(1, '\0'); },
         "player: id holds a control character (at byte 0)"},
        {"empty identifier", [](json& d) { d["objectCards"][2]["id"] = ""; },
         "objectCards[2]: id must not be empty"},
        {"identifier longer than a name can be",
         [](json& d) { d["objectCards"][2]["id"] = std::string(65, 'x'); },
         "objectCards[2]: id must be at most 64 bytes long, not 65"},
        {"empty shown name", [](json& d) { d["objectCards"][2]["cardName"] = ""; },
         R"(objectCards[2] "YuanTie": cardName must not be empty)"},
        {"name over two lines", [](json& d) { d["objectCards"][2]["cardName"] = "原\n铁"; },
         R"(objectCards[2] "YuanTie": cardName holds a control character (at byte 3))"},
        {"name ending in a line separator",
         [](json& d) { d["objectCards"][2]["nameEn"] = "Iron\u2028"; },
         R"(objectCards[2] "YuanTie": nameEn holds a control character (at byte 4))"},
        {"C1 control in a description",
         [](json& d) { d["objectCards"][2]["descriptionEn"] = "a\u0085b"; },
         R"(objectCards[2] "YuanTie": descriptionEn holds a control character (at byte 1))"},
        {"description of a whole book",
         [](json& d) { d["objectCards"][2]["description"] = std::string(5000, 'a'); },
         R"(objectCards[2] "YuanTie": description must be at most 2000 bytes long, not 5000)"},
        {"recipe naming an empty id", [](json& d) { d["upgradeCards"][1]["needCards"][0] = ""; },
         R"(upgradeCards[1] "NieHeZuan": needCards[0] must not be empty)"},
        {"train member with an escape sequence",
         [](json& d) { d["player"]["carriages"] = {"Hu\u001b[2JCang"}; },
         R"(player "Player": carriages[0] holds a control character (at byte 2))"},
        {"class over two lines", [](json& d) { d["objectCards"][1]["class"] = "Rock\nCard"; },
         R"(objectCards[1] "SuiShi": class "Rock\nCard" is not a card class)"},
        {"class ending in a delete byte",
         [](json& d) { d["objectCards"][1]["class"] = "Rock\x7f"; },
         R"(objectCards[1] "SuiShi": class "Rock?" is not a card class)"},
        {"misspelt field with a line break",
         [](json& d) { d["objectCards"][1]["stack\nLimit"] = 5; },
         R"(objectCards[1] "SuiShi": unknown field "stack\nLimit")"},
        {"field name of ten thousand letters",
         [&longKey](json& d) { d["objectCards"][1][longKey] = 5; },
         R"(objectCards[1] "SuiShi": unknown field "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk…)"},
        {"motif of a thousand letters",
         [](json& d) {
             // The motif sits one object deeper, so the message carries "picture:" between the
             // card and the problem.
             d["objectCards"][1]["picture"] = {{"motif", std::string(1000, 'm')}};
         },
         R"(objectCards[1] "SuiShi": picture: motif "mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm… is not one of rock, ore, light, air, device, drill, engine, detector, attachment, cargo, fuel, furnace, station, player)"},
        {"wrong type holding a long value",
         [](json& d) { d["objectCards"][1]["stackLimit"] = Repeated(std::string(100, 'v'), 1000); },
         R"(objectCards[1] "SuiShi": stackLimit must be a whole number, not ["vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv…)"},
    };
    for (const BrokenBound& c : cases) {
        ExpectRefused(c, MinimalCards(), "cards.json", &LoadCards);
    }
}

// Some limits are fixed numbers, such as 500 cards or 200 materials, and others follow the
// carriage's own slotMax: six cards are refused in "HuCang" because it has five slots.
TEST_F(LoaderBounds, ListsLongerThanTheirUseAreRefused) {
    const BrokenBound cases[] = {
        {"catalogue list of five hundred and one cards",
         [](json& d) {
             // MinimalCards already has 20 object cards, so adding 501 gives the 521 in the
             // message.
             for (int i = 0; i < 501; ++i) {
                 // Each added card gets an id of its own, "Extra0" to "Extra500", so that a
                 // repeated id cannot be what stops the load.
                 d["objectCards"].push_back(
                     {{"id", "Extra" + std::to_string(i)}, {"cardName", "x"}});
             }
         },
         "objectCards must hold at most 500 items, not 521"},
        {"recipe of two hundred and one materials",
         [](json& d) {
             // Both lists grow together. With only one of them at 201 their lengths would differ,
             // and the case could fail for that reason instead of the limit.
             d["upgradeCards"][1]["needCards"] = Repeated("YuanTie", 201);
             d["upgradeCards"][1]["needNumber"] = Repeated(1, 201);
         },
         R"(upgradeCards[1] "NieHeZuan": needCards must hold at most 200 items, not 201)"},
        {"carriage fitted with more upgrades than it has slots",
         [](json& d) {
             // One slot is allowed in itself, being the lowest of 1 to 32; it is the two upgrades
             // that no longer fit.
             d["carriageCards"][2]["slotMax"] = 1;
             d["carriageCards"][2]["upgrades"] = {"YuanTieZuan", "NieHeZuan"};
         },
         R"(carriageCards[2] "RanLiaoShi": upgrades must hold at most 1 items, not 2)"},
        {"backpack holding more cards than slots",
         [](json& d) { d["carriageCards"][0]["cards"] = Repeated("SuiShi", 6); },
         R"(carriageCards[0] "HuCang": cards must hold at most 5 items, not 6)"},
    };
    for (const BrokenBound& c : cases) {
        ExpectRefused(c, MinimalCards(), "cards.json", &LoadCards);
    }
}

// The valid settings are changed one field at a time. Limits on a pair of numbers are reported for
// the pair as a whole, with both values shown, so the reader sees which one is out.
TEST_F(LoaderBounds, SettingsOutsideWhatTheBoardAndCameraRunWithAreRefused) {
    // The board cases share this wording and differ only in the pair at its end. Columns come
    // first, then rows: [40,120] is one column short of 41, and [50,22] one row short of 23.
    const std::string board =
        "mapSize must be two whole numbers from [41, 23] to [1024, 1024], not ";
    // Makes the change for one board size. The size is captured by value, because the returned
    // function runs long after the call that made it has ended.
    const auto mapSize = [](json size) { return [size](json& s) { s["mapSize"] = size; }; };
    // The large boards go wrong in different ways: 65536 by 65536 is 2^32 cells, too many to count
    // in 32 bits, while 2147483648 is one more than the largest int and so must be refused before
    // it is narrowed. The control character in the privacy link is reported ahead of its form: the
    // line break follows 20 bytes that read as a web address.
    const BrokenBound cases[] = {
        {"board too large to allocate", mapSize({65536, 65536}), board + "[65536,65536]"},
        {"board of gigabytes", mapSize({5000, 5000}), board + "[5000,5000]"},
        {"board past the float range", mapSize({1e308, 120}), board + "[1e+308,120]"},
        {"board of 2^31 columns", mapSize({2147483648LL, 120}), board + "[2147483648,120]"},
        {"board of 2^31 rows", mapSize({50, 2147483648LL}), board + "[50,2147483648]"},
        {"board narrower than its stations", mapSize({40, 120}), board + "[40,120]"},
        {"board shorter than its fixed placements", mapSize({50, 22}), board + "[50,22]"},
        {"board smaller than the start cell", mapSize({20, 10}), board + "[20,10]"},
        {"negative board", mapSize({-50, 120}), board + "[-50,120]"},
        {"flat cards",
         [](json& s) {
             // A card may extend in either direction, so the sign of a size is free, but its
             // magnitude must be at least 0.01; zero would leave the card flat.
             s["cardSize"] = {0.38, 0};
         },
         "cardSize must be two sizes of 0.01 to 100 either way, not [0.38,0]"},
        {"cards past the float range",
         [](json& s) {
             // The second size is within range, so the whole pair is refused for the first alone.
             s["cardSize"] = {1e39, -0.56};
         },
         "cardSize must be two sizes of 0.01 to 100 either way, not [1e+39,-0.56]"},
        {"gaps that fold the rows onto each other",
         [](json& s) {
             // Both gaps are well under 100, so it is the direction that is refused: the gap
             // between rows has to have the same sign as the card's height, or each row would be
             // laid back over the one before.
             s["spacing"] = {0.03, 0.05};
         },
         "spacing must be two gaps of at most 100 that run the way cardSize does, not [0.03,0.05]"},
        {"gap wider than any screen",
         [](json& s) {
             // The second gap runs the right way here, which leaves the size of the first, 1000
             // against at most 100, as the only fault.
             s["spacing"] = {1000, -0.05};
         },
         "spacing must be two gaps of at most 100 that run the way cardSize does, not "
         "[1000,-0.05]"},
        {"camera showing a negative width", [](json& s) { s["targetWidth"] = -4.5; },
         "targetWidth must be from 0.1 to 10000, not -4.5"},
        {"camera past the float range", [](json& s) { s["targetWidth"] = 1e300; },
         "targetWidth must be from 0.1 to 10000, not 1e+300"},
        {"empty privacy link", [](json& s) { s["privacyLink"] = ""; },
         "privacyLink must not be empty"},
        {"privacy link that runs code", [](json& s) { s["privacyLink"] = "javascript:alert(1)"; },
         R"x(privacyLink must be a web address (https://...), not "javascript:alert(1)")x"},
        {"privacy link to a local file", [](json& s) { s["privacyLink"] = "file:///etc/passwd"; },
         R"x(privacyLink must be a web address (https://...), not "file:///etc/passwd")x"},
        {"privacy link over two lines",
         [](json& s) { s["privacyLink"] = "https://example.org/\nfake"; },
         "privacyLink holds a control character (at byte 20)"},
        {"more upgrade slots than a panel holds",
         [](json& s) { s["upgradeSlots"] = Repeated("All", 33); },
         "upgradeSlots must hold at most 32 items, not 33"},
    };
    for (const BrokenBound& c : cases) {
        ExpectRefused(c, ValidSettings(), "settings.json", &LoadSettings);
    }
}

// The counterpart of the refusals: values exactly on a limit must load, which catches a comparison
// that is off by one. It takes the limits from their constants and follows them when they change,
// while the messages in the tests above spell the numbers out and have to be edited by hand.
TEST_F(LoaderBounds, TheLimitsThemselvesAreAccepted) {
    json cards = MinimalCards();
    cards["carriageCards"][0]["slotMax"] = limits::kMostSlots;
    cards["player"]["fuelLimit"] = limits::kMostFuel;
    // Zero is the lowest fuel allowed, and the single hit point below the lowest hp.
    cards["player"]["fuel"] = 0;
    cards["player"]["hpLimit"] = limits::kMostHp;
    cards["player"]["hp"] = 1;
    cards["player"]["excavationDepth"] = limits::kMostExcavation;
    cards["objectCards"][1]["requiredExcavation"] = limits::kMostExcavation;
    cards["objectCards"][1]["stackLimit"] = limits::kMostStack;
    cards["objectCards"][1]["cardName"] = std::string(limits::kLongestName / 3, 'a') + "碎石";
    const auto cardsResult = LoadCards(dir.Write("cards.json", cards.dump()));
    EXPECT_TRUE(cardsResult.ok()) << cardsResult.error();

    json settings = ValidSettings();
    // The narrowest board with the most rows, 41 by 1024, so one document tests both ends of the
    // range.
    settings["mapSize"] = {limits::kFewestColumns, limits::kMostRows};
    // A gap of zero runs in neither direction and is accepted whatever the sign of the card size.
    settings["spacing"] = {0, 0};
    settings["upgradeSlots"] = Repeated("All", limits::kMostSlots);
    const auto settingsResult = LoadSettings(dir.Write("settings.json", settings.dump()));
    EXPECT_TRUE(settingsResult.ok()) << settingsResult.error();
}

// The texts are scanned for size and depth ahead of the parser. The unclosed brackets and the
// padded braces are not valid JSON either, yet the message has to be about depth or size, which
// shows that those checks come first.
TEST_F(LoaderBounds, FilesTooDeepOrTooLargeAreRefusedBeforeTheyAreParsed) {
    struct FileCase {
        const char* what;
        std::string text;
        std::string message;  ///< after the file name
    };
    const std::string deep(100000, '[');
    // One brace and eight brackets make nine levels, a single one past the limit.
    const std::string nine = "{\"a\":[[[[[[[[1]]]]]]]]}";
    // The two braces come on top of kMostFileBytes spaces, so the file is two bytes over the
    // limit.
    const std::string padded = "{" + std::string(limits::kMostFileBytes, ' ') + "}";
    const FileCase cases[] = {
        {"a hundred thousand open brackets", deep, "nesting deeper than 8 levels at line 1"},
        {"nine levels on the third line", "\n\n" + nine, "nesting deeper than 8 levels at line 3"},
        {"a file past four megabytes", padded,
         "file is larger than 4194304 bytes (" + std::to_string(padded.size()) + ")"},
    };
    for (const FileCase& c : cases) {
        // Both loaders must refuse the same texts in the same words, so neither can go without
        // these checks.
        for (const char* name : {"cards.json", "settings.json"}) {
            const auto file = dir.Write(name, c.text);
            const std::string error = std::string(name) == "cards.json"
                                          ? LoadCards(file).error()
                                          : LoadSettings(file).error();
            EXPECT_EQ(error, DisplayName(file) + ": " + c.message) << c.what;
            ExpectOneShortLine(error, c.what);
        }
    }
}

// The parser's own message quotes what it was reading, which could be thousands of characters or
// raw terminal codes. These texts make it fail in the middle of such a token.
TEST_F(LoaderBounds, BadJsonQuotesOnlyAShortPrintableStartOfWhatItRead) {
    // Written as raw bytes and not through dump, which would escape the control characters and
    // throw on \xff, a byte that never occurs in UTF-8. The first text has a bare line break
    // inside a string, the second control and invalid bytes, the third a 3000 digit number
    // followed by a letter.
    const std::string texts[] = {
        "{\"a\": \"" + std::string(5000, 'x') + "\n\"}",
        "{\"a\": \"\x7f\x01\x1b[2J\xff\xfe\"}",
        "{\"a\": [" + std::string(3000, '2') + "h]}",
    };
    for (const std::string& text : texts) {
        const auto file = dir.Write("cards.json", text);
        const std::string error = LoadCards(file).error();
        // rfind from position 0 can match only at the very start, so this checks the beginning of
        // the message and leaves the parser's wording open.
        EXPECT_EQ(error.rfind(DisplayName(file) + ": not valid JSON: ", 0), 0u) << error;
        ExpectOneShortLine(error, text.substr(0, 20));
        // Allows 250 bytes beyond the file's name, so the limit does not depend on how long the
        // temporary path is.
        EXPECT_LT(error.size(), DisplayName(file).size() + 250) << error;
    }
}

// Depth must be counted only outside strings. This description opens 20 brackets and braces, far
// more than the 8 levels allowed, and still has to load.
TEST_F(LoaderBounds, BracketsInsideTextsAreNoNesting) {
    json cards = MinimalCards();
    // The text also holds a backslash followed by a quote. In the file both are escaped, so a scan
    // that loses track of the backslashes would take the quote for the end of the string and count
    // what follows as structure.
    cards["objectCards"][1]["description"] = "[[[[[[[[[[{{{{{{{{{{\\\"]]]";
    const auto result = LoadCards(dir.Write("cards.json", cards.dump()));
    ASSERT_TRUE(result.ok()) << result.error();
    // The text has to come back exactly as it went in, so the scan may look at it but not alter
    // it.
    EXPECT_EQ(result.value().cardCollection.Match("SuiShi")->description,
              "[[[[[[[[[[{{{{{{{{{{\\\"]]]");
}

}  // namespace
}  // namespace game
