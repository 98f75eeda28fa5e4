/*
 * Builds the sprites for card faces, the card back, the fog cover and plain interface shapes. Each
 * Make function only wraps a painter in a sprite, and the painter carries copies of the values it
 * needs. For a face, the style's motif name picks a table row; that row's painter draws between a
 * background and a frame chosen by its Face value, and the card's outline is cut last. Card
 * pictures and the cover share one pixels-per-unit setting, which the interface shapes do not set.
 */
#include "game/content/CardArt.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "game/content/CardArtMotifs.h"
#include "game/content/Painter.h"

namespace game {

namespace {

using engine::Rgba8;
using paint::Box;
using paint::Canvas;
using paint::Faded;
using paint::Mix;
using paint::Shade;

using MotifPainter = void (*)(Canvas&, const PictureStyle&);

/// Natural things sit on a dark face in their band's colours; made things on a light one.
enum class Face { Natural, Made, Player };

// `name` only views its text, so rows must be built from string literals or other storage that
// outlives the table.
struct Motif {
    std::string_view name;
    MotifPainter paint;
    Face face;
};

// The first row doubles as the fallback in MotifOf, so rock must stay there. The count must match
// the rows: a larger one would compile but add rows with an empty name and a null painter, which
// an empty motif name would then match.
constexpr std::array<Motif, 14> kMotifs{{
    {"rock", &art::PaintRock, Face::Natural},
    {"ore", &art::PaintOre, Face::Natural},
    {"light", &art::PaintLight, Face::Natural},
    {"air", &art::PaintAir, Face::Natural},
    {"device", &art::PaintDevice, Face::Made},
    {"drill", &art::PaintDrill, Face::Made},
    {"engine", &art::PaintEngine, Face::Made},
    {"detector", &art::PaintDetector, Face::Made},
    {"attachment", &art::PaintAttachment, Face::Made},
    {"cargo", &art::PaintCargo, Face::Made},
    {"fuel", &art::PaintFuel, Face::Made},
    {"furnace", &art::PaintFurnace, Face::Made},
    {"station", &art::PaintStation, Face::Made},
    {"player", &art::PaintPlayer, Face::Player},
}};

/// An unknown motif still gets a picture: plain rock.
const Motif& MotifOf(const std::string& name) {
    for (const Motif& m : kMotifs) {
        if (m.name == name) {
            return m;
        }
    }
    return kMotifs[0];
}

// Background, frame and final clip all use this radius; if they differed, the corners would show
// gaps or a cut frame.
constexpr float kCardRadius = 10.0f;
constexpr Box kCardBox{0.0f, 0.0f, static_cast<float>(kCardPictureWidth),
                       static_cast<float>(kCardPictureHeight)};
// Leaves 10 pixels at each side and 9 below on the 96 by 140 card.
constexpr Box kNamePlate{10.0f, 112.0f, 86.0f, 131.0f};
constexpr Rgba8 kEdge{16, 17, 21, 255};

// Only the Natural case reads `base`; the other two have fixed colours, so there the style's base
// shows only in the frame and in whatever the motif does with it.
void PaintFaceBackground(Canvas& canvas, Face face, Rgba8 base) {
    switch (face) {
        case Face::Natural: {
            const Rgba8 deep{20, 22, 28, 255};
            canvas.RoundedBoxGradient(kCardBox, kCardRadius, Mix(Shade(base, -0.5f), deep, 0.3f),
                                      Mix(Shade(base, -0.7f), deep, 0.5f));
            canvas.RoundedBox(kNamePlate, 6.0f, {0, 0, 0, 80});
            break;
        }
        case Face::Made:
            canvas.RoundedBoxGradient(kCardBox, kCardRadius, {240, 233, 218, 255},
                                      {212, 201, 180, 255});
            canvas.RoundedBox(kNamePlate, 6.0f, {80, 60, 30, 36});
            break;
        case Face::Player:
            canvas.RoundedBoxGradient(kCardBox, kCardRadius, art::kPlayerFaceTop,
                                      art::kPlayerFaceBottom);
            canvas.RoundedBox(kNamePlate, 6.0f, {0, 0, 0, 80});
            break;
    }
}

void PaintFaceFrame(Canvas& canvas, Face face, Rgba8 base) {
    canvas.RoundedBoxOutline(kCardBox, kCardRadius, 2.5f, kEdge);
    // Inset by the outer line's width, with the radius reduced by the same 2.5 to 7.5, so both
    // outlines keep concentric corners.
    const Box inner{2.5f, 2.5f, kCardBox.x1 - 2.5f, kCardBox.y1 - 2.5f};
    const Rgba8 line = face == Face::Natural ? Faded(Shade(base, 0.35f), 0.75f)
                       : face == Face::Made  ? Faded(Shade(base, -0.1f), 0.9f)
                                             : base;
    canvas.RoundedBoxOutline(inner, kCardRadius - 2.5f, 1.5f, line);
}

// The order matters: the motif covers the background, and the frame goes over any part of the
// motif that reaches the edge.
engine::Bitmap PaintFace(const PictureStyle& style) {
    const Motif& motif = MotifOf(style.motif);
    const Rgba8 base = art::ToRgba(style.base);
    Canvas canvas(kCardPictureWidth, kCardPictureHeight);
    PaintFaceBackground(canvas, motif.face, base);
    motif.paint(canvas, style);
    PaintFaceFrame(canvas, motif.face, base);
    // Comes after all painting, since a motif may draw into the corners outside the rounded
    // outline.
    canvas.ClipToRoundedBox(kCardBox, kCardRadius);
    return std::move(canvas).Take();
}

std::shared_ptr<engine::Sprite> CardSprite(std::string name, int w, int h,
                                           engine::Sprite::Painter painter) {
    auto sprite = std::make_shared<engine::Sprite>(std::move(name), w, h, std::move(painter));
    // Makes 96 pixels span 0.38 world units, so the 140 pixel height comes to about 0.55.
    sprite->SetPixelsPerUnit(kCardPixelsPerUnit);
    return sprite;
}

}  // namespace

engine::SpritePtr MakeCardFace(const std::string& id, const PictureStyle& style) {
    return CardSprite(id, kCardPictureWidth, kCardPictureHeight,
                      [style] { return PaintFace(style); });
}

engine::SpritePtr MakeCardBack() {
    return CardSprite("CardBack", kCardPictureWidth, kCardPictureHeight, &art::PaintBack);
}

engine::SpritePtr MakeHideCover() {
    // Uses the cards' scale, so the cover's extra pixels become extra size on the board.
    return CardSprite("HideCover", art::kCoverWidth, art::kCoverHeight, &art::PaintHideCover);
}

engine::SpritePtr MakeSolid(const std::string& name, int w, int h, Rgba8 c) {
    return std::make_shared<engine::Sprite>(name, w, h,
                                            [w, h, c] { return engine::Bitmap(w, h, c); });
}

engine::SpritePtr MakeRoundedPanel(const std::string& name, int w, int h, Rgba8 fill, Rgba8 frame) {
    return std::make_shared<engine::Sprite>(name, w, h, [w, h, fill, frame] {
        Canvas canvas(w, h);
        const Box box{0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)};
        const float shorter = static_cast<float>(std::min(w, h));
        // Corner and line follow the shorter side within limits: 80 pixels gives a radius of 14.4
        // and a line of 2, while 20 gives 3.6 and a line raised from 0.5 to 1.5.
        const float radius = std::clamp(shorter * 0.18f, 2.0f, 18.0f);
        const float line = std::clamp(shorter / 40.0f, 1.5f, 3.0f);
        canvas.RoundedBox(box, radius, fill);
        canvas.RoundedBoxOutline(box, radius, line, frame);
        return std::move(canvas).Take();
    });
}

engine::SpritePtr MakeSlotFrame() {
    constexpr int kSize = 64;
    return std::make_shared<engine::Sprite>("SlotFrame", kSize, kSize, [] {
        Canvas canvas(kSize, kSize);
        // One pixel is left free on each side, so the outline's soft edge is not cut off by the
        // bitmap.
        const Box box{1.0f, 1.0f, kSize - 1.0f, kSize - 1.0f};
        canvas.RoundedBox(box, 10.0f, {255, 255, 255, 28});
        canvas.RoundedBoxOutline(box, 10.0f, 3.0f, {255, 255, 255, 255});
        return std::move(canvas).Take();
    });
}

}  // namespace game
