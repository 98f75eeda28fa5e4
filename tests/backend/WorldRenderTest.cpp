// What the world looks like through the main camera: where sprites land, how a turned
// card shows its back, turns about z, scale, colour, draw order, world labels.

#include <gtest/gtest.h>

#include <memory>

#include "OffscreenApp.h"
#include "engine/core/Sprite.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

namespace {

using engine::Color;
using engine::Rgba8;
using engine::Vector3;
using sdltest::Byte;
using sdltest::kBlue;
using sdltest::kGreen;
using sdltest::kRed;
using sdltest::SameColor;

// The camera shows 10 world units over the 960 pixels of the height: 96 pixels a unit,
// with the world origin at the screen's centre (270, 480).
constexpr float kUnit = 96.0f;
constexpr float kCx = 270.0f;
constexpr float kCy = 480.0f;

engine::SpritePtr Solid(Rgba8 color) {
    return std::make_shared<const engine::Sprite>("solid", engine::Bitmap(4, 4, color));
}

class WorldRender : public sdltest::OffscreenApp {
protected:
    void SetUp() override {
        OffscreenApp::SetUp();
        cameraObject = &scene.CreateObject("Main Camera");
        cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;
        camera->backgroundColor = {0.1f, 0.1f, 0.1f, 1.0f};
        background = Byte(camera->backgroundColor);
    }

    /// A one-unit square sprite of a flat colour (white picture, tinted).
    engine::SpriteRenderer& Square(const std::string& name, engine::GameObject* parent, Color color,
                                   Vector3 position = {}) {
        engine::GameObject& o = scene.CreateObject(name, parent);
        o.transform().SetLocalPosition(position);
        auto& r = o.AddComponent<engine::SpriteRenderer>(Solid({255, 255, 255, 255}));
        r.SetSize({1.0f, 1.0f});
        r.color = color;
        return r;
    }

    /// A card: Front shows towards the camera, Back is turned 180° about y, as cards are.
    engine::GameObject& Card(Color front, Color back) {
        engine::GameObject& card = scene.CreateObject("Card");
        Square("Front", &card, front);
        engine::SpriteRenderer& b = Square("Back", &card, back);
        b.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        return card;
    }

