#pragma once
// Draws textured, tinted quads through WebGL in engine screen space (pixels, origin
// bottom-left, y up: the same way up as WebGL's own). Quads in a row that share a texture
// and a clip go out in one draw call; a new texture or clip sends what was gathered.

#include <GLES2/gl2.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/web/GlTexture.h"
#include "engine/core/Math.h"

namespace backend {

struct QuadVertex {
    float x = 0.0f;  ///< screen pixels, y up
    float y = 0.0f;
    float u = 0.0f;  ///< texture fractions, v = 0 at the top row of the picture
    float v = 0.0f;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

/// Corners in order top-left, top-right, bottom-right, bottom-left (any winding is drawn).
using Quad = std::array<QuadVertex, 4>;

class QuadBatch {
public:
    static constexpr std::size_t kMaxQuads = 4096;

    QuadBatch() = default;
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    /// Compiles the shaders and makes the buffers in the current WebGL context. False with
    /// `error` set when the context refuses.
    bool Init(std::string& error);

    /// Starts a frame on a drawing surface of `outputSize` pixels.
    void Begin(engine::Vector2 outputSize);
    /// Sends what is gathered; the frame is complete.
    void End();

    /// Limits what follows to `clip` (screen pixels; none: everywhere). False when the clip
    /// covers no whole pixel, so that nothing can be drawn in it.
    bool SetClip(const std::optional<engine::Rect>& clip);
    /// Adds a quad; `texture` 0 draws it in its vertex colours alone.
    void Add(GLuint texture, const Quad& quad);
    /// Adds `rect` showing the part `uv` of a texture (fractions, v up from the bottom of
    /// the picture), tinted by `color`.
    void AddRect(GLuint texture, engine::Rect rect, engine::Rect uv, engine::Color color);

    /// Draw calls sent since Begin (for benchmarks).
    int drawCalls() const { return drawCalls_; }

private:
    struct Scissor {
        GLint x = 0, y = 0;
        GLsizei width = 0, height = 0;
        bool operator==(const Scissor&) const = default;
    };

    void Flush();

    GLuint program_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLint screenUniform_ = -1;
    GLint samplerUniform_ = -1;
    GlTexture white_;
    std::vector<QuadVertex> vertices_;
    GLuint texture_ = 0;
    std::optional<Scissor> scissor_;
    int drawCalls_ = 0;
};

/// A colour's channel as a byte, as the quads carry it.
std::uint8_t ColorByte(float channel);

}  // namespace backend
