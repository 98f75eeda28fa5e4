// The chats and sounds files: the game's own files load, and every broken entry is one
// message naming the file, the entry and the problem.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TempDir.h"
#include "engine/audio/WavFile.h"
#include "game/audio/SoundNames.h"
#include "game/content/AudioLoader.h"
#include "game/content/ChatLoader.h"
#include "game/content/Content.h"
#include "game/record/ChatIds.h"

namespace game {
namespace {

using json = nlohmann::json;

// The loaded list is searched by chatID instead of by position, so the chats may stand in any
// order in the file and others may sit beside the story's own. The iterator must be checked with
// ASSERT_NE before it is used: a missing id ends the test there, where reading contents through
// end() would be undefined.
TEST(ChatData, EveryStoryChatLoadsWithItsLines) {
    const auto loaded = LoadChats(std::string(DRILLTRAIN_DATA_DIR) + "/chats.json");
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    for (const char* id : chat::kStoryChats) {
        const auto it = std::find_if(loaded.value().begin(), loaded.value().end(),
                                     [id](const Chat& c) { return c.chatID == id; });
        ASSERT_NE(it, loaded.value().end()) << id;
        // Each story chat holds from three to six lines, both ends included, so a chat shortened
        // to two lines or grown to seven fails here although the loader itself takes up to 200.
        EXPECT_GE(it->contents.size(), 3u) << id;
        EXPECT_LE(it->contents.size(), 6u) << id;
    }
}

// Builds the smallest document that ReadChats has nothing to say against: one chat for each story
// id, with three lines each. The entries follow the order of kStoryChats, and the cases below
// count on it: index 0 has to be "Start1", 2 "MakeDrill" and 7 "TheEnd". Reordering that list
// changes which chat a case breaks and which id its message names.
json ValidChats() {
    json chats = json::array();
    for (const char* id : chat::kStoryChats) {
        chats.push_back({{"chatID", id}, {"contents", {"一", "二", "三"}}});
    }
    return {{"chats", chats}};
}

// One way to break a valid document, with the whole message it must give. The name becomes part of
// the test's own name, so it has to be unique and made of letters, digits or underscores.
struct ChatCase {
    const char* name;
    std::function<void(json&)> breakIt;
    std::string message;
};

class ChatLoaderErrorTest : public ::testing::TestWithParam<ChatCase> {};

TEST_P(ChatLoaderErrorTest, NamesTheFileTheEntryAndTheProblem) {
    // Each case starts from its own valid document, so the one change made by breakIt is the only
    // thing the loader can complain about.
    json document = ValidChats();
    GetParam().breakIt(document);
    const auto result = ReadChats(document, "data/chats.json");
    // ASSERT stops the case here if the document was accepted, because a successful result has no
    // error to compare.
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), GetParam().message);
}

// Positions in the messages count from 0, and byte offsets count UTF-8 bytes, not characters: in
// "二\n三" the first character takes bytes 0 to 2, so the line break is at byte 3. When an id is
// used twice the later entry is blamed and the earlier one pointed to, here chats[3] against
// chats[0]. An id that is itself unusable is left out of the message, which then gives the index
// alone.
INSTANTIATE_TEST_SUITE_P(
    Broken, ChatLoaderErrorTest,
    ::testing::Values(
        ChatCase{"NoList", [](json& d) { d.erase("chats"); }, "data/chats.json: chats is missing"},
        ChatCase{"NotAList", [](json& d) { d["chats"] = 3; },
                 "data/chats.json: chats must be a list of chats, not 3"},
        ChatCase{"NoLines", [](json& d) { d["chats"][1]["contents"] = json::array(); },
                 "data/chats.json: chats[1] \"Start2\": contents must hold at least one line"},
        ChatCase{"EmptyLine", [](json& d) { d["chats"][0]["contents"][2] = ""; },
                 "data/chats.json: chats[0] \"Start1\": contents[2] is empty"},
        ChatCase{"LineNotText", [](json& d) { d["chats"][0]["contents"][0] = 5; },
                 "data/chats.json: chats[0] \"Start1\": contents must be a list of texts, not "
                 "[5,\"二\",\"三\"]"},
        ChatCase{"SameIdTwice", [](json& d) { d["chats"][3]["chatID"] = "Start1"; },
                 "data/chats.json: chats[3] \"Start1\": chatID is already used by chats[0]"},
        ChatCase{"StoryChatMissing", [](json& d) { d["chats"].erase(7); },
                 "data/chats.json: chats has no \"TheEnd\" (the story plays it)"},
        ChatCase{"MisspeltField", [](json& d) { d["chats"][2]["content"] = json::array(); },
                 "data/chats.json: chats[2] \"MakeDrill\": unknown field \"content\""},
        ChatCase{"LineOverTwoLines", [](json& d) { d["chats"][0]["contents"][1] = "二\n三"; },
                 "data/chats.json: chats[0] \"Start1\": contents[1] holds a control character "
                 "(at byte 3)"},
        ChatCase{"IdOfANul", [](json& d) { d["chats"][0]["chatID"] = std::string(1, '\0'); },
                 "data/chats.json: chats[0]: chatID holds a control character (at byte 0)"},
        ChatCase{"LineOfABook",
                 [](json& d) { d["chats"][0]["contents"][0] = std::string(3000, 'x'); },
                 "data/chats.json: chats[0] \"Start1\": contents[0] must be at most 2000 bytes "
                 "long, not 3000"},
        ChatCase{"EndlessChat",
                 [](json& d) {
                     // The three lines of the valid chat are dropped first; otherwise the count in
                     // the message would be 204.
                     d["chats"][0]["contents"] = json::array();
                     // 201 lines is one more than the 200 allowed, which pins the exact edge of
                     // the limit.
                     for (int i = 0; i < 201; ++i) {
                         d["chats"][0]["contents"].push_back("行");
                     }
                 },
                 "data/chats.json: chats[0] \"Start1\": contents must hold at most 200 items, "
                 "not 201"}),
    [](const auto& param) { return std::string(param.param.name); });

