// drilltrain-icons CARDS DIR: paints the page's app icons from the player's card in the
// card file CARDS and writes them into DIR as icon-192.png and icon-512.png.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "game/content/CardArt.h"
#include "game/content/CardEntry.h"
#include "game/content/JsonFile.h"
#include "game/content/Problem.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace {

// stb_image_write may hand over the PNG in several pieces, so each call appends to the vector
// passed as `context` and never replaces it.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

/// The icon as an opaque RGB PNG: it fills its square, so it needs no alpha.
bool WritePng(const engine::Bitmap& icon, const std::filesystem::path& path) {
    std::vector<unsigned char> rgb;
    rgb.reserve(icon.pixels().size() * 3);
    for (const engine::Rgba8& p : icon.pixels()) {
        // Three bytes a pixel with no padding, which is why the row stride given below is the
        // width times 3.
        rgb.insert(rgb.end(), {p.r, p.g, p.b});
    }
    std::vector<unsigned char> png;
    stbi_write_png_compression_level = 9;
    // The PNG is made in memory first, so a failed encoding returns before any file on disk is
    // opened or cut short.
    if (stbi_write_png_to_func(&AppendBytes, &png, icon.width(), icon.height(), 3, rgb.data(),
                               icon.width() * 3) == 0) {
        return false;
    }
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // fclose stands first so that the file is closed even after a short write. Its own failure
    // counts too, because buffered bytes may reach the disk only then.
    return std::fclose(file) == 0 && written;
}

}  // namespace

// Returns 2 for a wrong call, 1 when reading or writing fails and 0 when both icons are written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: drilltrain-icons CARDS DIR\n";
        return 2;
    }
    const auto document = game::ReadJsonFile(argv[1]);
    if (!document) {
        std::cerr << "drilltrain-icons: " << document.error() << '\n';
        return 1;
    }
    game::Problem problem;
    const auto player = game::ReadPlayerEntry(document.value().at("player"), argv[1], problem);
    if (!player) {
        std::cerr << "drilltrain-icons: " << problem.message() << '\n';
        return 1;
    }
    const std::filesystem::path dir = argv[2];
    // A directory that is already there is no error; one that cannot be made throws.
    std::filesystem::create_directories(dir);
    // Each size is painted anew from the card's picture, not scaled from the other. A failure at
    // 512 leaves the finished 192 icon in place.
    for (const int size : {192, 512}) {
        const auto path = dir / ("icon-" + std::to_string(size) + ".png");
        if (!WritePng(game::PaintAppIcon(size, player->picture), path)) {
            std::cerr << "drilltrain-icons: cannot write " << path.string() << '\n';
            return 1;
        }
        std::cout << path.filename().string() << ": " << std::filesystem::file_size(path)
                  << " bytes\n";
    }
    return 0;
}
