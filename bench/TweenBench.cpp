#include <benchmark/benchmark.h>

#include "platform/core/Core.h"
#include "platform/render/WorldText.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

namespace {

constexpr int Movers = 10000;
constexpr float Frame60 = 1.0f / 60;

void MakeMovers(Engine& engine, bool withTweens) {
    Scene& scene = engine.GetScene();
    for (int i = 0; i < Movers; ++i) {
        Transform& t = scene.CreateObject("Mover").GetTransform();
        // Endless yo-yos, so every tween is still running however long the benchmark goes.
        if (withTweens)
            Tween::LocalMove(t, {static_cast<float>(i % 100), 1, 0}, 0.5f + (i % 7) * 0.1f)
                .SetLoops(-1, LoopType::Yoyo);
    }
    engine.GetSystem<TweenSystem>();
    engine.Frame(Frame60);
}

// The baseline: one frame of the same scene with nothing tweening.
void BM_FrameWithoutTweens10k(benchmark::State& state) {
    Engine engine;
    MakeMovers(engine, false);
    for (auto _ : state) engine.Frame(Frame60);
}
BENCHMARK(BM_FrameWithoutTweens10k)->Unit(benchmark::kMillisecond);

// One whole engine frame with 10,000 running LocalMove tweens (goal: under 1 ms above the baseline).
void BM_Tweens10k(benchmark::State& state) {
    Engine engine;
    MakeMovers(engine, true);
    for (auto _ : state) engine.Frame(Frame60);
    state.SetItemsProcessed(state.iterations() * Movers);
}
BENCHMARK(BM_Tweens10k)->Unit(benchmark::kMillisecond);

// The tween phase alone, for the same 10,000 tweens.
void BM_TweenPhase10k(benchmark::State& state) {
    Engine engine;
    MakeMovers(engine, true);
    TweenSystem& tweens = engine.GetSystem<TweenSystem>();
    for (auto _ : state) tweens.AfterRoutines();
    state.SetItemsProcessed(state.iterations() * Movers);
}
BENCHMARK(BM_TweenPhase10k)->Unit(benchmark::kMillisecond);

// Coin-style churn: short tweens made and played out every frame, storage reused.
void BM_TweenChurn(benchmark::State& state) {
    Engine engine;
    Transform& t = engine.GetScene().CreateObject("Coin").GetTransform();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) Tween::LocalMoveY(t, 1, 0).OnComplete([] {});
        engine.Frame(Frame60);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

// Label-style churn: generic colour fades through a getter and a setter, made and played
// out every frame, as floating hit labels make them.
void BM_FadeChurn(benchmark::State& state) {
    Engine engine;
    WorldText& text = engine.GetScene().CreateObject("Label").AddComponent<WorldText>();
    Ref<WorldText> label(&text);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            Tween::To(
                Ref<Object>(&text), [label] { return label ? label->color : Color::Clear; },
                [label](Color c) {
                    if (label) label->color = c;
                },
                Color::Clear, 0);
        engine.Frame(Frame60);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_FadeChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
