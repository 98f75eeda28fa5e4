/*
 * Gathers quads as vertices on the CPU and sends them to WebGL in as few draw calls as their order
 * allows. Init must succeed once before any frame; each frame then runs Begin, any mix of SetClip,
 * Add and AddRect, and End. Add and SetClip call Flush before they change the texture or clip,
 * because the gathered vertices belong to the old state. Flush relies on the program, buffers and
 * vertex layout that Begin bound.
 */
#include "backend/web/QuadBatch.h"

#include <cmath>

namespace backend {
namespace {

// Maps pixels to clip space, 0 to uScreen becoming -1 to 1. On an 800 × 600 surface the point
// (400, 600) lands at (0, 1), the middle of the top edge.
constexpr const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aTexCoord;
attribute vec4 aColor;
uniform vec2 uScreen;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vTexCoord = aTexCoord;
    vColor = aColor;
}
)";

// The texel is multiplied by the vertex colour, so a white texel yields that colour unchanged.
constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTexture, vTexCoord) * vColor;
}
)";

// Returns 0 with `error` filled from the compiler's log; on success the caller owns the shader and
// must delete it.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("cannot compile a shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Attribute slots, bound before linking.
constexpr GLuint kPosition = 0;
constexpr GLuint kTexCoord = 1;
constexpr GLuint kColor = 2;

}  // namespace

// Out-of-range channels are clamped first, then rounded to the nearest byte: 0.5 gives 127.5 and
// so 128, and 1.7 gives 255.
std::uint8_t ColorByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(engine::Clamp01(channel) * 255.0f));
}

QuadBatch::~QuadBatch() {
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
    if (vertexBuffer_ != 0) {
        glDeleteBuffers(1, &vertexBuffer_);
    }
    if (indexBuffer_ != 0) {
        glDeleteBuffers(1, &indexBuffer_);
    }
}

bool QuadBatch::Init(std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader, error);
    // The fragment shader is tried only if the vertex shader compiled, so `error` keeps the first
    // failure.
    const GLuint fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
    if (fragment == 0) {
        if (vertex != 0) {
            glDeleteShader(vertex);
        }
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // Slots take effect only at linking, so they must be bound before glLinkProgram; Begin uses
    // the same numbers for its layout.
    glBindAttribLocation(program_, kPosition, "aPosition");
    glBindAttribLocation(program_, kTexCoord, "aTexCoord");
    glBindAttribLocation(program_, kColor, "aColor");
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here and go with the program, so they need no
    // further tracking.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    // The failed program stays in program_, and the destructor deletes it.
    if (linked != GL_TRUE) {
        error = "cannot link the drawing program";
        return false;
    }
    screenUniform_ = glGetUniformLocation(program_, "uScreen");
    samplerUniform_ = glGetUniformLocation(program_, "uTexture");

    // Every quad is two triangles over its four corners.
    std::vector<GLushort> indices;
    indices.reserve(kMaxQuads * 6);
    // The indices never change, so they are built once for the largest batch. Quad 2 starts at
    // vertex 8 and gets 8, 9, 10, 8, 10, 11. The last vertex is 4096 × 4 - 1 = 16383, which fits a
    // 16-bit index.
    for (std::size_t q = 0; q < kMaxQuads; ++q) {
        const auto base = static_cast<GLushort>(q * 4);
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<GLushort>(base + corner));
        }
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);

    // Untextured quads sample one white texel.
    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    white_ = GlTexture::FromRgba(1, 1, whitePixel, false);
    vertices_.reserve(kMaxQuads * 4);
    return true;
}

