// The caches behind drawing: a sprite's texture goes with the sprite, and rendered text
// stays within its bound however many labels come and go.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "OffscreenApp.h"
#include "backend/sdl/TextTextures.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Text.h"

namespace {

using TextureCache = sdltest::OffscreenApp;

TEST_F(TextureCache, SpriteTextureIsMadeOnceAndDroppedWithTheSprite) {
    engine::Image& image = Box("Picture", nullptr, {0, 0, 100, 100}, engine::Color::White());
    auto sprite = std::make_shared<const engine::Sprite>("p", engine::Bitmap(8, 8, {1, 2, 3, 255}));
    image.SetSprite(sprite);
    Box("SamePicture", nullptr, {200, 0, 100, 100}, engine::Color::White()).SetSprite(sprite);
    ASSERT_TRUE(app->RunFrame());
    EXPECT_EQ(app->spriteTextureCount(), 1u) << "one texture for both images";

    image.SetSprite(nullptr);
    scene.Find("Canvas/SamePicture")->GetComponent<engine::Image>()->SetSprite(nullptr);
    sprite.reset();
    // Gone sprites are swept about once a second.
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(app->RunFrame());
    }
    EXPECT_EQ(app->spriteTextureCount(), 0u);
}

TEST_F(TextureCache, ChangingLabelsStayWithinTheBound) {
    engine::Text& label =
        RectObject("Label", nullptr, {0, 0, 540, 100}).AddComponent<engine::Text>();
    label.SetFontSize(20);
    const std::size_t count = backend::TextTextures::kMaxTextures + 40;
    for (std::size_t i = 0; i < count; ++i) {
        label.SetText("第" + std::to_string(i) + "行");
        app->Render();
    }
    EXPECT_EQ(app->textTextureCount(), backend::TextTextures::kMaxTextures);
    // The label drawn last is still right after all that eviction.
    const engine::Bitmap frame = Frame();
    EXPECT_GT(CountChanged(frame, {0, 0, 540, 100}, At(frame, 5, 500)), 50);
}

TEST_F(TextureCache, FadingLabelReusesItsTexture) {
    engine::Text& label =
        RectObject("Label", nullptr, {0, 0, 540, 100}).AddComponent<engine::Text>();
    label.SetText("渐隐");
    for (int i = 10; i > 0; --i) {
        label.SetAlpha(static_cast<float>(i) / 10.0f);
        label.SetColor({1.0f, static_cast<float>(i) / 10.0f, 0.5f, label.color().a});
        app->Render();
    }
    EXPECT_EQ(app->textTextureCount(), 1u);
}

}  // namespace