// Runs the shipped audio file through the loader with its default mode. Each clip pointer is
// checked before its length is read, since a null one would crash the test run instead of failing
// with the sound's name.
TEST(AudioData, EverySoundTheGamePlaysLoadsFromItsFile) {
    const auto loaded = LoadAudio(std::string(DRILLTRAIN_DATA_DIR) + "/audio.json");
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    for (const SoundEntry& sound : loaded.value().music) {
        ASSERT_NE(sound.clip, nullptr) << sound.name;
        EXPECT_GE(sound.clip->length(), 60.0) << sound.name << " loops for a minute or more";
    }
    for (const SoundEntry& sound : loaded.value().effects) {
        ASSERT_NE(sound.clip, nullptr) << sound.name;
        EXPECT_LE(sound.clip->length(), 1.5) << sound.name << " is short";
    }
    // The sizes must match the name lists exactly, so a sound left in the file after the game has
    // stopped naming it fails as well.
    EXPECT_EQ(loaded.value().music.size(), sound::kMusic.size());
    EXPECT_EQ(loaded.value().effects.size(), sound::kEffects.size());
}

// Loads the same file in both modes and compares them sound by sound. Whatever depends only on a
// clip's length must behave the same without its samples, so frame count and sample rate have to
// agree while the samples are present in one and empty in the other.
TEST(AudioData, LengthsAloneGiveEverySoundItsLengthAndNoSamples) {
    const std::string file = std::string(DRILLTRAIN_DATA_DIR) + "/audio.json";
    const auto whole = LoadAudio(file, SoundData::Samples);
    const auto lengths = LoadAudio(file, SoundData::LengthsOnly);
    ASSERT_TRUE(whole.ok()) << whole.error();
    ASSERT_TRUE(lengths.ok()) << lengths.error();
    // Takes the full load as a and the lengths as b; swapping the arguments would turn the two
    // sample checks around. An ASSERT inside a lambda leaves only the lambda, so the effects are
    // still compared after the music has failed.
    const auto same = [](const std::vector<SoundEntry>& a, const std::vector<SoundEntry>& b) {
        // Equal sizes are required before the loop, because b is indexed with a's positions.
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            SCOPED_TRACE(a[i].name);
            EXPECT_EQ(b[i].name, a[i].name);
            EXPECT_EQ(b[i].volume, a[i].volume);
            ASSERT_NE(b[i].clip, nullptr);
            EXPECT_FALSE(a[i].clip->samples().empty());
            EXPECT_TRUE(b[i].clip->samples().empty());
            EXPECT_EQ(b[i].clip->frameCount(), a[i].clip->frameCount());
            EXPECT_EQ(b[i].clip->sampleRate(), a[i].clip->sampleRate());
        }
    };
    same(whole.value().music, lengths.value().music);
    same(whole.value().effects, lengths.value().effects);
}

class AudioLoaderErrorTest : public ::testing::Test {
protected:
    // Lays out the sound files that the cases refer to: a good one, one that is no WAVE file, and
    // one that is a single byte over the size limit (64 * 1024 * 1024 + 1 = 67108865, the number
    // quoted in its message). EXPECT is used because ASSERT returns from the function, which a
    // constructor does not allow.
    AudioLoaderErrorTest() {
        // 80 samples in one channel make 80 frames, or 10 ms at 8000 Hz.
        const engine::AudioClip clip("beep", 8000, 1, std::vector<std::int16_t>(80, 100));
        std::string error;
        EXPECT_TRUE(engine::SaveWav(clip, (dir.path() / "beep.wav").string(), error)) << error;
        dir.Write("broken.wav", "RIFF....not a wave");
        // Sparse: its size is all that is read of it.
        std::filesystem::resize_file(dir.Write("huge.wav", ""), 64 * 1024 * 1024 + 1);
    }

