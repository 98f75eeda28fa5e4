// Dragging an interface card over the full board: the drag handler's cost per frame with
// drop slots laid around a train of five, against an idle frame.

#include <benchmark/benchmark.h>

#include "engine/input/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "game/card/CardLayout.h"
#include "game/card/CarriageCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CarriageManager.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

#include "AllocationCounter.h"
#include "StartedGame.h"

namespace {

using bench::kFrame;

/// A started game on the full board with a train of five going down from (25, 16), and a
/// card in the player's open backpack.
struct TrainOfFive : bench::StartedGame {
    game::UICardDisplay* card = nullptr;

    TrainOfFive() {
        // Room around the train for its drop slots: the generated rock is dug away.
        for (float x = 22.0f; x <= 28.0f; x += 1.0f) {
            for (float y = 14.0f; y <= 23.0f; y += 1.0f) {
                if (engine::Vector2{x, y} != engine::Vector2{25.0f, 16.0f}) {
                    Clear({x, y});
                }
            }
        }
        for (int k = 1; k <= 4; ++k) {
            const engine::Vector2 cell{25.0f, 16.0f + static_cast<float>(k)};
            Clear(cell);
            game::CardPtr carriage = board().GetCardSO("RanLiaoShi")->Clone();
            carriage->pos = cell;
            carriage->status = game::CardStatus::Front;
            auto* view = dynamic_cast<game::CarriageCardDisplay*>(board().CreateCard(carriage));
            view->Init();
            player().AddCarriage(*view);
        }
        game::BackpackDisplay& panel = *player().backpackDisplay;
        card = built->refs().carriageManager->CreateNewUICard(board().GetCardSO("SuiShi"),
                                                              *panel.GetLastSlot(), &panel);
        player().OnClick();
        Steps(120);
    }
    engine::EventSystem& events() const { return scene->Service<engine::EventSystem>(); }

    engine::Vector2 CellPoint(engine::Vector2 cell) const {
        const engine::Vector2 local = board().PosCconversion(cell);
        const engine::Vector3 world =
            board().mainCardLayout->transform().TransformPoint({local.x, local.y, 0.0f});
        return engine::Camera::main(*scene)->WorldToScreenPoint(world).xy();
    }
};

/// The drag handler alone, the finger going to and fro between two drop slots (argument:
/// the slots' reach, 2 with the long-reach claw), so that every call moves the highlight.
void BM_DragHandler(benchmark::State& state) {
    TrainOfFive game;
    // Held and dragging, as the event system leaves it after a press and a move.
    engine::PointerEventData data;
    game.card->OnPointerDown(data);
    const auto reach = static_cast<int>(state.range(0));
    game.board().CreateCardSlot(game.card->gameObject(), reach);
    state.counters["slots"] = static_cast<double>(game.board().slotList.size());
    const engine::Vector2 points[] = {game.CellPoint({24.0f, 17.0f}),
                                      game.CellPoint({26.0f, 19.0f})};
    game.events().QueuePointerMove(points[0]);
    game.scene->Step(kFrame);
    int next = 0;
    for (auto _ : state) {
        data.position = points[next];
        game.card->OnDrag(data);
        next ^= 1;
    }
}
BENCHMARK(BM_DragHandler)->Arg(1)->Arg(2)->ArgNames({"reach"})->Unit(benchmark::kMicrosecond);

/// Its two parts: the interface ray cast that tells whether the finger is over a panel,
/// and the board's query of what lies under it.
void BM_PointOnUI(benchmark::State& state) {
    TrainOfFive game;
    game.events().QueuePointerMove(game.CellPoint({24.0f, 17.0f}));
    game.scene->Step(kFrame);
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.card->CheckPointOnUI());
    }
}
BENCHMARK(BM_PointOnUI)->Unit(benchmark::kMicrosecond);

void BM_DragHit(benchmark::State& state) {
    TrainOfFive game;
    game.board().CreateCardSlot(game.card->gameObject(), 1);
    const engine::Vector2 screen = game.CellPoint({24.0f, 17.0f});
    const engine::Vector3 world =
        engine::Camera::main(*game.scene)->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.board().DragHitAt(world.xy()));
    }
}
BENCHMARK(BM_DragHit)->Unit(benchmark::kMicrosecond);

/// A whole frame while the card is dragged to and fro over the train's drop slots
/// (argument 1), or of the idle game with the panel open (argument 0).
void BM_Frame(benchmark::State& state) {
    TrainOfFive game;
    const bool dragging = state.range(0) == 1;
    const engine::Vector2 from =
        game.card->gameObject().GetComponent<engine::RectTransform>()->ScreenRect().center();
    const engine::Vector2 points[] = {game.CellPoint({24.0f, 17.0f}),
                                      game.CellPoint({26.0f, 19.0f})};
    if (dragging) {
        game.events().QueuePointerMove(from);
        game.events().QueuePointerDown(from);
        game.scene->Step(kFrame);
        game.events().QueuePointerMove(points[0]);
        game.scene->Step(kFrame);
    }
    int next = 0;
    const long before = bench::AllocationCount().load();
    for (auto _ : state) {
        if (dragging) {
            next ^= 1;
            game.events().QueuePointerMove(points[next]);
        }
        game.scene->Step(kFrame);
    }
    state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount().load() - before) /
                                     static_cast<double>(state.iterations());
    state.counters["slots"] = static_cast<double>(game.board().slotList.size());
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(1)->ArgNames({"dragging"})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
