// The English table: the shipped one covers every text the player reads, and a broken
// table is one message naming the file, the entry and the problem. The kept settings read
// back what was written and refuse what they cannot use.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Storage.h"
#include "engine/ui/Text.h"
#include "game/carriage/CraftingPages.h"
#include "game/content/Content.h"
#include "game/content/EnglishLoader.h"
#include "game/content/KeptSettings.h"
#include "game/scene/SceneParts.h"
#include "game/settings/Translations.h"

namespace game {
namespace {

using json = nlohmann::json;

// Loads the shipped data once, on the first call, and hands the same object to every later caller.
// A failed load is reported in whichever test called first, and the others then get an empty
// Content; that is why the tests on the shipped table check the english pointer before using it.
const Content& Shipped() {
    static const Content content = [] {
        auto loaded = LoadContent(DRILLTRAIN_DATA_DIR);
        EXPECT_TRUE(loaded.ok()) << loaded.error();
        return loaded.ok() ? std::move(loaded).value() : Content{};
    }();
    return content;
}

/// Every text of `root` and its children that holds Chinese.
void ChineseTexts(const engine::GameObject& root, std::vector<std::string>& out) {
    // An object without a Text component is skipped, but its children are still visited below.
    // Labels without Chinese, such as plain numbers, need no translation and are left out.
    if (const auto* label = root.GetComponent<engine::Text>();
        label != nullptr && HasChinese(label->text())) {
        // The path, a colon and a space go in front of the text, which is the form Missing takes
        // apart again.
        out.push_back(root.Path() + ": " + label->text());
    }
    // Goes down through every level, so a label is found however deeply it is nested.
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        ChineseTexts(*root.child(i), out);
    }
}

// Lists the entries whose text has no English, one per line with the place each was found, or
// gives an empty string when nothing is missing. Comparing the result with "" therefore prints the
// whole list on failure.
std::string Missing(const std::vector<std::string>& texts, const Translations& english) {
    std::string missing;
    for (const std::string& where : texts) {
        // Cuts at the first colon and space: "SuiShi name: 碎石" leaves "碎石". A later one inside the
        // text itself does no harm, but the place in front must not contain one.
        const std::string text = where.substr(where.find(": ") + 2);
        if (english.English(text) == nullptr) {
            missing += "\n  " + where;
        }
    }
    return missing;
}

TEST(ShippedEnglish, EveryCardAndEveryChatLineHasItsEnglish) {
    const Content& content = Shipped();
    ASSERT_NE(content.english, nullptr);
    std::vector<std::string> texts;
    // The player's card is held apart from the collection, so it is added by hand; without that
    // its name would go unchecked.
    std::vector<CardPtr> cards = content.cards.cardCollection.All();
    cards.push_back(content.cards.player);
    for (const CardPtr& card : cards) {
        texts.push_back(card->id + " name: " + card->cardName);
        // A description may be empty and then needs no English, while the name is always required.
        if (!card->description.empty()) {
            texts.push_back(card->id + " description: " + card->description);
        }
    }
    for (const Chat& chat : content.chats) {
        for (const std::string& line : chat.contents) {
            texts.push_back(chat.chatID + ": " + line);
        }
    }
    // With an empty list of texts the check below would pass without testing anything, so a
    // minimum number guards against a load or loop that found nothing.
    EXPECT_GT(texts.size(), 100u);
    EXPECT_EQ(Missing(texts, *content.english), "") << "these have no English";
}

// The labels are taken from the real canvas and panels instead of a written list, so a new Chinese
// label on any of them is covered as soon as it is built.
TEST(ShippedEnglish, EveryInterfaceTextHasItsEnglish) {
    const Content& content = Shipped();
    ASSERT_NE(content.english, nullptr);
    std::vector<std::string> texts;
    const scene::CanvasParts canvas = scene::BuildCanvas(content.settings.privacyLink);
    ChineseTexts(*canvas.root, texts);
    const scene::PanelTemplates panels =
        scene::BuildPanelTemplates(content.settings, {150.0f, 150.0f});
    // The templates are named one by one, so one added to the panels has to be added here too.
    for (const scene::Tree* tree :
         {&panels.backpack, &panels.upgrade, &panels.crafting, &panels.uiCard, &panels.uiCardSlot,
          &panels.cardInfo, &panels.upgradeButton}) {
        ChineseTexts(**tree, texts);
    }
    // Pages count from 1 up to and including kCraftingPageCount. Their titles come from a function
    // and are not read from the labels, so they are added directly.
    for (int page = 1; page <= kCraftingPageCount; ++page) {
        texts.push_back("crafting page " + std::to_string(page) + ": " + CraftingPageTitle(page));
    }
    EXPECT_GT(texts.size(), 20u) << "the walk found the canvas's labels";
    EXPECT_EQ(Missing(texts, *content.english), "") << "these have no English";
}

// A small table that passes, with one entry of each kind: a card's name, its description, a chat
// line and an interface text. Cards and chats are keyed by id, interface texts by the Chinese
// itself. The ids must exist in the shipped data, because that is what the table is checked
// against.
json ValidTable() {
    return {{"cards", {{"SuiShi", {{"name", "Gravel"}, {"description", "Loose gravel."}}}}},
            {"chats", {{"Start1", {"I am the drill car."}}}},
            {"texts", {{"开始", "Start"}}}};
}

// Reads a table against the shipped cards and chats and gives the message, or an empty string if
// it was accepted. The subjects hold only a pointer to the chats, which stays valid because
// Shipped keeps its content for the whole run.
std::string ErrorOf(const json& document) {
    const Content& content = Shipped();
    EnglishSubjects subjects{content.cards.cardCollection.All(), &content.chats};
    subjects.cards.push_back(content.cards.player);
    const auto result = ReadEnglish(document, "data/english.json", subjects);
    return result.ok() ? std::string() : result.error();
}

// The table is written by id but looked up by the Chinese: the entry for "SuiShi" is found under
// "碎石", the name its shipped card carries. Each pointer is checked for null before it is read.
TEST(EnglishTable, AValidTableTranslatesByTheChinese) {
    const Content& content = Shipped();
    EnglishSubjects subjects{content.cards.cardCollection.All(), &content.chats};
    const auto result = ReadEnglish(ValidTable(), "data/english.json", subjects);
    ASSERT_TRUE(result.ok()) << result.error();
    const Translations& table = result.value();
    ASSERT_NE(table.English("碎石"), nullptr);
    EXPECT_EQ(*table.English("碎石"), "Gravel");
    // Relies on "Start1" being the first chat of the shipped file, since that is the chat the
    // table translates.
    ASSERT_NE(table.English(content.chats.front().contents.front()), nullptr);
    EXPECT_EQ(*table.English(content.chats.front().contents.front()), "I am the drill car.");
    EXPECT_EQ(table.English(content.chats.front().contents.back()), nullptr)
        << "a chat may leave its later lines to the Chinese";
    ASSERT_NE(table.English("开始"), nullptr);
    // Four texts: the card's name and description, one chat line and "开始".
    EXPECT_EQ(table.size(), 4u);
}

struct TableCase {
    const char* name;
    std::function<void(json&)> breakIt;
    std::string message;
};

// Each case changes a fresh valid table in one place and expects the full message. "SecondEnglish"
// exists because lookup goes by the Chinese alone: "碎石" already has "Gravel" from its card, so
// "Rubble" under texts would leave two answers for one key.
TEST(EnglishTable, EachBrokenEntryIsOneMessage) {
    const std::vector<TableCase> cases = {
        {"UnknownCard",
         [](json& d) {
             d["cards"]["NoSuchCard"] = {{"name", "x"}};
         },
         "data/english.json: cards \"NoSuchCard\": no card has this id"},
        {"NoName", [](json& d) { d["cards"]["SuiShi"].erase("name"); },
         "data/english.json: cards \"SuiShi\": name is missing"},
        {"MisspeltField", [](json& d) { d["cards"]["SuiShi"]["nmae"] = "x"; },
         "data/english.json: cards \"SuiShi\": unknown field \"nmae\""},
        {"EmptyName", [](json& d) { d["cards"]["SuiShi"]["name"] = ""; },
         "data/english.json: cards \"SuiShi\": name must not be empty"},
        {"UnknownChat", [](json& d) { d["chats"]["Start9"] = {"x"}; },
         "data/english.json: chats \"Start9\": no chat has this id"},
        {"TooManyLines",
         [](json& d) {
             // The shipped chat has three lines, so the fourth has nothing to translate. Fewer
             // lines than the chat would be accepted.
             d["chats"]["MakeDrill"] = {"a", "b", "c", "d"};
         },
         "data/english.json: chats \"MakeDrill\" has 4 lines, the chat 3"},
        {"LineNotText", [](json& d) { d["chats"]["Start1"] = {1}; },
         "data/english.json: chats \"Start1\" must be a list of texts, not [1]"},
        {"ControlInLine", [](json& d) { d["chats"]["Start1"] = {"a\nb"}; },
         "data/english.json: chats \"Start1\": line 0 holds a control character (at byte 1)"},
        {"TextNotText", [](json& d) { d["texts"]["开始"] = 3; },
         "data/english.json: texts \"开始\": English must be a text, not 3"},
        {"SecondEnglish", [](json& d) { d["texts"]["碎石"] = "Rubble"; },
         "data/english.json: texts \"碎石\": English \"Rubble\" is a second English for "
         "\"碎石\" (\"Gravel\" elsewhere)"},
        {"SectionNotObject", [](json& d) { d["texts"] = json::array(); },
         "data/english.json: texts must be an object {...}, not []"},
        {"UnknownSection", [](json& d) { d["buttons"] = json::object(); },
         "data/english.json: unknown field \"buttons\""},
    };
    for (const TableCase& c : cases) {
        json document = ValidTable();
        c.breakIt(document);
        EXPECT_EQ(ErrorOf(document), c.message) << c.name;
    }
}

// Covers the round trip through a storage in memory: nothing kept gives the defaults, and what was
// kept comes back equal.
TEST(KeptSettings, WhatIsKeptReadsBack) {
    engine::MemoryStorage storage;
    EXPECT_EQ(LoadKeptSettings(storage), PlayerSettings{}) << "nothing kept: the defaults";
    const PlayerSettings chosen{Language::English, 0.7f, 0.2f};
    ASSERT_TRUE(KeepSettings(storage, chosen));
    EXPECT_EQ(LoadKeptSettings(storage), chosen);
    const auto text = storage.Read(kSettingsName);
    ASSERT_TRUE(text.has_value());
    // The volume must be written as the short decimal. Widened to double, 0.7f is about
    // 0.69999999, which would make the text awkward to read and edit.
    EXPECT_NE(text->find("\"musicVolume\": 0.7"), std::string::npos) << *text;
}

struct SettingsCase {
    const char* text;
    std::string message;
};

// Each text breaks one rule and is tried twice: read directly to see its message, then through a
// storage to see what the player is left with.
TEST(KeptSettings, ABrokenTextIsMovedAsideAndTheDefaultsUsed) {
    const std::vector<SettingsCase> cases = {
        {"{", "settings.json: not valid JSON"},
        {R"({"version": 1, "language": "fr", "musicVolume": 1, "effectsVolume": 1})",
         "settings.json: language must be \"zh\" or \"en\", not \"fr\""},
        {R"({"version": 1, "language": "en", "musicVolume": 2, "effectsVolume": 1})",
         "settings.json: musicVolume must be from 0 to 1, not 2"},
        {R"({"version": 2, "language": "en", "musicVolume": 1, "effectsVolume": 1})",
         "settings.json: version must be from 1 to 1, not 2"},
        {R"({"version": 1, "language": "en", "musicVolume": 1})",
         "settings.json: effectsVolume is missing"},
        {R"({"version": 1, "language": "en", "musicVolume": 1, "effectsVolume": 1, "x": 0})",
         "settings.json: unknown field \"x\""},
    };
    for (const SettingsCase& c : cases) {
        const auto read = ReadPlayerSettings(c.text, kSettingsName);
        ASSERT_FALSE(read.ok()) << c.text;
        // Only the start is compared, because the JSON parser adds its own detail after "not valid
        // JSON".
        EXPECT_EQ(read.error().substr(0, c.message.size()), c.message) << c.text;

        engine::MemoryStorage storage;
        storage.Write(kSettingsName, c.text);
        EXPECT_EQ(LoadKeptSettings(storage), PlayerSettings{}) << c.text;
        EXPECT_FALSE(storage.Has(kSettingsName));
        // The text is kept unchanged under the new name, so nothing is lost, while its old name is
        // free and the next load finds nothing there. Comparing with an optional tells a missing
        // entry from an empty one.
        EXPECT_EQ(storage.Read("settings.json.bad"), std::optional<std::string>(c.text));
    }
}

}  // namespace
}  // namespace game
