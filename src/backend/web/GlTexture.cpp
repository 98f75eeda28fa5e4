#include "backend/web/GlTexture.h"

namespace backend {

GlTexture GlTexture::FromRgba(int width, int height, const void* pixels, bool smooth) {
    GLuint id = 0;
    glGenTextures(1, &id);
    if (id == 0) {
        return GlTexture();
    }
    GlTexture texture(id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows go up in the order given, so texture row 0 is the top of the picture, as the
    // quads' texture coordinates expect.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // WebGL 1 samples pictures of any size only when they are clamped and have no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace backend
