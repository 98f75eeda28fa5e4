// SDL mouse, touch and key events reaching the game: a tap on a button clicks it once,
// whichever way it came, and events SDL made up from the other device are not counted.

#include <gtest/gtest.h>

#include <vector>

#include "OffscreenApp.h"
#include "backend/sdl/PointerInput.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"

namespace {

using engine::Vector2;

// The button sits near the bottom-left corner of the screen: window point (80, 900).
constexpr float kWindowX = 80.0f;
// Counted from the top: 960 - 900 = 60 from the bottom. The button covers x 20 to 140 and y 20 to
// 100, so (80, 60) is its centre.
constexpr float kWindowY = 900.0f;

// Push() only queues an event. The scene and the callbacks see it in the next RunFrame(), so the
// tests alternate between queueing input and running a frame before they check anything.
class SdlInput : public sdltest::OffscreenApp {
protected:
    void SetUp() override {
        OffscreenApp::SetUp();
        // Canvas units are output pixels here, so the rectangle can be given in the same numbers
        // as the pointer positions.
        engine::Image& image = Box("Button", nullptr, {20, 20, 120, 80}, sdltest::kGreen);
        button = &image.gameObject().AddComponent<engine::Button>();
        button->onClick.Subscribe({this, {}}, [this] { ++clicks; });
    }

    // Returns void because ASSERT_EQ needs that. SDL_PushEvent gives 1 when the event was queued,
    // 0 when it was filtered out and a negative number on an error, so a dropped event fails the
    // test at once.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    // `which` names the mouse the event came from. SDL_TOUCH_MOUSEID there marks a mouse event
    // that SDL made from a touch.
    static void Mouse(Uint32 type, float x, float y, Uint8 sdlButton = SDL_BUTTON_LEFT,
                      Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = sdlButton;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(x);
        e.button.y = static_cast<Sint32>(y);
        Push(e);
    }

    static void Finger(Uint32 type, float x, float y, SDL_FingerID finger = 1,
                       SDL_TouchID touch = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = finger;
        // SDL gives finger positions as fractions of the window, not in points: x 80 becomes
        // 80/540 = 0.148 and y 900 becomes 900/960 = 0.9375.
        e.tfinger.x = x / static_cast<float>(sdltest::kWidth);
        e.tfinger.y = y / static_cast<float>(sdltest::kHeight);
        e.tfinger.pressure = 1.0f;
        Push(e);
    }

    static void Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        // Nonzero marks the events a keyboard sends while a key stays down.
        e.key.repeat = repeat;
        e.key.keysym.scancode = code;
        // The scancode is the key's place on the keyboard; the key symbol is derived from it
        // through the current layout, so the two agree as in a real event.
        e.key.keysym.sym = SDL_GetKeyFromScancode(code);
        Push(e);
    }

