// The story through the driver: the consent screen passed as a player would, the start,
// the opening chat clicked through line by line, and the same game with --skip-story.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "ScenarioSupport.h"

namespace {

using nlohmann::json;
using scenario::Dumps;
using scenario::RunScript;

// Runs the story from the consent screen into play and compares the dialog, buttons, sounds and
// log in each dump with the chats in the data folder. StoryChat supplies the expected lines and
// Has looks for one whole entry in a dumped list, so part of a log line does not match. One test
// clicks through the chat, two skip the story by switch or by setting, and the last follows short
// sounds over time. The seed is fixed so that the same taps meet the same board.
bool Has(const json& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Returns the chat's lines in order, or an empty array for an unknown id. A loop over an empty
// array checks nothing, so the id has to exist for a test to mean anything.
json StoryChat(const std::string& id) {
    std::ifstream file(std::string(DRILLTRAIN_DATA_DIR) + "/chats.json");
    const json chats = json::parse(file)["chats"];
    for (const json& chat : chats) {
        if (chat["chatID"] == id) {
            return chat["contents"];
        }
    }
    return json::array();
}

TEST(StoryScenario, ConsentStartAndTheOpeningChatClickedThrough) {
    const std::string panel = "tap-ui Canvas/ClickPanel\n";
    // Start1 has four lines and the first is shown without a tap. Three taps bring up the other
    // three, and the fourth tap closes the chat, which is why it has a dump of its own.
    const std::string script = "dump\nstart\nwait 1.1\ndump\n" + panel + panel + panel + "dump\n" +
                               panel + "frames 2\ndump\n" +
                               "tap-ui Canvas/SensingButton\nframes 2\ndump\n";
    const auto r = RunScript("opening", script, {"--seed", "7"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 5u);
    const json start1 = StoryChat("Start1");
    // The tap counts in the script rest on this length: a chat with more or fewer lines needs
    // another number of panel taps.
    ASSERT_EQ(start1.size(), 4u);

    const json& consent = dumps[0]["consent"];
    EXPECT_EQ(dumps[0]["phase"], "consent");
    EXPECT_FALSE(consent["ticked"].get<bool>());
    EXPECT_FALSE(consent["confirm"]["interactable"].get<bool>());
    EXPECT_EQ(consent["toggle"], "Canvas/PrivacyAgreement/Toggle");
    EXPECT_EQ(consent["privacy"], "Canvas/PrivacyAgreement/PrivacyButton");
    EXPECT_EQ(consent["cancel"], "Canvas/PrivacyAgreement/CancelButton");

    const json& opening = dumps[1];
    EXPECT_EQ(opening["phase"], "play");
    EXPECT_TRUE(opening["consent"].is_null()) << "start ticked the box and confirmed";
    EXPECT_TRUE(opening["dialog"]["isChating"].get<bool>());
    EXPECT_EQ(opening["dialog"]["chat"], "Start1");
    // Exactly one line at this point, since nothing has been tapped yet.
    EXPECT_EQ(opening["dialog"]["lines"], json::array({start1[0]}));
    EXPECT_EQ(opening["dialog"]["clickPanel"], "Canvas/ClickPanel");
    EXPECT_TRUE(Has(opening["audio"]["playing"], "CoreBgm"));
    EXPECT_FALSE(opening["buttons"]["sensing"]["shown"].get<bool>());

    EXPECT_EQ(dumps[2]["dialog"]["lines"], start1) << "three taps, three more lines";
    EXPECT_EQ(dumps[2]["rounds"], 0) << "the taps went to the chat, not the board";

    const json& after = dumps[3];
    EXPECT_FALSE(after["dialog"]["isChating"].get<bool>());
    EXPECT_TRUE(after["dialog"]["lines"].empty());
    EXPECT_TRUE(after["buttons"]["sensing"]["shown"].get<bool>());
    EXPECT_FALSE(after["story"]["isScening"].get<bool>());

    // The sensing button, hidden during the first chat and shown after it, starts the next one.
    const json& sensed = dumps[4];
    EXPECT_TRUE(sensed["story"]["isScening"].get<bool>());
    EXPECT_EQ(sensed["dialog"]["chat"], "Start2");
    EXPECT_TRUE(Has(sensed["audio"]["playing"], "CoreBgm")) << "the music loops on";
}

// With the story skipped no dialog opens, so the sensing button is there in the first dump and a
// tap on the board counts as a round at once.
TEST(StoryScenario, SkippingTheStoryLogsTheChatsAndLeavesTheBoardToThePlayer) {
    const auto r = RunScript("skipped", "start\nwait 1.1\ndump\ntap 25 15\nframes 2\ndump\n",
                             {"--seed", "7", "--skip-story"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    const json& opening = dumps[0];
    EXPECT_FALSE(opening["dialog"]["isChating"].get<bool>());
    EXPECT_TRUE(opening["dialog"]["lines"].empty());
    for (const json& line : StoryChat("Start1")) {
        // A skipped chat is logged line by line, each with the chat's id in front, as in "Start1:
        // " and the text.
        EXPECT_TRUE(Has(opening["log"], "Start1: " + line.get<std::string>()));
    }
    EXPECT_TRUE(opening["buttons"]["sensing"]["shown"].get<bool>());
    EXPECT_TRUE(Has(opening["audio"]["playing"], "CoreBgm")) << "the music plays as before";

    // The fixed gravel above the start breaks at the first dig.
    const json& dug = dumps[1];
    EXPECT_EQ(dug["rounds"], 1);
    EXPECT_TRUE(Has(dug["audio"]["playing"], "Break"));
}

TEST(StoryScenario, TheSkipSettingDoesWhatTheSwitchDoes) {
    const auto dir = scenario::ScratchDir() / "skip-setting";
    // Removed first because copy reports an error for a file that already exists when no overwrite
    // option is given.
    std::filesystem::remove_all(dir);
    std::filesystem::copy(DRILLTRAIN_DATA_DIR, dir, std::filesystem::copy_options::recursive);
    // This is the settings.json of the data folder, read from the copy so that the shipped file
    // stays unchanged. It is closed before the same path is opened for writing.
    std::ifstream in(dir / "settings.json");
    json settings = json::parse(in);
    in.close();
    settings["skipStory"] = true;
    std::ofstream(dir / "settings.json") << settings.dump();
    const auto r = scenario::RunGame(
        {"--headless", "--seed", "7", "--data", dir.string(), "--script",
         scenario::TempFile("skip-setting.txt", "start\nwait 1.1\ndump\n").string()});
    // Cleaned up before the checks, because a failed ASSERT leaves the test at once and would
    // leave the copy behind.
    std::filesystem::remove_all(dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_FALSE(dumps[0]["dialog"]["isChating"].get<bool>());
    // Has compares whole entries, so this asks for a log line that is just the id, apart from the
    // lines with text.
    EXPECT_TRUE(Has(dumps[0]["log"], "Start1"));
}

// The first dump, 0.85 seconds after the tap, has to fall while the pick-up sound plays. Two
// seconds later both short sounds must be over while the music goes on, so a change to the dig's
// timing or the sound's length can call for other waits.
TEST(StoryScenario, PickUpSoundsFollowTheDigAndEnd) {
    const auto r =
        RunScript("sounds", "start\nwait 1.1\ntap 25 15\nwait 0.85\ndump\nwait 2\ndump\n",
                  {"--seed", "7", "--skip-story"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_TRUE(Has(dumps[0]["audio"]["playing"], "PickUp"));
    EXPECT_FALSE(Has(dumps[1]["audio"]["playing"], "PickUp")) << "a short sound ends";
    EXPECT_FALSE(Has(dumps[1]["audio"]["playing"], "Break"));
    EXPECT_TRUE(Has(dumps[1]["audio"]["playing"], "CoreBgm"));
}

}  // namespace
