#pragma once
// The cache of rendered text labels both drawing backends keep: one texture per text, size,
// wrap width and alignment, bounded in count and in pixels, least recently used first out.
// The backend renders; the cache only keeps.

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace backend {

enum class TextAlign { Left, Center, Right };

struct TextKey {
    std::string text;
    int pixelSize = 0;
    int wrapWidth = 0;  ///< pixels; 0 breaks lines only at newlines
    TextAlign align = TextAlign::Left;
    bool operator==(const TextKey&) const = default;
};

/// `Texture` owns one rendered text (a handle that frees itself).
template <class Texture>
class TextCache {
public:
    static constexpr std::size_t kMaxTextures = 512;
    static constexpr std::size_t kMaxPixels = 16u << 20;  // 64 MB of RGBA

    struct Entry {
        TextKey key;
        Texture texture;
        int width = 0;
        int height = 0;
    };

    /// The entry of `key`, made by `render(key)` (an Entry with the texture and its size)
    /// if it is not cached; null when the key has nothing to draw. Valid until the next Get.
    template <class Render>
    const Entry* Get(const TextKey& key, Render&& render) {
        if (key.text.empty() || key.pixelSize <= 0) {
            return nullptr;
        }
        auto found = index_.find(key);
        if (found != index_.end()) {
            lru_.splice(lru_.begin(), lru_, found->second);
        } else {
            Entry made = std::forward<Render>(render)(key);
            made.key = key;
            pixels_ += Pixels(made);
            lru_.push_front(std::move(made));
            index_.emplace(key, lru_.begin());
            Trim();
        }
        return &lru_.front();
    }

    std::size_t size() const { return lru_.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const TextKey& k) const {
            constexpr std::size_t kGolden = sizeof(std::size_t) >= 8
                                                ? static_cast<std::size_t>(0x9e3779b97f4a7c15ull)
                                                : static_cast<std::size_t>(0x9e3779b9u);
            std::size_t h = std::hash<std::string>{}(k.text);
            const auto mix = [&h](std::size_t v) { h ^= v + kGolden + (h << 6) + (h >> 2); };
            mix(static_cast<std::size_t>(k.pixelSize));
            mix(static_cast<std::size_t>(k.wrapWidth));
            mix(static_cast<std::size_t>(k.align));
            return h;
        }
    };

    static std::size_t Pixels(const Entry& e) {
        return static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height);
    }

    void Trim() {
        // The entry just made (at the front) always stays: it is about to be drawn.
        while (lru_.size() > 1 && (lru_.size() > kMaxTextures || pixels_ > kMaxPixels)) {
            pixels_ -= Pixels(lru_.back());
            index_.erase(lru_.back().key);
            lru_.pop_back();
        }
    }

    std::list<Entry> lru_;  // most recently used first
    std::unordered_map<TextKey, typename std::list<Entry>::iterator, KeyHash> index_;
    std::size_t pixels_ = 0;
};

}  // namespace backend