    // Every entry shares beep.wav, so only the names have to differ within a group. The order
    // follows kMusic and kEffects, which the cases rely on when they break SE[2] and expect
    // "PickUp" in the message. The effects' volume is a whole number, so a plain 1 has to be
    // accepted as well as 0.5.
    json Valid() const {
        json music = json::array();
        for (const char* name : sound::kMusic) {
            music.push_back({{"name", name}, {"file", "beep.wav"}, {"volume", 0.5}});
        }
        json effects = json::array();
        for (const char* name : sound::kEffects) {
            effects.push_back({{"name", name}, {"file", "beep.wav"}, {"volume", 1}});
        }
        return {{"BGM", music}, {"SE", effects}};
    }

    // Gives an empty string for a document that loads, so a case that fails to break anything
    // shows up as a mismatch with its message.
    std::string ErrorOf(const json& document, SoundData data = SoundData::Samples) const {
        const auto result = ReadAudio(document, "data/audio.json", dir.path(), data);
        return result.ok() ? "" : result.error();
    }

    testing::TempDir dir;
};

TEST_F(AudioLoaderErrorTest, AValidFileLoadsEveryClip) {
    const auto result = ReadAudio(Valid(), "data/audio.json", dir.path());
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result.value().music.front().clip->frameCount(), 80u);
    EXPECT_FLOAT_EQ(result.value().music.front().volume, 0.5f);
}

TEST_F(AudioLoaderErrorTest, EachBrokenEntryIsOneClearMessage) {
    struct Case {
        std::function<void(json&)> breakIt;
        // Compared as a prefix, so that a case about an unreadable file can end at the file's name
        // and leave the reader's own wording open.
        std::string message;
    };
    const Case cases[] = {
        {[](json& d) { d.erase("SE"); }, "data/audio.json: SE is missing"},
        {[](json& d) { d["BGM"][0]["volume"] = 1.5; },
         "data/audio.json: BGM[0] \"CoreBgm\": volume must be from 0 to 1, not 1.5"},
        {[](json& d) { d["SE"][1]["file"] = "nothing.wav"; },
         "data/audio.json: SE[1] \"Break\": file \"nothing.wav\": "},
        {[](json& d) { d["SE"][2]["file"] = "broken.wav"; },
         "data/audio.json: SE[2] \"PickUp\": file \"broken.wav\": "},
        {[](json& d) { d["SE"][3]["name"] = "Dig"; },
         "data/audio.json: SE[3] \"Dig\": name is already used in its group"},
        {[](json& d) { d["BGM"].erase(1); },
         "data/audio.json: BGM has no \"TheEndBgm\" (the game plays it)"},
        {[](json& d) { d["SE"].erase(5); },
         "data/audio.json: SE has no \"Make\" (the game plays it)"},
        {[](json& d) { d["Music"] = json::array(); }, "data/audio.json: unknown field \"Music\""},
        {[](json& d) { d["SE"][0]["file"] = "../../etc/passwd"; },
         "data/audio.json: SE[0] \"Dig\": file must be a path inside the data folder, not "
         "\"../../etc/passwd\""},
        {[](json& d) { d["SE"][0]["file"] = "/etc/passwd"; },
         "data/audio.json: SE[0] \"Dig\": file must be a path inside the data folder, not "
         "\"/etc/passwd\""},
        {[](json& d) { d["SE"][0]["name"] = "Dig\n"; },
         "data/audio.json: SE[0]: name holds a control character (at byte 3)"},
        {[](json& d) { d["SE"][0]["file"] = "huge.wav"; },
         "data/audio.json: SE[0] \"Dig\": file \"huge.wav\" is larger than 67108864 bytes "
         "(67108865)"},
    };
    // Reading the lengths alone refuses the same entries with the same messages.
    for (const SoundData data : {SoundData::Samples, SoundData::LengthsOnly}) {
        // The cases run once per mode, each on a fresh document.
        for (const Case& c : cases) {
            json document = Valid();
            c.breakIt(document);
            const std::string error = ErrorOf(document, data);
            // A file's own problem follows the entry's name (the WAVE reader says what it is).
            EXPECT_EQ(error.substr(0, c.message.size()), c.message) << error;
            EXPECT_GT(error.size(), 0u);
        }
    }
}

// Everything but chats.json is copied from the real data, so the chats are what stops the load.
// The sounds have to come along because audio.json names them.
TEST(ContentLoading, ABrokenChatsFileStopsTheLoadWithItsMessage) {
    testing::TempDir dir;
    for (const char* name : {"settings.json", "cards.json", "audio.json"}) {
        std::filesystem::copy_file(std::filesystem::path(DRILLTRAIN_DATA_DIR) / name,
                                   dir.path() / name);
    }
    std::filesystem::copy(std::filesystem::path(DRILLTRAIN_DATA_DIR) / "sounds",
                          dir.path() / "sounds");
    // An empty list is valid JSON of the right shape; it fails only because the story's chats are
    // absent.
    dir.Write("chats.json", R"({"chats": []})");
    const auto loaded = LoadContent(dir.path());
    ASSERT_FALSE(loaded.ok());
    // Searches within the message, since the file's path in front of it depends on the temporary
    // folder.
    EXPECT_NE(loaded.error().find("chats.json: chats has no \"Start1\""), std::string::npos)
        << loaded.error();
}

}  // namespace
}  // namespace game
