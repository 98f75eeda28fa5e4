// A run that plays nothing aloud starts lean: headless and offscreen runs read no sound
// samples and open no sound device, and a missing display is one line, whatever the
// machine's sound card and desktop session.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "ScenarioSupport.h"

namespace {

using scenario::Dumps;
using scenario::RunScript;

bool Has(const nlohmann::json& list, const std::string& name) {
    for (const auto& item : list) {
        if (item == name) {
            return true;
        }
    }
    return false;
}

/// The program run in a shell with `environment` (e.g. "env -u X") in front; what it
/// printed on both streams.
std::string RunProgram(const std::string& environment, const std::string& arguments) {
    const std::string exe = DRILLTRAIN_EXE;
    const std::string data = DRILLTRAIN_DATA_DIR;
    EXPECT_EQ(exe.find('\''), std::string::npos);
    EXPECT_EQ(data.find('\''), std::string::npos);
    const std::string command =
        environment + " '" + exe + "' --data '" + data + "' " + arguments + " 2>&1";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        std::size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
            output.append(buffer.data(), n);
        }
        ::pclose(pipe);
    }
    return output;
}

TEST(LeanStart, HeadlessReadsNoSamplesAndItsSoundsStillPlayAndEnd) {
    const auto r = RunScript("lean-headless", "start\nframes 30\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    const auto& audio = dumps[0]["audio"];
    EXPECT_FALSE(audio["samplesLoaded"]) << "no sample of any sound is read";
    EXPECT_TRUE(Has(audio["playing"], "CoreBgm")) << "the music still plays, silently";
}

#ifdef DRILLTRAIN_HAVE_SDL
TEST(LeanStart, OffscreenReadsNoSamplesAndOpensNoSoundDevice) {
    // A driver that does not exist: opening a device would log "no sound".
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    const auto r = RunScript("lean-offscreen", "start\nframes 30\ndump\n", {"--offscreen"});
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_FALSE(dumps[0]["audio"]["samplesLoaded"]);
    EXPECT_TRUE(Has(dumps[0]["audio"]["playing"], "CoreBgm"));
    for (const auto& line : dumps[0]["log"]) {
        EXPECT_EQ(line.dump().find("no sound"), std::string::npos) << line;
    }
}

TEST(LeanStart, OffscreenSaysNothingOfTheSoundSystem) {
    // With no driver named, SDL would try ALSA, which prints its own lines on a machine
    // without a sound card.
    const std::string picture = ::testing::TempDir() + "lean-start.png";
    const std::string out =
        RunProgram("env -u SDL_AUDIODRIVER SDL_VIDEODRIVER=offscreen",
                   "--offscreen --seed 1 --frames 5 --screenshot '" + picture + "'");
    EXPECT_EQ(out.find("ALSA"), std::string::npos) << out;
    EXPECT_EQ(out, "") << "a screenshot run prints nothing";
}

TEST(LeanStart, WithoutADisplayOrADesktopSessionTheOnlyLineIsOurs) {
    const std::string out =
        RunProgram("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER", "");
    EXPECT_EQ(out, "drilltrain: no display to open a window on; use --headless or --offscreen\n");
}
#endif

}  // namespace