void QuadBatch::Begin(engine::Vector2 outputSize) {
    drawCalls_ = 0;
    vertices_.clear();
    // Texture 0 matches no real texture, so the first Add of the frame sets its own.
    texture_ = 0;
    scissor_.reset();
    const auto w = static_cast<GLsizei>(std::lround(outputSize.x));
    const auto h = static_cast<GLsizei>(std::lround(outputSize.y));
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Alpha is blended with its own factors so that an opaque surface stays opaque: a source alpha
    // of 0.5 over 1 gives 0.5 + 0.5 = 1.
    glEnable(GL_BLEND);
    // Pictures hold straight alpha, as the SDL renderer's blend mode takes them.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(screenUniform_, outputSize.x, outputSize.y);
    glUniform1i(samplerUniform_, 0);
    glActiveTexture(GL_TEXTURE0);
    // The vertex buffer must be bound before the glVertexAttribPointer calls, which record the
    // buffer bound at that moment. Flush also uploads to and draws from these two bindings.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    constexpr auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kTexCoord);
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, x)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, u)));
    // Normalised, so the shader sees a byte of 255 as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, r)));
}

void QuadBatch::End() {
    // Sent while the scissor is still on, since the last quads belong to the current clip.
    Flush();
    glDisable(GL_SCISSOR_TEST);
}

bool QuadBatch::SetClip(const std::optional<engine::Rect>& clip) {
    std::optional<Scissor> wanted;
    if (clip) {
        // Whole pixels that the clip covers at least half of, as the SDL backend takes them.
        const auto x0 = static_cast<GLint>(std::lround(clip->x));
        const auto x1 = static_cast<GLint>(std::lround(clip->xMax()));
        const auto y0 = static_cast<GLint>(std::lround(clip->y));
        const auto y1 = static_cast<GLint>(std::lround(clip->yMax()));
        // On false the previous clip stays in force, so the caller must skip its drawing. A clip
        // from x = 10.6 to 11.4 rounds to 11 and 11 and is empty.
        if (x1 <= x0 || y1 <= y0) {
            return false;
        }
        wanted = Scissor{x0, y0, x1 - x0, y1 - y0};
    }
    // An unchanged clip, including none after none, keeps the batch going.
    if (wanted == scissor_) {
        return true;
    }
    Flush();
    scissor_ = wanted;
    if (scissor_) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(scissor_->x, scissor_->y, scissor_->width, scissor_->height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    return true;
}

void QuadBatch::Add(GLuint texture, const Quad& quad) {
    const GLuint wanted = texture != 0 ? texture : white_.get();
    // A full batch is sent as well: beyond kMaxQuads the index buffer has no entries.
    if (wanted != texture_ || vertices_.size() + 4 > kMaxQuads * 4) {
        Flush();
        texture_ = wanted;
    }
    vertices_.insert(vertices_.end(), quad.begin(), quad.end());
}

void QuadBatch::AddRect(GLuint texture, engine::Rect rect, engine::Rect uv, engine::Color color) {
    const std::uint8_t r = ColorByte(color.r);
    const std::uint8_t g = ColorByte(color.g);
    const std::uint8_t b = ColorByte(color.b);
    const std::uint8_t a = ColorByte(color.a);
    // Alpha is tested as a byte, so a tint that rounds to 0 is skipped too.
    if (a == 0 || rect.width <= 0.0f || rect.height <= 0.0f) {
        return;
    }
    // Texture rows run top first while uv's v runs up from the bottom of the picture.
    const float top = 1.0f - uv.yMax();
    // For uv.y = 0 and a height of 0.25, the picture's bottom quarter, top is 0.75 and bottom is
    // 1.
    const float bottom = 1.0f - uv.y;
    const Quad quad{{
        {rect.x, rect.yMax(), uv.x, top, r, g, b, a},
        {rect.xMax(), rect.yMax(), uv.xMax(), top, r, g, b, a},
        {rect.xMax(), rect.y, uv.xMax(), bottom, r, g, b, a},
        {rect.x, rect.y, uv.x, bottom, r, g, b, a},
    }};
    Add(texture, quad);
}

void QuadBatch::Flush() {
    if (vertices_.empty()) {
        return;
    }
    // Bound at the draw itself, since making a texture between two Adds changes the binding.
    glBindTexture(GL_TEXTURE_2D, texture_);
    // A fresh store each time lets the browser keep the previous one for the draw before.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(QuadVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    // Four vertices make six indices, so 12 vertices draw 18. The null pointer is offset 0 in the
    // bound index buffer.
    const auto indexCount = static_cast<GLsizei>(vertices_.size() / 4 * 6);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace backend
