#include <benchmark/benchmark.h>

#include "platform/core/Core.h"

namespace {

struct Idle : Behaviour {
    void Update() override {}
};

// One engine frame with N active behaviours whose Update does nothing: the cost of
// walking the behaviour list and the frame's fixed overhead.
void BM_FrameWithIdleBehaviours(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.GetScene();
    for (int i = 0; i < state.range(0); ++i) scene.CreateObject("B").AddComponent<Idle>();
    engine.Frame(1.0f / 60);  // start them all
    for (auto _ : state) engine.Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithIdleBehaviours)->Arg(10000)->Unit(benchmark::kMillisecond);

// Creating and destroying objects the way pooled effects churn.
void BM_CreateDestroyObject(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.GetScene();
    for (auto _ : state) {
        GameObject& go = scene.CreateObject("Spark");
        go.AddComponent<Idle>();
        DestroyImmediate(go);
    }
}
BENCHMARK(BM_CreateDestroyObject)->Unit(benchmark::kMicrosecond);

void BM_RefResolve(benchmark::State& state) {
    Engine engine;
    Ref<GameObject> ref(engine.GetScene().CreateObject("Target"));
    for (auto _ : state) benchmark::DoNotOptimize(ref.Get());
}
BENCHMARK(BM_RefResolve);

}  // namespace
