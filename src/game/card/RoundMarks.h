#pragma once
// The next round, shown on the board: a small arrow on every card the round will move,
// pointing the way it goes; a face-up device's countdown on its card; and on a device's
// last round a frame over every cell its blast will reach. The preview is the board model's
// own round played on a scratch copy, worked out again whenever the board has changed.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/board/RoundPreview.h"
#include "game/record/CardStatus.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class CardDisplay;
class CardManager;

class RoundMarks : public engine::Clonable<RoundMarks> {
public:
    RoundMarks() { SetWantsUpdate(true); }

    /// An arrow pointing up (+y), turned the way each card will move.
    engine::SpritePtr fallSprite;
    /// A disc behind a device's countdown.
    engine::SpritePtr countdownSprite;
    /// A frame over a cell that a blast will reach.
    engine::SpritePtr blastSprite;
    /// A card's size in world units.
    engine::Vector2 cardExtent{1.0f, 1.0f};

    /// The preview as the marks show it, worked out again first when the board has changed
    /// since (so that it is never a frame behind).
    const RoundPreview& Current();
    /// The mark shown on the card's view, if any.
    const engine::GameObject* FallMarkOf(const Card& card) const;
    const engine::GameObject* CountdownMarkOf(const Card& card) const;
    /// The frames over the cells the blasts of the next round reach, in the preview's order.
    const std::vector<engine::Ref<engine::GameObject>>& blastFrames() const { return frames_; }

protected:
    void Update() override;

private:
    /// What the preview depends on: the round, and each cell's record and face.
    struct BoardKey {
        long rounds = -1;
        const Card* player = nullptr;
        std::vector<const Card*> cells;
        std::vector<CardStatus> faces;
        bool operator==(const BoardKey&) const = default;
    };

    /// The board's key now, into `into` (filled in place, so that a frame allocates nothing).
    static void ReadKey(const CardManager& board, BoardKey& into);
    void Show(CardManager& board);
    void HideShown();
    void ShowFall(CardManager& board, const FallPreview& fall);
    void ShowCountdown(CardManager& board, const DevicePreview& device);
    void ShowBlastCell(const CardManager& board, engine::Vector2 cell);
    /// The view's child of that name, made on first use with a sprite and, for a countdown,
    /// a number; it is turned to face the camera whichever face the view shows.
    engine::GameObject& MarkOn(CardDisplay& view, const char* name, bool withNumber);
    static const engine::GameObject* ShownMark(const Card& card, const char* name);

    RoundPreview preview_;
    BoardKey shownKey_;
    BoardKey nowKey_;
    std::vector<engine::Ref<engine::GameObject>> shown_;
    std::vector<engine::Ref<engine::GameObject>> frames_;
    /// Every frame made so far, reused from one preview to the next.
    std::vector<engine::Ref<engine::GameObject>> framePool_;
};

}  // namespace game
