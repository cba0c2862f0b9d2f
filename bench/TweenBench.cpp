#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/Core.h"
#include "platform/render/WorldText.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

namespace {

constexpr int Movers = 10000;
constexpr float Frame60 = 1.0f / 60;

Vector3 MoverEnd(int i) {
    return {static_cast<float>(i % 100), 1, 0};
}
float MoverSeconds(int i) {
    return 0.5f + (i % 7) * 0.1f;
}

// The tween's yo-yo written as a script: what a frame over the same objects costs when
// each one is moved by a behaviour of its own instead of the tween phase.
struct YoyoMover : Behaviour {
    Vector3 end;
    float seconds = 1;
    float elapsed = 0;
    void Update() override {
        elapsed += Time::DeltaTime();
        float leg = std::fmod(elapsed / seconds, 2.0f);
        float t = leg <= 1 ? leg : 2 - leg;
        GetTransform().SetLocalPosition(end * t);
    }
};

void MakeMovers(Engine& engine, bool withTweens) {
    Scene& scene = engine.GetScene();
    for (int i = 0; i < Movers; ++i) {
        GameObject& mover = scene.CreateObject("Mover");
        // Endless yo-yos, so every mover is still moving however long the benchmark goes.
        if (withTweens) {
            Tween::LocalMove(mover.GetTransform(), MoverEnd(i), MoverSeconds(i)).SetLoops(-1, LoopType::Yoyo);
        } else {
            YoyoMover& script = mover.AddComponent<YoyoMover>();
            script.end = MoverEnd(i);
            script.seconds = MoverSeconds(i);
        }
    }
    engine.GetSystem<TweenSystem>();
    engine.Frame(Frame60);
}

// The baseline: one frame of the same 10,000 objects on the same paths, each moved by its
// own behaviour instead of a tween.
void BM_FrameWithoutTweens10k(benchmark::State& state) {
    Engine engine;
    MakeMovers(engine, false);
    for (auto _ : state) engine.Frame(Frame60);
    state.SetItemsProcessed(state.iterations() * Movers);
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
