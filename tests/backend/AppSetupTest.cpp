// Opening the SDL app: the font it picks, clear errors for a missing font, sound that is
// there or runs silent, and the platform the scene sees.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "OffscreenApp.h"
#include "backend/sdl/AudioOutput.h"
#include "backend/sdl/SdlLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace {

/// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The old value is read before the new one is written, since the destructor has nothing else
    // to restore from.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
            had_ = true;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // had_ tells a variable that was unset from one that was set to an empty string: the first
        // has to be removed again, not left behind as "".
        if (had_) {
            setenv(name_, old_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, at the end of its own lifetime, and could
    // undo a newer value.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Not a copy: the caller's string must live as long as the guard.
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(FontPath, ExplicitPathThenEnvironmentThenDefault) {
    backend::SdlOptions options;
    {
        // Removes a font set in the environment the tests were started from, which would otherwise
        // be picked instead of the default.
        ScopedEnv none("DRILLTRAIN_FONT", nullptr);
        EXPECT_EQ(backend::ResolveFontPath(options), backend::kDefaultFontPath);
    }
    ScopedEnv env("DRILLTRAIN_FONT", "from-env.ttf");
    EXPECT_EQ(backend::ResolveFontPath(options), "from-env.ttf");
    // The environment variable is still set here, so this shows that an explicit path wins over it
    // and not merely that it is accepted.
    options.fontPath = "explicit.ttf";
    EXPECT_EQ(backend::ResolveFontPath(options), "explicit.ttf");
}

TEST(DisplayAvailable, FollowsWhetherTheVideoDriverCanStart) {
    // Drivers that draw nowhere start, but are no display to open a window on.
    for (const char* nowhere : {"offscreen", "dummy"}) {
        // Built anew on each pass, so the driver goes back to its old value before the next one is
        // tried.
        ScopedEnv driver("SDL_VIDEODRIVER", nowhere);
        EXPECT_FALSE(backend::DisplayAvailable()) << nowhere;
    }
    ScopedEnv none("SDL_VIDEODRIVER", "no_such_driver");
    EXPECT_FALSE(backend::DisplayAvailable());
}

TEST(SdlAppCreate, MissingFontIsAnErrorNamingTheFile) {
    sdltest::UseOffscreenDrivers();
    backend::SdlOptions options = sdltest::OffscreenOptions();
    options.fontPath = ::testing::TempDir() + "no_such_font.ttc";
    std::string error;
    EXPECT_EQ(backend::SdlApp::Create(options, error), nullptr);
    EXPECT_NE(error.find(options.fontPath), std::string::npos) << error;
}

// OffscreenOptions() leaves fontPath alone, so the variable decides. The file does not exist on
// purpose: the path turning up in the error is the proof that the variable was read.
TEST(SdlAppCreate, FontFromTheEnvironmentIsUsed) {
    sdltest::UseOffscreenDrivers();
    const std::string path = ::testing::TempDir() + "env_font_missing.ttc";
    ScopedEnv env("DRILLTRAIN_FONT", path.c_str());
    std::string error;
    EXPECT_EQ(backend::SdlApp::Create(sdltest::OffscreenOptions(), error), nullptr);
    EXPECT_NE(error.find(path), std::string::npos) << error;
}

TEST(SdlAppCreate, WithoutASoundDeviceTheGameRunsSilentAndSaysSoOnce) {
    sdltest::UseOffscreenDrivers();
    // Has to come after UseOffscreenDrivers(), which sets the same variable to "dummy"; in the
    // other order the sound device would open after all.
    ScopedEnv noSound("SDL_AUDIODRIVER", "no_such_driver");
    // The log is shared by the whole process, so lines from earlier tests would spoil the count of
    // warnings below.
    engine::Debug::Clear();
    std::string error;
    auto app = backend::SdlApp::Create(sdltest::OffscreenOptions(), error);
    ASSERT_NE(app, nullptr) << error;
    EXPECT_FALSE(app->audioAvailable());
    engine::Scene scene;
    app->Attach(scene);
    // Several frames, so that a warning repeated per frame would push the count above one.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(app->RunFrame());
    }
    int warnings = 0;
    for (const engine::LogLine& line : engine::Debug::Lines()) {
        warnings += line.level == engine::LogLevel::Warning ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(engine::Debug::Contains("no sound"));
}

TEST(SdlAppCreate, WithoutASoundDeviceSoundsStillEndWhenTheyWould) {
    sdltest::UseOffscreenDrivers();
    ScopedEnv noSound("SDL_AUDIODRIVER", "no_such_driver");
    std::string error;
    auto app = backend::SdlApp::Create(sdltest::OffscreenOptions(), error);
    ASSERT_NE(app, nullptr) << error;
    ASSERT_FALSE(app->audioAvailable());
    engine::Scene scene;
    app->Attach(scene);
    // With no device nothing consumes samples, so the end of the sound can only come from the
    // passing of frames.
    auto& source = scene.CreateObject("Effect").AddComponent<engine::AudioSource>();
    // A tenth of a second: six frames at the fixed step.
    source.clip = std::make_shared<const engine::AudioClip>("blip", 1000, 1,
                                                            std::vector<std::int16_t>(100, 1));
    source.Play();
    // Three frames are 3/60 = 0.05 s of the clip's 100 samples / 1000 Hz = 0.1 s.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(app->RunFrame());
    }
    EXPECT_TRUE(source.isPlaying()) << "half way through";
    // Eight frames in total, 8/60 = 0.133 s, which is past the end with two frames to spare.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(app->RunFrame());
    }
    EXPECT_FALSE(source.isPlaying()) << "over after its length";
}

