#include "backend/web/TextTextures.h"

#include <functional>

#include "backend/web/Browser.h"

namespace backend {

std::size_t TextTextures::KeyHash::operator()(const TextKey& k) const {
    std::size_t h = std::hash<std::string>{}(k.text);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b9u + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(k.pixelSize));
    mix(static_cast<std::size_t>(k.wrapWidth));
    mix(static_cast<std::size_t>(k.align));
    return h;
}

TextTexture TextTextures::Get(const TextKey& key) {
    if (key.text.empty() || key.pixelSize <= 0) {
        return {};
    }
    auto found = index_.find(key);
    if (found != index_.end()) {
        lru_.splice(lru_.begin(), lru_, found->second);
    } else {
        Cached made = Render(key);
        pixels_ += static_cast<std::size_t>(made.width) * static_cast<std::size_t>(made.height);
        lru_.push_front(std::move(made));
        index_.emplace(key, lru_.begin());
        Trim();
    }
    const Cached& entry = lru_.front();
    return {entry.texture.get(), entry.width, entry.height};
}

TextTextures::Cached TextTextures::Render(const TextKey& key) {
    Cached made;
    made.key = key;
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

void TextTextures::Trim() {
    // The entry just made (at the front) always stays: it is about to be drawn.
    while (lru_.size() > 1 && (lru_.size() > kMaxTextures || pixels_ > kMaxPixels)) {
        Cached& last = lru_.back();
        pixels_ -= static_cast<std::size_t>(last.width) * static_cast<std::size_t>(last.height);
        index_.erase(last.key);
        lru_.pop_back();
    }
}

}  // namespace backend
