// The marks of the next round: worked out when the board changes, drawn as children of the
// card views they belong to, and as frames over the cells a blast will reach.

#include "game/card/RoundMarks.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "game/card/CardDisplay.h"
#include "game/card/CardLayout.h"
#include "game/card/CardManager.h"

namespace game {

namespace {

// MarkOn and ShownMark look marks up by these names, so the two must differ, or a falling device
// would share one object for both its marks.
constexpr char kFallMark[] = "RoundMark";
constexpr char kCountdownMark[] = "CountdownMark";
/// Over every card and its number, so that a neighbour never covers a mark.
constexpr int kFrameOrder = 28;
// The countdown's number is drawn one above this, at 31, so it lies over its own disc.
constexpr int kMarkOrder = 30;
/// Sizes as shares of a card's width.
constexpr float kFallMarkSize = 0.36f;
constexpr float kCountdownSize = 0.32f;
/// How far a fall mark reaches out over the card's edge, as a share of its own size.
constexpr float kOverEdge = 0.2f;

constexpr engine::Color kCountdownColour{0.96f, 0.64f, 0.14f, 1.0f};
constexpr engine::Color kLastRoundColour{0.92f, 0.16f, 0.14f, 1.0f};
constexpr engine::Color kBlastColour{1.0f, 0.26f, 0.20f, 0.95f};

/// The mark faces the camera whichever face the view shows: turned with the view, the two
/// half turns about y undo each other.
void Pose(engine::GameObject& mark, const CardDisplay& view, engine::Vector2 offset,
          float degrees) {
    const float turned = view.transform().localEulerAngles().y;
    mark.transform().SetLocalEulerAngles({0.0f, turned, degrees});
    // The offset is added in world space, so a view turned by 180 degrees does not carry the mark
    // to the opposite edge.
    const engine::Vector3 at = view.transform().position();
    mark.transform().SetPosition({at.x + offset.x, at.y + offset.y, at.z});
}

void SetShown(engine::GameObject& object, bool shown) {
    if (object.activeSelf() != shown) {
        object.SetActive(shown);
    }
}

}  // namespace

// Each call reads the board's key and compares it with the key of the shown marks; only a
// difference plays the preview again and redraws. The reference returned is to preview_ itself, so
// its contents change with a later call that finds a changed board.
const RoundPreview& RoundMarks::Current() {
    CardManager* board = CardManager::instance;
    if (board == nullptr || board->player() == nullptr || !board->playerDisplay) {
        // A default key has rounds at -1, so the marks are cleared once when the board or player
        // goes away, not on every frame without one. Resetting the key also makes the next board
        // differ from it and be worked out afresh.
        if (shownKey_.rounds >= 0) {
            HideShown();
            preview_ = {};
            shownKey_ = {};
        }
        return preview_;
    }
    ReadKey(*board, nowKey_);
    if (nowKey_ == shownKey_) {
        return preview_;
    }
    // Swapping rather than copying keeps the storage of both keys in use; the old key left in
    // nowKey_ is overwritten by the next ReadKey.
    std::swap(shownKey_, nowKey_);
    preview_ = PreviewNextRound(board->model(), board->player().get());
    Show(*board);
    return preview_;
}

void RoundMarks::Update() {
    Current();
}

void RoundMarks::ReadKey(const CardManager& board, BoardKey& into) {
    into.rounds = board.model().rounds();
    into.player = board.player().get();
    const CardGrid& grid = board.cardGrid();
    const std::size_t cells =
        static_cast<std::size_t>(grid.width()) * static_cast<std::size_t>(grid.height());
    // The cells are stored row by row: on a grid 5 wide, cell (2, 1) has index 1 * 5 + 2 = 7.
    into.cells.resize(cells);
    into.faces.resize(cells);
    std::size_t i = 0;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x, ++i) {
            const Card* card = grid.At(x, y).get();
            into.cells[i] = card;
            // An empty cell gets a fixed face. The vectors are reused, so a face left over from an
            // earlier read would make two equal boards compare as different.
            into.faces[i] = card != nullptr ? card->status : CardStatus::Back;
        }
    }
}

void RoundMarks::Show(CardManager& board) {
    // Hiding comes first because it also empties frames_, whose size ShowBlastCell uses as the
    // next index into the pool.
    HideShown();
    for (const FallPreview& fall : preview_.falls) {
        ShowFall(board, fall);
    }
    for (const DevicePreview& device : preview_.devices) {
        ShowCountdown(board, device);
        if (device.goesOff) {
            for (const engine::Vector2 cell : device.blastCells) {
                ShowBlastCell(board, cell);
            }
        }
    }
}

// Marks are switched off and kept for reuse, and framePool_ is left alone. A ref may have lost its
// object in the meantime, hence the check.
void RoundMarks::HideShown() {
    for (auto* list : {&shown_, &frames_}) {
        for (const auto& ref : *list) {
            if (engine::GameObject* mark = ref.Get()) {
                SetShown(*mark, false);
            }
        }
        list->clear();
    }
}

