/*
 * Breaks a label into lines, has the browser draw them into a texture, and keeps the result in a
 * cache that calls Render for missing keys.
 */
#include "backend/web/TextTextures.h"

#include <string>

#include "backend/common/LineBreaking.h"
#include "backend/web/Browser.h"

namespace backend {

TextTexture TextTextures::Get(const TextKey& key) {
    const Cache::Entry* entry = cache_.Get(key, &Render);
    if (entry == nullptr) {
        return {};
    }
    return {entry->texture.get(), entry->width, entry->height};
}

TextTextures::Cache::Entry TextTextures::Render(const TextKey& key) {
    Cache::Entry made;
    int size[2] = {0, 0};
    const int align = key.align == TextAlign::Center ? 1 : (key.align == TextAlign::Right ? 2 : 0);
    // The copy supplies the terminating zero that a string_view lacks. Measuring at the drawing's
    // pixel size keeps the line breaks true to the drawn text.
    const auto width = [&key](std::string_view piece) {
        return static_cast<float>(dt_text_width(std::string(piece).c_str(), key.pixelSize));
    };
    const std::string lines =
        JoinLines(BreakLines(key.text, static_cast<float>(key.wrapWidth), width));
    made.texture = GlTexture(dt_text_texture(lines.c_str(), key.pixelSize, align, size));
    // Without a texture the width and height keep their defaults.
    if (made.texture) {
        made.width = size[0];
        made.height = size[1];
    }
    return made;
}

}  // namespace backend