    bool Shows(const engine::Bitmap& frame, float x, float y, Rgba8 expected) {
        return SameColor(At(frame, x, y), expected);
    }

    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    Rgba8 background;
};

TEST_F(WorldRender, SpriteAtTheCameraCentreLandsAtTheScreenCentre) {
    Square("Sprite", nullptr, kRed);
    engine::Bitmap frame = Frame();
    EXPECT_TRUE(Shows(frame, kCx, kCy, Byte(kRed)));
    // One unit across: inside at ±0.4 units, background at ±0.6 units.
    for (const float d : {-0.4f, 0.4f}) {
        EXPECT_TRUE(Shows(frame, kCx + d * kUnit, kCy, Byte(kRed))) << d;
        EXPECT_TRUE(Shows(frame, kCx, kCy + d * kUnit, Byte(kRed))) << d;
    }
    for (const float d : {-0.6f, 0.6f}) {
        EXPECT_TRUE(Shows(frame, kCx + d * kUnit, kCy, background)) << d;
        EXPECT_TRUE(Shows(frame, kCx, kCy + d * kUnit, background)) << d;
    }
    // The camera moving right moves the world left on the screen.
    cameraObject->transform().SetPosition({2.0f, 1.0f, -10.0f});
    frame = Frame();
    EXPECT_TRUE(Shows(frame, kCx - 2 * kUnit, kCy - kUnit, Byte(kRed)));
    EXPECT_TRUE(Shows(frame, kCx, kCy, background));
}

TEST_F(WorldRender, BackgroundIsTheCameraColour) {
    const engine::Bitmap frame = Frame();
    EXPECT_TRUE(Shows(frame, 5, 5, background));
    EXPECT_TRUE(Shows(frame, 535, 955, background));
}

TEST_F(WorldRender, PictureIsUpright) {
    // Top half red, bottom half green.
    engine::Bitmap bitmap(2, 2);
    bitmap.Set(0, 0, {255, 0, 0, 255});
    bitmap.Set(1, 0, {255, 0, 0, 255});
    bitmap.Set(0, 1, {0, 255, 0, 255});
    bitmap.Set(1, 1, {0, 255, 0, 255});
    engine::SpriteRenderer& r = Square("Picture", nullptr, Color::White());
    r.sprite = std::make_shared<const engine::Sprite>("halves", std::move(bitmap));
    const engine::Bitmap frame = Frame();
    EXPECT_TRUE(Shows(frame, kCx, kCy + 0.25f * kUnit, Byte(kRed)));
    EXPECT_TRUE(Shows(frame, kCx, kCy - 0.25f * kUnit, Byte(kGreen)));
}

TEST_F(WorldRender, AQuadFarLargerThanTheScreenKeepsItsPictureInPlace) {
    // Four quarters side by side, 400 units wide in all: only part of the second quarter
    // is on screen, and clipping must not slide the picture.
    // Enough pixels a quarter that the part on screen is many texels wide.
    engine::Bitmap bitmap(400, 4);
    const Rgba8 quarters[] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    for (int x = 0; x < 400; ++x) {
        for (int y = 0; y < 4; ++y) {
            bitmap.Set(x, y, quarters[x / 100]);
        }
    }
    engine::SpriteRenderer& r = Square("Huge", nullptr, Color::White(), {150.0f, 0.0f, 0.0f});
    r.sprite = std::make_shared<const engine::Sprite>("quarters", std::move(bitmap));
    r.SetSize({400.0f, 400.0f});
    // The quad spans x from -50 to 350 in quarters of 100 units: the screen is in the red one.
    EXPECT_TRUE(Shows(Frame(), kCx, kCy, Byte(kRed)));
    r.transform().SetLocalPosition({-150.0f, 0.0f, 0.0f});  // now x from -350 to 50: yellow
    EXPECT_TRUE(Shows(Frame(), kCx, kCy, Byte({1.0f, 1.0f, 0.0f, 1.0f})));
    r.transform().SetLocalPosition({-50.0f, 0.0f, 0.0f});  // -250..150: the centre is blue
    EXPECT_TRUE(Shows(Frame(), kCx, kCy, Byte(kBlue)));
}

TEST_F(WorldRender, CardTurnedAboutYShowsItsBack) {
    engine::GameObject& card = Card(kRed, kBlue);
    EXPECT_TRUE(Shows(Frame(), kCx, kCy, Byte(kRed))) << "face up";

    card.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    EXPECT_TRUE(Shows(Frame(), kCx, kCy, Byte(kBlue))) << "turned over";

    // Part way through the turn the front still shows, narrowed to cos 60° = half.
    card.transform().SetLocalEulerAngles({0.0f, 60.0f, 0.0f});
    const engine::Bitmap frame = Frame();
    EXPECT_TRUE(Shows(frame, kCx + 0.2f * kUnit, kCy, Byte(kRed)));
    EXPECT_TRUE(Shows(frame, kCx + 0.35f * kUnit, kCy, background));
    EXPECT_TRUE(Shows(frame, kCx, kCy + 0.45f * kUnit, Byte(kRed))) << "full height";
}

TEST_F(WorldRender, TurnAboutZAndScaleShapeTheQuad) {
    engine::SpriteRenderer& bar = Square("Bar", nullptr, kGreen);
    bar.SetSize({2.0f, 0.5f});
    bar.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    engine::Bitmap frame = Frame();
    EXPECT_TRUE(Shows(frame, kCx, kCy + 0.8f * kUnit, Byte(kGreen))) << "now upright";
    EXPECT_TRUE(Shows(frame, kCx + 0.8f * kUnit, kCy, background));

    bar.transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    bar.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    frame = Frame();
    EXPECT_TRUE(Shows(frame, kCx + 1.8f * kUnit, kCy, Byte(kGreen)));
    EXPECT_TRUE(Shows(frame, kCx + 2.2f * kUnit, kCy, background));
    EXPECT_TRUE(Shows(frame, kCx, kCy + 0.4f * kUnit, Byte(kGreen)));
    EXPECT_TRUE(Shows(frame, kCx, kCy + 0.6f * kUnit, background));
}

TEST_F(WorldRender, ColourAlphaBlendsOverWhatIsBehind) {
    Square("Under", nullptr, kBlue).SetSize({3.0f, 3.0f});
    Square("Glass", nullptr, {1.0f, 0.0f, 0.0f, 0.5f});
    const Rgba8 seen = At(Frame(), kCx, kCy);
    EXPECT_NEAR(seen.r, 128, 3);
    EXPECT_NEAR(seen.g, 0, 3);
    EXPECT_NEAR(seen.b, 128, 3);
}

TEST_F(WorldRender, SortingOrderThenHierarchyDecidesWhatIsInFront) {
    engine::SpriteRenderer& first = Square("First", nullptr, kRed);
    Square("Second", nullptr, kGreen);
    EXPECT_TRUE(Shows(Frame(), kCx, kCy, Byte(kGreen))) << "later in the hierarchy";
    first.sortingOrder = 1;
    EXPECT_TRUE(Shows(Frame(), kCx, kCy, Byte(kRed))) << "higher order";
}

TEST_F(WorldRender, HiddenSpritesAreNotDrawn) {
    engine::SpriteRenderer& off = Square("Off", nullptr, kRed);
    off.SetEnabled(false);
    engine::SpriteRenderer& inactive = Square("Inactive", nullptr, kGreen, {2, 0, 0});
    inactive.gameObject().SetActive(false);
    const engine::Bitmap frame = Frame();
    EXPECT_TRUE(Shows(frame, kCx, kCy, background));
    EXPECT_TRUE(Shows(frame, kCx + 2 * kUnit, kCy, background));
}

TEST_F(WorldRender, InterfaceDrawsOverTheWorld) {
    Square("Sprite", nullptr, kRed).SetSize({4.0f, 4.0f});
    Box("Panel", nullptr, {kCx - 10, kCy - 10, 20, 20}, kBlue);
    const engine::Bitmap frame = Frame();
    EXPECT_TRUE(Shows(frame, kCx, kCy, Byte(kBlue)));
    EXPECT_TRUE(Shows(frame, kCx + 50, kCy, Byte(kRed)));
}

TEST_F(WorldRender, LabelOnACardFaceTurnsAwayWithIt) {
    engine::GameObject& card = Card(kBlue, kBlue);
    engine::GameObject& front = *card.Find("Front");
    engine::GameObject& textObject = scene.CreateObject("Text", &front);
    auto& label = textObject.AddComponent<engine::TextMesh>();
    label.SetText("12");
    label.fontSize = 0.6f;
    label.color = Color::White();
    const auto whiteIn = [&](const engine::Bitmap& frame) {
        int white = 0;
        for (float y = kCy - 0.5f * kUnit; y < kCy + 0.5f * kUnit; y += 1.0f) {
            for (float x = kCx - 0.5f * kUnit; x < kCx + 0.5f * kUnit; x += 1.0f) {
                white += SameColor(At(frame, x, y), {255, 255, 255, 255}, 8) ? 1 : 0;
            }
        }
        return white;
    };
    EXPECT_GT(whiteIn(Frame()), 30) << "drawn over its card";
    card.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    EXPECT_EQ(whiteIn(Frame()), 0) << "hidden with the face it sits on";
}

}  // namespace

