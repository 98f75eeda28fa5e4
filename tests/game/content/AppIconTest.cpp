// The page's app icons: the committed files are what the card painter makes of the
// player's card, and what matters to a home screen stays inside any mask's circle.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/content/CardArt.h"
#include "game/content/CardEntry.h"
#include "game/content/JsonFile.h"
#include "game/content/Problem.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace game {
namespace {

// Takes the style from the same card data the game ships, so a changed player picture shows up
// here as an outdated icon. If the entry cannot be read, the failure is recorded with its message
// and a default style is returned.
PictureStyle PlayerStyle() {
    const auto document = ReadJsonFile(std::string(DRILLTRAIN_DATA_DIR) + "/cards.json");
    EXPECT_TRUE(document.ok()) << document.error();
    Problem problem;
    const auto player = ReadPlayerEntry(document.value().at("player"), "cards.json", problem);
    EXPECT_TRUE(player.has_value()) << problem.message();
    return player ? player->picture : PictureStyle{};
}

// The parameter is the icon's side length in pixels, which is also part of its file name.
class AppIconTest : public ::testing::TestWithParam<int> {};

TEST_P(AppIconTest, TheCommittedIconIsWhatThePainterMakes) {
    const int size = GetParam();
    const std::string path = std::string(DRILLTRAIN_TEST_DIR) + "/../src/app/web/icons/icon-" +
                             std::to_string(size) + ".png";
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path << " is missing (run scripts/make-icons)";
    // The extra parentheses around the first iterator keep this line from being read as a function
    // declaration.
    const std::vector<unsigned char> png((std::istreambuf_iterator<char>(file)),
                                         std::istreambuf_iterator<char>());
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 3 asks for three bytes per pixel whatever the file holds; channels only reports
    // the file's own count. Alpha is therefore checked on the painted side alone.
    unsigned char* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width,
                                                  &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    // Copied so that the decoder's buffer can be released before the assertions below, which may
    // leave the test early.
    const std::vector<unsigned char> rgb(pixels, pixels + width * height * 3);
    stbi_image_free(pixels);
    ASSERT_EQ(width, size);
    ASSERT_EQ(height, size);

    const engine::Bitmap painted = PaintAppIcon(size, PlayerStyle());
    int differing = 0;
    for (std::size_t i = 0; i < painted.pixels().size(); ++i) {
        const engine::Rgba8 p = painted.pixels()[i];
        EXPECT_EQ(p.a, 255) << "the icon fills its square";
        // The comparison yields 0 or 1, so a pixel counts once even if all three channels differ.
        // Counting gives a single failure for the colours instead of one per pixel.
        differing += p.r != rgb[3 * i] || p.g != rgb[3 * i + 1] || p.b != rgb[3 * i + 2];
    }
    EXPECT_EQ(differing, 0) << "run scripts/make-icons";
}

// A maskable icon keeps a circle with a radius of 40 % of its size: 76.8 pixels for the 192 icon
// and 204.8 for the 512 one.
TEST_P(AppIconTest, TheCarStaysInsideTheCircleEveryMaskKeeps) {
    const int size = GetParam();
    const engine::Bitmap icon = PaintAppIcon(size, PlayerStyle());
    // The car's orange paint: none of it further than 40 % of the size from the centre,
    // and plenty of it inside.
    const float centre = static_cast<float>(size) * 0.5f;
    int paintInside = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const engine::Rgba8 p = icon.At(x, y);
            if (!(p.r > 150 && p.g > 70 && p.b < 90)) {
                continue;
            }
            // Adding half a pixel measures from the pixel's centre, so opposite edges of the icon
            // are equally far from the middle.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - centre,
                                       static_cast<float>(y) + 0.5f - centre);
            ASSERT_LE(d, 0.4f * static_cast<float>(size)) << "paint at " << x << ", " << y;
            ++paintInside;
        }
    }
    // Without this the test would pass on an icon in which no pixel matched the orange range. One
    // percent means more than 368 pixels at size 192 and more than 2621 at 512.
    EXPECT_GT(paintInside, size * size / 100);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AppIconTest, ::testing::Values(192, 512));

}  // namespace
}  // namespace game
