// A routine resumed once per frame: the cost per frame and proof of no heap allocation.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/core/Scene.h"

namespace {

// Each benchmark run steps a scene holding one component whose endless routine the scene resumes,
// then divides the growth of the shared allocation count by the iterations. Argument 0 picks the
// routine that waits a single frame, argument 1 the one that waits on time and then on a
// condition. The count is first read after a settling step, so what the set-up allocates stays out
// of the figure.
class Ticker : public engine::Clonable<Ticker> {
public:
    long ticks = 0;
    engine::Routine Loop() {
        while (true) {
            ++ticks;
            co_await engine::WaitFrame{};
        }
    }
    engine::Routine Waiting() {
        while (true) {
            co_await engine::WaitSeconds{0.5f};
            ++ticks;
            co_await engine::WaitUntil{[this] { return ticks % 2 == 1; }};
        }
    }
};

void BM_RoutineResumedEveryFrame(benchmark::State& state) {
    engine::Scene scene;
    auto& ticker = scene.CreateObject("T").AddComponent<Ticker>();
    ticker.StartCoroutine(state.range(0) == 0 ? ticker.Loop() : ticker.Waiting());
    scene.Step(1.0f / 60.0f);  // settle: the first frame may grow internal lists
    const long before = bench::AllocationCount().load();
    for (auto _ : state) {
        scene.Step(1.0f / 60.0f);
    }
    // Taken before the counters are filled in, because adding a counter allocates as well.
    const long allocations = bench::AllocationCount().load() - before;
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) /
                                                        static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(ticker.ticks);
}
BENCHMARK(BM_RoutineResumedEveryFrame)->Arg(0)->Arg(1)->ArgNames({"waits"});

}  // namespace

BENCHMARK_MAIN();