namespace {

/// A picture as tall as a gradient band: every row a different grey.
engine::SpritePtr TallStripes() {
    engine::Bitmap bitmap(4, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 4; ++x) {
            bitmap.Set(x, y, {static_cast<std::uint8_t>(y / 2), 60, 90, 255});
        }
    }
    return std::make_shared<const engine::Sprite>("stripes", std::move(bitmap));
}

TEST_F(WorldRender, TheWorldShowsOnlyInTheViewportAndBigPicturesFillIt) {
    // The right half of the screen; the camera still shows 10 units up.
    camera->viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    engine::GameObject& band = scene.CreateObject("Band");
    auto& sprite = band.AddComponent<engine::SpriteRenderer>(TallStripes());
    // Far taller than the view, its top edge a few pixels above the view's bottom edge:
    // what is left in view is a strip of less than a row of the picture.
    sprite.SetSize({40.0f, 400.0f});
    band.transform().SetLocalPosition({0.0f, -5.0f + 0.05f - 200.0f, 0.0f});
    Square("Inside", nullptr, kRed);
    // Across the viewport's left edge, 1.40625 units left of the centre.
    Square("Across", nullptr, kGreen, {-1.4f, 2.0f, 0.0f});
    engine::Bitmap frame = Frame();
    // The view's centre is the viewport's: (405, 480) of the 540 × 960 screen.
    EXPECT_TRUE(Shows(frame, 405.0f, kCy, Byte(kRed)));
    // The square beyond the viewport's left edge is cut off there.
    EXPECT_TRUE(Shows(frame, 274.0f, kCy + 2.0f * kUnit, Byte(kGreen)));
    EXPECT_TRUE(Shows(frame, 262.0f, kCy + 2.0f * kUnit, background));
    // The band's sliver at the bottom shows the band's first rows, not garbage.
    const Rgba8 sliver = At(frame, 405.0f, 2.0f);
    EXPECT_LT(sliver.r, 8);
    EXPECT_EQ(sliver.g, 60);
    EXPECT_EQ(sliver.b, 90);
}

}  // namespace
