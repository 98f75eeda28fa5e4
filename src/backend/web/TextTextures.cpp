#include "backend/web/TextTextures.h"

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
    made.texture = GlTexture(dt_text_texture(key.text.c_str(), key.pixelSize,
                                             key.wrapWidth > 0 ? key.wrapWidth : 0, align, size));
    if (made.texture) {
        made.width = size[0];
        made.height = size[1];
    }
    return made;
}

}  // namespace backend
