/*
 * Computes the quad to draw in two steps: an optional aspect fit, then an optional fill cut
 * applied to the fitted rect. The cut trims the rect and the sprite fractions by the same share,
 * so a partial fill crops the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

namespace engine {

ImageQuad Image::Geometry(Rect area) const {
    ImageQuad quad;
    quad.rect = area;
    if (preserveAspect_ && sprite_ && sprite_->width() > 0 && sprite_->height() > 0 &&
        area.width > 0.0f && area.height > 0.0f) {
        // Fit the picture inside the rect, centred, keeping its width to height ratio.
        const float spriteAspect =
            static_cast<float>(sprite_->width()) / static_cast<float>(sprite_->height());
        const float rectAspect = area.width / area.height;
        // A 200x100 sprite in a 100x100 area has aspect 2 against 1: it keeps the full width, gets
        // height 50 and moves up by 25.
        if (spriteAspect > rectAspect) {
            const float h = area.width / spriteAspect;
            quad.rect = {area.x, area.y + (area.height - h) * 0.5f, area.width, h};
        } else {
            const float w = area.height * spriteAspect;
            quad.rect = {area.x + (area.width - w) * 0.5f, area.y, w, area.height};
        }
    }
    if (type_ != ImageType::Filled) {
        return quad;
    }
    const float f = fillAmount_;
    Rect& r = quad.rect;
    Rect& uv = quad.uv;
    if (fillMethod_ == FillMethod::Horizontal) {
        // For width 200 and fill 0.25 the cut is 150. Origin 1 moves x by 150 and starts u at
        // 0.75, so the last quarter stays in its place.
        const float cut = r.width * (1.0f - f);
        if (fillOrigin_ == 1) {
            r.x += cut;
            uv.x = 1.0f - f;
        }
        r.width -= cut;
        uv.width = f;
    } else {
        const float cut = r.height * (1.0f - f);
        if (fillOrigin_ == 1) {
            r.y += cut;
            uv.y = 1.0f - f;
        }
        r.height -= cut;
        uv.height = f;
    }
    return quad;
}

}  // namespace engine
