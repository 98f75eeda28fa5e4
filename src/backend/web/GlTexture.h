#pragma once
// One WebGL texture, deleted with its owner.

#include <GLES2/gl2.h>

#include <utility>

namespace backend {

class GlTexture {
public:
    GlTexture() = default;
    /// Takes over `id` (0: none).
    explicit GlTexture(GLuint id) : id_(id) {}
    ~GlTexture() { Reset(); }
    GlTexture(GlTexture&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    GlTexture& operator=(GlTexture&& other) noexcept {
        if (this != &other) {
            Reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    GLuint get() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

    void Reset() {
        if (id_ != 0) {
            glDeleteTextures(1, &id_);
            id_ = 0;
        }
    }

    /// A texture of `width` × `height` RGBA pixels (rows top first, straight alpha),
    /// filtered linearly or to the nearest texel, clamped at the edges.
    static GlTexture FromRgba(int width, int height, const void* pixels, bool smooth);

private:
    GLuint id_ = 0;
};

}  // namespace backend