void RoundMarks::ShowFall(CardManager& board, const FallPreview& fall) {
    CardDisplay* view = board.ViewOf(*fall.card);
    if (view == nullptr) {
        return;
    }
    const engine::Vector2 step = board.PosCconversion(fall.to) - board.PosCconversion(fall.from);
    const float length = std::hypot(step.x, step.y);
    // Equal positions would mean dividing by zero below; the negated test also turns away a NaN
    // length.
    if (!(length > 0.0f)) {
        return;
    }
    const engine::Vector2 way{step.x / length, step.y / length};
    // On a card of 1 by 1 the mark is 0.36 wide and its centre lies 0.5 - 0.36 * 0.3 = 0.392 out.
    // Its far edge is then at 0.572, which is 0.072 over the card's edge, or 0.2 of the mark's
    // size.
    const float size = cardExtent.x * kFallMarkSize;
    // At the card's edge on the side it moves to, reaching a little over it.
    const engine::Vector2 offset{way.x * (cardExtent.x * 0.5f - size * (0.5f - kOverEdge)),
                                 way.y * (cardExtent.y * 0.5f - size * (0.5f - kOverEdge))};
    // atan2 counts from +x while the arrow is drawn along +y, so 90 degrees come off: a move up
    // gives 0, to the right -90, and down -180.
    const float degrees = std::atan2(way.y, way.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
    engine::GameObject& mark = MarkOn(*view, kFallMark, false);
    Pose(mark, *view, offset, degrees);
    SetShown(mark, true);
    shown_.emplace_back(&mark);
}

void RoundMarks::ShowCountdown(CardManager& board, const DevicePreview& device) {
    CardDisplay* view = board.ViewOf(*device.device);
    if (view == nullptr) {
        return;
    }
    const float size = cardExtent.x * kCountdownSize;
    // This is the upper left corner, just inside the card: at width 1 the disc is 0.32 across, its
    // centre at -0.292 and its left edge at -0.452.
    const engine::Vector2 offset{-cardExtent.x * 0.5f + size * 0.65f,
                                 cardExtent.y * 0.5f - size * 0.65f};
    engine::GameObject& mark = MarkOn(*view, kCountdownMark, true);
    Pose(mark, *view, offset, 0.0f);
    // Colour and number are set on every showing, since the same mark is reused from round to
    // round as the countdown changes.
    if (auto* disc = mark.GetComponent<engine::SpriteRenderer>()) {
        disc->color = device.goesOff ? kLastRoundColour : kCountdownColour;
    }
    if (auto* number = mark.GetComponent<engine::TextMesh>()) {
        number->SetText(std::to_string(device.countdown));
    }
    SetShown(mark, true);
    shown_.emplace_back(&mark);
}

void RoundMarks::ShowBlastCell(const CardManager& board, engine::Vector2 cell) {
    const std::size_t index = frames_.size();
    // The index is never beyond the pool's size, because each call adds one frame and the pool
    // does not shrink. A pooled frame whose object is gone is replaced in its own place.
    if (index == framePool_.size() || framePool_[index].Get() == nullptr) {
        engine::GameObject& frame = gameObject().AddChild("BlastCell");
        auto& sprite = frame.AddComponent<engine::SpriteRenderer>(blastSprite);
        sprite.SetSize(cardExtent);
        sprite.color = kBlastColour;
        sprite.sortingOrder = kFrameOrder;
        if (index == framePool_.size()) {
            framePool_.emplace_back(&frame);
        } else {
            framePool_[index] = &frame;
        }
    }
    engine::GameObject& frame = *framePool_[index].Get();
    engine::Vector3 at(board.PosCconversion(cell), 0.0f);
    // The converted position is local to the card layout, but the frame is a child of this object,
    // so it is taken through the layout's transform into world space.
    if (const CardLayout* layout = board.mainCardLayout.Get()) {
        at = layout->transform().TransformPoint(at);
    }
    frame.transform().SetPosition(at);
    SetShown(frame, true);
    frames_.emplace_back(&frame);
}

engine::GameObject& RoundMarks::MarkOn(CardDisplay& view, const char* name, bool withNumber) {
    engine::GameObject& root = view.gameObject();
    // An existing mark is returned as it was made: sprite and size are set only on creation, so a
    // later change of cardExtent does not resize it.
    if (engine::GameObject* found = root.Find(name)) {
        return *found;
    }
    engine::GameObject& mark = root.AddChild(name);
    const float size = cardExtent.x * (withNumber ? kCountdownSize : kFallMarkSize);
    auto& sprite =
        mark.AddComponent<engine::SpriteRenderer>(withNumber ? countdownSprite : fallSprite);
    sprite.SetSize({size, size});
    sprite.sortingOrder = kMarkOrder;
    if (withNumber) {
        auto& number = mark.AddComponent<engine::TextMesh>();
        number.fontSize = size * 0.78f;
        number.sortingOrder = kMarkOrder + 1;
    }
    return mark;
}

const engine::GameObject* RoundMarks::FallMarkOf(const Card& card) const {
    return ShownMark(card, kFallMark);
}

const engine::GameObject* RoundMarks::CountdownMarkOf(const Card& card) const {
    return ShownMark(card, kCountdownMark);
}

const engine::GameObject* RoundMarks::ShownMark(const Card& card, const char* name) {
    const CardManager* board = CardManager::instance;
    const CardDisplay* view = board != nullptr ? board->ViewOf(card) : nullptr;
    const engine::GameObject* mark = view != nullptr ? view->gameObject().Find(name) : nullptr;
    // A hidden mark is still a child of the view, so finding it by name does not mean it is shown.
    return mark != nullptr && mark->activeSelf() ? mark : nullptr;
}

}  // namespace game