TEST(SdlAppCreate, SceneSeesTheOutputSizeAndTheClockStep) {
    sdltest::UseOffscreenDrivers();
    std::string error;
    auto app = backend::SdlApp::Create(sdltest::OffscreenOptions(), error);
    ASSERT_NE(app, nullptr) << error;
    engine::Scene scene;
    app->Attach(scene);
    // Asserted and not just expected, because the next check dereferences the platform.
    ASSERT_NE(scene.platform(), nullptr);
    EXPECT_EQ(scene.platform()->ScreenSize(),
              (engine::Vector2{static_cast<float>(sdltest::kWidth),
                               static_cast<float>(sdltest::kHeight)}));
    app->RunFrame();
    app->RunFrame();
    EXPECT_EQ(scene.frameCount(), 2u);
    // The fixed step of 1/60 s from OffscreenOptions() makes the time exact whatever the machine's
    // speed: two frames are 0.0333 s.
    EXPECT_NEAR(scene.time(), 2.0 / 60.0, 1e-6);
    // Detaching takes the platform away from the scene, so scene code must not count on one
    // afterwards.
    app->Detach();
    EXPECT_EQ(scene.platform(), nullptr);
}

TEST(SdlAppCreate, PlayingSourcesAreMixedIntoTheDevice) {
    sdltest::UseOffscreenDrivers();
    std::string error;
    auto app = backend::SdlApp::Create(sdltest::OffscreenOptions(), error);
    ASSERT_NE(app, nullptr) << error;
    ASSERT_TRUE(app->audioAvailable());
    engine::Scene scene;
    app->Attach(scene);
    auto& source = scene.CreateObject("Music").AddComponent<engine::AudioSource>();
    // Two seconds of a quiet square wave at the device's rate.
    std::vector<std::int16_t> samples(backend::AudioOutput::kSampleRate * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The sign flips every 50 samples: 0 to 49 are 3000, 50 to 99 are -3000, so one wave takes
        // 100 samples.
        samples[i] = (i / 50) % 2 == 0 ? 3000 : -3000;
    }
    // The clip has the device's own rate, so a position in the clip can be compared directly with
    // a number of device frames below.
    source.clip = std::make_shared<const engine::AudioClip>(
        "square", backend::AudioOutput::kSampleRate, 1, std::move(samples));
    source.Play();
    ASSERT_TRUE(app->RunFrame());
    // The mixer was asked for the frames that fill the device queue.
    EXPECT_GE(source.timeSamples(), backend::AudioOutput::kLeadFrames);
    EXPECT_TRUE(source.isPlaying());
}

TEST(AudioOutput, KeepsTheQueueAFewFramesAhead) {
    sdltest::UseOffscreenDrivers();
    backend::AudioOutput audio;
    ASSERT_TRUE(audio.available());
    int asked = 0;
    // The buffer is stereo: it holds two floats for each frame, hence the loop to frames * 2. The
    // mixer must be able to add to it, so it has to arrive zeroed.
    const backend::AudioOutput::Mixer mix = [&](float* samples, int frames, int rate) {
        EXPECT_EQ(rate, backend::AudioOutput::kSampleRate);
        for (int i = 0; i < frames * 2; ++i) {
            EXPECT_EQ(samples[i], 0.0f) << "handed over silent";
            samples[i] = 0.25f;
        }
        asked += frames;
    };
    // The queue starts empty, so the first call asks for the whole lead.
    audio.Feed(mix);
    EXPECT_EQ(asked, backend::AudioOutput::kLeadFrames);
    // Right away the queue is still nearly full: only what the device took is topped up.
    asked = 0;
    audio.Feed(mix);
    // No exact number can be expected: the device plays on in real time between the two calls, and
    // how much it took depends on the machine.
    EXPECT_LT(asked, backend::AudioOutput::kLeadFrames);
    EXPECT_GT(audio.queuedFrames(), 0);
}

}  // namespace

// Full screen needs a real window: run with a display (e.g. under xvfb-run, which has no
// window manager to give the window its size back).
TEST(SdlAppCreate, FullScreenAndBackGiveTheSceneTheWindowsSizeInTheNextFrame) {
    const char* display = std::getenv("DISPLAY");
    // A DISPLAY that is set but empty names no display either, so it skips the test as well.
    if (display == nullptr || *display == '\0') {
        GTEST_SKIP() << "no display for a real window";
    }
    // Earlier tests in the same process may have left the driver at "offscreen", which would give
    // no real window.
    ScopedEnv x11("SDL_VIDEODRIVER", "x11");
    std::string error;
    backend::SdlOptions options = sdltest::OffscreenOptions();
    options.offscreen = false;
    auto app = backend::SdlApp::Create(options, error);
    ASSERT_NE(app, nullptr) << error;
    engine::Scene scene;
    app->Attach(scene);
    const engine::Vector2 window{static_cast<float>(sdltest::kWidth),
                                 static_cast<float>(sdltest::kHeight)};
    app->RunFrame();
    // The starting size is asserted first; if it were already wrong, comparing the later sizes
    // with it would prove nothing.
    ASSERT_EQ(scene.platform()->ScreenSize(), window);
    app->ToggleFullscreen();
    // The new size is looked at after one frame has run, which is the delay the scene has to live
    // with.
    app->RunFrame();
    const engine::Vector2 full = scene.platform()->ScreenSize();
    EXPECT_NE(full, window) << "full screen has the display's size";
    app->ToggleFullscreen();
    app->RunFrame();
    EXPECT_EQ(scene.platform()->ScreenSize(), window);
    app->Detach();
}
