// The marks of the next round and their pictures: an arrow on a dark disc for a card about
// to move, a disc for a device's countdown (tinted by the marks), and a frame with a faint
// fill over a cell a blast will reach (tinted red by the marks).

#include "game/scene/RoundMarkSection.h"

#include <cmath>
#include <memory>
#include <utility>

#include "game/card/RoundMarks.h"
#include "game/content/Painter.h"

namespace game::scene {

namespace {

constexpr engine::Rgba8 kWhite{255, 255, 255, 255};
constexpr engine::Rgba8 kDisc{22, 24, 34, 235};
constexpr engine::Rgba8 kArrow{255, 226, 92, 255};

engine::SpritePtr FallArrow() {
    auto painter = [] {
        paint::Canvas canvas(64, 64);
        canvas.Circle({32.0f, 32.0f}, 30.0f, kDisc);
        canvas.Ring({32.0f, 32.0f}, 29.0f, 3.0f, paint::Faded(kWhite, 0.85f));
        // Pointing up the picture: the marks turn it the way the card moves.
        canvas.Polygon({{32.0f, 11.0f},
                        {50.0f, 31.0f},
                        {39.0f, 31.0f},
                        {39.0f, 51.0f},
                        {25.0f, 51.0f},
                        {25.0f, 31.0f},
                        {14.0f, 31.0f}},
                       kArrow);
        return std::move(canvas).Take();
    };
    return std::make_shared<engine::Sprite>("FallArrow", 64, 64, painter);
}

engine::SpritePtr CountdownDisc() {
    auto painter = [] {
        paint::Canvas canvas(64, 64);
        canvas.Circle({32.0f, 32.0f}, 30.0f, kWhite);
        canvas.Ring({32.0f, 32.0f}, 29.0f, 3.0f, paint::Shade(kWhite, -0.55f));
        return std::move(canvas).Take();
    };
    return std::make_shared<engine::Sprite>("CountdownDisc", 64, 64, painter);
}

constexpr int kFrameWidth = 152;
constexpr int kFrameHeight = 224;

engine::SpritePtr BlastFrame() {
    auto painter = [] {
        constexpr float kWidth = kFrameWidth;
        constexpr float kHeight = kFrameHeight;
        paint::Canvas canvas(kFrameWidth, kFrameHeight);
        const paint::Box box{6.0f, 6.0f, kWidth - 6.0f, kHeight - 6.0f};
        canvas.RoundedBox(box, 16.0f, paint::Faded(kWhite, 0.30f));
        canvas.RoundedBoxOutline(box, 16.0f, 10.0f, kWhite);
        // Diagonal hatching, so that the warning does not rest on colour alone.
        canvas.Pattern(box, [](paint::Point p) {
            const float band = std::fmod(p.x + p.y, 28.0f);
            return band < 7.0f ? paint::Faded(kWhite, 0.45f) : engine::Rgba8{};
        });
        canvas.ClipToRoundedBox(box, 16.0f);
        return std::move(canvas).Take();
    };
    return std::make_shared<engine::Sprite>("BlastFrame", kFrameWidth, kFrameHeight, painter);
}

}  // namespace

RoundMarkParts BuildRoundMarks(const Settings& settings) {
    RoundMarkParts parts;
    parts.root = engine::GameObject::CreateDetached("RoundMarks");
    auto& marks = parts.root->AddComponent<RoundMarks>();
    marks.fallSprite = FallArrow();
    marks.countdownSprite = CountdownDisc();
    marks.blastSprite = BlastFrame();
    marks.cardExtent = {std::fabs(settings.cardSize.x), std::fabs(settings.cardSize.y)};
    parts.marks = &marks;
    return parts;
}

}  // namespace game::scene
