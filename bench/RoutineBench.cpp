// Cost of the routine phase and the delayed calls with a crowd's worth of waiting work.
// Goal: 10,000 routines waiting on staggered game-time waits cost under 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/time/Time.h"

namespace {

constexpr int Count = 10000;
constexpr float Frame = 1 / 60.f;

Routine WaitForEver(float seconds) {
    for (;;) co_await WaitForSeconds(seconds);
}

Routine EveryFrame() {
    for (;;) co_await NextFrame();
}

// Waits from 1 to 10 s, spread evenly, so a few dozen wake in any one frame.
float Stagger(int i) {
    return 1.0f + 9.0f * float(i) / Count;
}

void BM_RoutinesWaiting10k(benchmark::State& state) {
    Clock clock;
    RoutineRunner runner(clock);
    std::vector<char> owners(Count);
    for (int i = 0; i < Count; ++i) runner.Start(WaitForEver(Stagger(i)), &owners[i]);
    for (int i = 0; i < 600; ++i) {  // ten seconds in, every routine has woken at least once
        clock.BeginFrame(Frame);
        runner.Tick(clock);
    }
    for (auto _ : state) {
        clock.BeginFrame(Frame);
        runner.Tick(clock);
    }
    state.SetItemsProcessed(state.iterations() * Count);
    state.counters["ms_goal_max"] = 0.5;  // the time a frame, in ms
}
BENCHMARK(BM_RoutinesWaiting10k)->Unit(benchmark::kMicrosecond);

void BM_RoutinesEveryFrame10k(benchmark::State& state) {
    Clock clock;
    RoutineRunner runner(clock);
    std::vector<char> owners(Count);
    for (int i = 0; i < Count; ++i) runner.Start(EveryFrame(), &owners[i]);
    for (auto _ : state) {
        clock.BeginFrame(Frame);
        runner.Tick(clock);
    }
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_RoutinesEveryFrame10k)->Unit(benchmark::kMicrosecond);

void BM_RoutineStartAndStop(benchmark::State& state) {
    Clock clock;
    RoutineRunner runner(clock);
    char owner = 0;
    for (auto _ : state) {
        RoutineHandle handle = runner.Start(WaitForEver(5), &owner);
        runner.Stop(handle);
    }
}
BENCHMARK(BM_RoutineStartAndStop);

void BM_InvokeRepeating10k(benchmark::State& state) {
    Clock clock;
    InvokeQueue queue(clock);
    std::vector<char> owners(Count);
    long long calls = 0;
    for (int i = 0; i < Count; ++i)
        queue.InvokeRepeating(
            &owners[i], "Pulse", [&calls] { ++calls; }, Stagger(i), Stagger(i));
    for (int i = 0; i < 600; ++i) {
        clock.BeginFrame(Frame);
        queue.Tick(clock);
    }
    for (auto _ : state) {
        clock.BeginFrame(Frame);
        queue.Tick(clock);
    }
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_InvokeRepeating10k)->Unit(benchmark::kMicrosecond);

}  // namespace
