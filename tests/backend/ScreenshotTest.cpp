// Screenshots and pictures: PNG files written and read back, and clear errors for
// missing files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "OffscreenApp.h"
#include "backend/sdl/PngFiles.h"
#include "engine/ui/Text.h"

namespace {

using engine::Rgba8;
using sdltest::SameColor;

class Screenshot : public sdltest::OffscreenApp {
protected:
    std::string TempPng(const std::string& stem) {
        const std::string path = ::testing::TempDir() + "drilltrain_" + stem + ".png";
        // A picture left by an earlier run could otherwise be loaded in place of the one the test
        // should have written. A file that is not there is no error for remove().
        std::filesystem::remove(path);
        return path;
    }
};

TEST_F(Screenshot, WritesThePngOfTheFrameAtTheOutputSize) {
    // Two colours in opposite corners, so a picture that is flipped or mirrored cannot pass.
    Box("Corner", nullptr, {0, 0, 100, 50}, sdltest::kRed);
    Box("Top", nullptr, {440, 910, 100, 50}, sdltest::kBlue);
    engine::Text& title =
        RectObject("Title", nullptr, {20, 600, 500, 200}).AddComponent<engine::Text>();
    title.SetText("钻探列车 — 开始游戏");
    title.SetFontSize(44);
    title.SetAlignment(engine::TextAnchor::MiddleCenter);
    const std::string path = TempPng("screenshot");
    std::string error;
    ASSERT_TRUE(app->Screenshot(path, error)) << error;

    const backend::LoadedPicture loaded = backend::LoadPng(path);
    ASSERT_TRUE(loaded) << loaded.error;
    const engine::Bitmap& pixels = loaded.sprite->Pixels();
    EXPECT_EQ(pixels.width(), sdltest::kWidth);
    EXPECT_EQ(pixels.height(), sdltest::kHeight);
    // Rows top first: the red box is at the bottom-left, the blue one at the top-right.
    EXPECT_TRUE(SameColor(pixels.At(10, sdltest::kHeight - 10), {255, 0, 0, 255}));
    // Row 10 from the top is y = 960 - 1 - 10 = 949 on the screen, inside the blue box, which
    // covers 910 to 960.
    EXPECT_TRUE(SameColor(pixels.At(530, 10), {0, 0, 255, 255}));
    // Outside both boxes and below the title, which starts at y 600, so this is the cleared
    // background.
    EXPECT_EQ(pixels.At(270, 480).a, 255) << "an opaque picture";
}

TEST_F(Screenshot, ReportsAPathItCannotWrite) {
    std::string error;
    const std::string path = ::testing::TempDir() + "no_such_folder/shot.png";
    EXPECT_FALSE(app->Screenshot(path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
}

TEST(PngFiles, PictureRoundTripsWithItsAlpha) {
    engine::Bitmap bitmap(3, 2);
    bitmap.Set(0, 0, {10, 20, 30, 255});
    // Half transparent with uneven colours: if the colours were multiplied by alpha on the way,
    // 200 would come back as about 100.
    bitmap.Set(2, 1, {200, 100, 50, 128});
    const std::string path = ::testing::TempDir() + "drilltrain_roundtrip.png";
    std::string error;
    ASSERT_TRUE(backend::SavePng(bitmap, path, error)) << error;
    const backend::LoadedPicture loaded = backend::LoadPng(path);
    ASSERT_TRUE(loaded) << loaded.error;
    // The sprite is named after the file, without its folder and extension.
    EXPECT_EQ(loaded.sprite->name(), "drilltrain_roundtrip");
    // Compares every pixel exactly, including the four that were never set.
    EXPECT_EQ(loaded.sprite->Pixels().pixels(), bitmap.pixels());
}

TEST(PngFiles, MissingOrBrokenPictureIsAnErrorNamingTheFile) {
    const std::string missing = ::testing::TempDir() + "drilltrain_missing.png";
    std::filesystem::remove(missing);
    const backend::LoadedPicture none = backend::LoadPng(missing);
    EXPECT_FALSE(none);
    EXPECT_NE(none.error.find(missing), std::string::npos) << none.error;

    const std::string broken = ::testing::TempDir() + "drilltrain_broken.png";
    {
        std::FILE* f = std::fopen(broken.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("not a picture", f);
        // Closed before loading, since the text may sit in the stream's buffer until then.
        std::fclose(f);
    }
    const backend::LoadedPicture bad = backend::LoadPng(broken);
    // The file exists and can be opened, so here the contents must be what is refused.
    EXPECT_FALSE(bad);
    EXPECT_NE(bad.error.find(broken), std::string::npos) << bad.error;
}

}  // namespace