    engine::EventSystem& events() { return scene.Service<engine::EventSystem>(); }

    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(SdlInput, MouseClickOnTheButtonRaisesOnClick) {
    Mouse(SDL_MOUSEBUTTONDOWN, kWindowX, kWindowY);
    // A frame runs between press and release so that the held state can be seen; it also means the
    // click must survive from one frame to the next.
    ASSERT_TRUE(app->RunFrame());
    EXPECT_TRUE(events().GetButton("Fire1")) << "the left button is Fire1";
    Mouse(SDL_MOUSEBUTTONUP, kWindowX, kWindowY);
    ASSERT_TRUE(app->RunFrame());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(events().GetButton("Fire1"));
}

TEST_F(SdlInput, WindowYRunsDownwardsAndScreenYUpwards) {
    // The same x near the top of the window is far from the button.
    Mouse(SDL_MOUSEBUTTONDOWN, kWindowX, sdltest::kHeight - kWindowY);
    app->RunFrame();
    Mouse(SDL_MOUSEBUTTONUP, kWindowX, sdltest::kHeight - kWindowY);
    app->RunFrame();
    EXPECT_EQ(clicks, 0);
    // The press was at window y 960 - 900 = 60. Flipped, and moved to the middle of its pixel,
    // that is 960 - 60.5 = 899.5, or kWindowY - 0.5.
    const Vector2 p = events().pointerPosition();
    EXPECT_NEAR(p.x, kWindowX + 0.5f, 0.01f);
    EXPECT_NEAR(p.y, kWindowY - 0.5f, 0.01f);
}

TEST_F(SdlInput, RightButtonDoesNotClick) {
    Mouse(SDL_MOUSEBUTTONDOWN, kWindowX, kWindowY, SDL_BUTTON_RIGHT);
    app->RunFrame();
    // Shows that the press did arrive, so the missing click is not just a lost event.
    EXPECT_TRUE(events().GetButton("Fire2"));
    EXPECT_FALSE(events().GetButton("Fire1"));
    Mouse(SDL_MOUSEBUTTONUP, kWindowX, kWindowY, SDL_BUTTON_RIGHT);
    app->RunFrame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(SdlInput, FingerTapOnTheButtonRaisesOnClick) {
    Finger(SDL_FINGERDOWN, kWindowX, kWindowY);
    app->RunFrame();
    EXPECT_TRUE(events().GetButton("Fire1")) << "a finger is the primary pointer";
    Finger(SDL_FINGERUP, kWindowX, kWindowY);
    app->RunFrame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlInput, OnePressSeenByBothDevicesClicksOnce) {
    // A touch screen reports the finger, and SDL adds a mouse press made up from it
    // (and the other way round for a mouse): only the device's own events count.
    Finger(SDL_FINGERDOWN, kWindowX, kWindowY);
    // The same press again, marked as made from the touch; counting both would give two clicks for
    // one tap.
    Mouse(SDL_MOUSEBUTTONDOWN, kWindowX, kWindowY, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    app->RunFrame();
    Finger(SDL_FINGERUP, kWindowX, kWindowY);
    Mouse(SDL_MOUSEBUTTONUP, kWindowX, kWindowY, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    app->RunFrame();
    EXPECT_EQ(clicks, 1);

    Mouse(SDL_MOUSEBUTTONDOWN, kWindowX, kWindowY);
    Finger(SDL_FINGERDOWN, kWindowX, kWindowY, 1, SDL_TOUCH_MOUSEID);
    app->RunFrame();
    Mouse(SDL_MOUSEBUTTONUP, kWindowX, kWindowY);
    Finger(SDL_FINGERUP, kWindowX, kWindowY, 1, SDL_TOUCH_MOUSEID);
    app->RunFrame();
    // The counter runs on from the first half, so 2 means one more click.
    EXPECT_EQ(clicks, 2);
}

TEST_F(SdlInput, MadeUpEventsAloneDoNothing) {
    Mouse(SDL_MOUSEBUTTONDOWN, kWindowX, kWindowY, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    app->RunFrame();
    EXPECT_FALSE(events().GetButton("Fire1"));
    Mouse(SDL_MOUSEBUTTONUP, kWindowX, kWindowY, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, kWindowX, kWindowY, 1, SDL_TOUCH_MOUSEID);
    app->RunFrame();
    Finger(SDL_FINGERUP, kWindowX, kWindowY, 1, SDL_TOUCH_MOUSEID);
    app->RunFrame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(SdlInput, SecondFingerDoesNotMoveOrReleaseThePointer) {
    Finger(SDL_FINGERDOWN, kWindowX, kWindowY, 1);
    app->RunFrame();
    // The second finger goes down, moves and lifts away from the button, all in one frame, while
    // the first finger stays on it.
    Finger(SDL_FINGERDOWN, 400, 100, 2);
    Finger(SDL_FINGERMOTION, 400, 120, 2);
    Finger(SDL_FINGERUP, 400, 120, 2);
    app->RunFrame();
    EXPECT_TRUE(events().GetButton("Fire1")) << "the first finger is still down";
    EXPECT_EQ(clicks, 0);
    // The click still comes because the pointer stayed with the first finger; had it followed the
    // second one, the press and release would not match up on the button.
    Finger(SDL_FINGERUP, kWindowX, kWindowY, 1);
    app->RunFrame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlInput, ClosingTheWindowOrAskingToQuitEndsTheLoop) {
    ASSERT_TRUE(app->RunFrame());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // The frame that reads the quit event already returns false, so a loop on RunFrame() needs no
    // separate check to stop.
    EXPECT_FALSE(app->RunFrame());
    EXPECT_TRUE(app->quitRequested());
}

TEST_F(SdlInput, GameQuitEndsTheLoop) {
    ASSERT_TRUE(app->RunFrame());
    // Goes through the platform the scene sees, with no SDL event pushed, so this is a second way
    // to end the loop.
    scene.platform()->Quit();
    EXPECT_FALSE(app->RunFrame());
}

TEST_F(SdlInput, KeysReachTheCallbackOncePerPress) {
    std::vector<backend::KeyCode> pressed;
    // The callback refers to a local vector, so no frame that brings key presses may run after the
    // test body has ended.
    app->SetKeyCallback([&](backend::KeyCode k) { pressed.push_back(k); });
    Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    Key(SDL_KEYDOWN, SDL_SCANCODE_W);
    Key(SDL_KEYDOWN, SDL_SCANCODE_W, 1);  // held: a repeat
    Key(SDL_KEYDOWN, SDL_SCANCODE_Q);     // not one of the game's keys
    app->RunFrame();
    // Comparing the whole list checks the order too, and that neither the repeat nor Q added an
    // entry.
    EXPECT_EQ(pressed, (std::vector{backend::KeyCode::Escape, backend::KeyCode::W}));
    // The held state is asked for separately from the callback and lasts until the key-up event
    // has been read.
    EXPECT_TRUE(app->IsKeyHeld(backend::KeyCode::W));
    Key(SDL_KEYUP, SDL_SCANCODE_W);
    app->RunFrame();
    EXPECT_FALSE(app->IsKeyHeld(backend::KeyCode::W));
}

struct SpaceCase {
    const char* name;
    Vector2 window;
    Vector2 output;
    Vector2 mouse;     ///< window points
    Vector2 expected;  ///< output pixels, y up
};

// GoogleTest finds this by its name and prints the case's name in a failure instead of its raw
// bytes.
void PrintTo(const SpaceCase& c, std::ostream* os) {
    *os << c.name;
}

// PointerSpace is plain arithmetic on two sizes, so these cases need neither an app nor a window.
class PointerSpaceMapping : public ::testing::TestWithParam<SpaceCase> {};

TEST_P(PointerSpaceMapping, MousePointsLandOnOutputPixels) {
    const SpaceCase& c = GetParam();
    const backend::PointerSpace space{c.window, c.output};
    // A point stands for its whole pixel, so half is added before scaling, and then y is flipped.
    // For HighDpi the scale is 2: x = (10 + 0.5) * 2 = 21 and y = 1920 - (20 + 0.5) * 2 = 1879.
    const Vector2 p = space.FromWindow(c.mouse.x, c.mouse.y);
    EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Spaces, PointerSpaceMapping,
    ::testing::Values(SpaceCase{"SameSize", {540, 960}, {540, 960}, {0, 0}, {0.5f, 959.5f}},
                      SpaceCase{"BottomRight", {540, 960}, {540, 960}, {539, 959}, {539.5f, 0.5f}},
                      SpaceCase{"HighDpi", {540, 960}, {1080, 1920}, {10, 20}, {21, 1879}}),
    [](const ::testing::TestParamInfo<SpaceCase>& s) { return std::string(s.param.name); });

TEST(PointerSpaceMapping, FingersAreFractionsOfTheOutput) {
    const backend::PointerSpace space{{540, 960}, {1080, 1920}};
    // Fractions are already continuous, so no half pixel is added: x = 0.25 * 1080 = 270 and y =
    // (1 - 0.75) * 1920 = 480.
    const Vector2 p = space.FromNormalized(0.25f, 0.75f);
    EXPECT_NEAR(p.x, 270.0f, 1e-3f);
    EXPECT_NEAR(p.y, 480.0f, 1e-3f);
}

}  // namespace
