// The real game played by the autoplay bot, headless, each frame timed on its own (see
// GameRun): level 10 as it ships, level 10 behind gates that raise the crowd to about 600,
// and 300 of those 600 dying in one frame. Every figure sits beside its goal as a counter
// (`X` and `X_goal_max`); a missed goal fails nothing, a run that goes wrong does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "FrameTimes.h"
#include "GameRun.h"
#include "PeakMemory.h"
#include "core/GameManger.h"
#include "counting/AllocationCount.h"
#include "crowd/PlayerManger.h"
#include "platform/core/Core.h"

namespace {

constexpr double StartWithinSeconds = 20;  // start-up scene, home screen, the bot's press
constexpr double RunWithinSeconds = 200;   // level 10 takes about 90 s of game time to its win
const std::string CrowdTrack = VELKARN_SOURCE_DIR "/bench/level_run/Crowd600.track";
// The crowd track's plain stretch after its gates, as the leader's distance along the road.
constexpr float SteadyFrom = 60;
constexpr float SteadyTo = 130;
constexpr int CrowdAtLeast = 500;  // fewer, and the gates were missed: no crowd of 600 to time
constexpr int MassDeath = 300;
constexpr double AfterDeathSeconds = 3;

// Errors of the run itself (no start, no win); empty when the bench may report.
std::string Fault(const GameRun& run, bool started, int level) {
    if (!run.Error().empty()) return "the game did not start: " + run.Error();
    if (!started) return "the bot never started the run of level " + std::to_string(level);
    if (run.Failed()) return "the crowd lost level " + std::to_string(level);
    if (!run.Won()) return "level " + std::to_string(level) + " was not won within the run";
    return "";
}

void Publish(benchmark::State& state, const FrameTimes& frames, int fps, long long allocations) {
    state.SetIterationTime(frames.Total() / 1000.0);
    frames.Publish(state, fps);
    state.counters["allocs_per_frame"] = double(allocations) / double(frames.Count() ? frames.Count() : 1);
    state.counters["peak_rss_mb"] = PeakMemory::Megabytes();
}

// Plays a started run to its win or loss (or for RunWithinSeconds), each frame timed into
// `frames`, `afterFrame(step)` called after each; the allocations of all the frames.
template <class AfterFrame>
long long PlayToEnd(GameRun& run, FrameTimes& frames, AfterFrame afterFrame) {
    long long allocations = 0;
    frames.Reserve(size_t(RunWithinSeconds * run.Fps()));
    for (int frame = 0; frame < int(RunWithinSeconds * run.Fps()); ++frame) {
        GameRun::Frame step = run.Step();
        frames.Add(step.ms);
        allocations += step.allocations;
        afterFrame(step);
        if (run.Won() || run.Failed()) break;
    }
    return allocations;
}

void BM_Level10Autoplay(benchmark::State& state) {
    for (auto _ : state) {
        PeakMemory::Reset();
        GameRun run(10);
        bool started = run.WaitForRun(StartWithinSeconds);
        FrameTimes frames;
        long long allocations = started ? PlayToEnd(run, frames, [](const GameRun::Frame&) {}) : 0;
        if (std::string fault = Fault(run, started, 10); !fault.empty()) {
            state.SkipWithError((fault + " (" + frames.Describe() + ")").c_str());
            return;
        }
        Publish(state, frames, run.Fps(), allocations);
        state.counters["avg_ms_goal_max"] = 1;
        state.counters["p99_ms_goal_max"] = 4;
    }
}
BENCHMARK(BM_Level10Autoplay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The whole run of the crowd track, with the plain stretch after its gates as the steady
// state: there the full crowd runs and fires, and the goal is no allocation at all.
void BM_Crowd600Run(benchmark::State& state) {
    for (auto _ : state) {
        PeakMemory::Reset();
        GameRun run(10, CrowdTrack);
        bool started = run.WaitForRun(StartWithinSeconds);
        FrameTimes frames;
        long long steadyAllocations = 0, steadyFrames = 0;
        int crowd = 0, crowdAfter = 0;
        bool steady = false;  // whether the frame about to run is in the steady stretch
        auto afterFrame = [&](const GameRun::Frame& step) {
            if (steady) {
                steadyAllocations += step.allocations;
                ++steadyFrames;
                crowdAfter = run.Crowd();
            }
            steady = run.Distance() >= SteadyFrom && run.Distance() < SteadyTo;
            if (steady && steadyFrames == 0) crowd = run.Crowd();
            AllocationCount::Watch(steady);  // gdb -ex 'break SteadyStateAllocation' shows who allocates
        };
        long long allocations = started ? PlayToEnd(run, frames, afterFrame) : 0;
        AllocationCount::Watch(false);
        if (std::string fault = Fault(run, started, 10); !fault.empty()) {
            state.SkipWithError((fault + " (" + frames.Describe() + ")").c_str());
            return;
        }
        if (crowd < CrowdAtLeast) {
            state.SkipWithError(("the gates raised the crowd to " + std::to_string(crowd) + " only").c_str());
            return;
        }
        Publish(state, frames, run.Fps(), allocations);
        state.counters["avg_ms_goal_max"] = 1.5;
        state.counters["p99_ms_goal_max"] = 4;
        state.counters["max_ms_goal_max"] = 16;
        state.counters["crowd"] = crowd;
        state.counters["crowd_after_steady"] = crowdAfter;
        state.counters["steady_frames"] = double(steadyFrames);
        state.counters["steady_allocs_per_frame"] =
            double(steadyAllocations) / double(steadyFrames ? steadyFrames : 1);
        state.counters["steady_allocs_per_frame_goal_max"] = 0;
    }
}
BENCHMARK(BM_Crowd600Run)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Half the crowd dies at once, each through the game's own death (the rig falls, the slot
// is freed, a puff comes out of the pool, the body goes a moment later), as a blade through
// the middle of a crowd does. Timed: that frame and the 3 s after it, the bodies' removal
// included.
int KillStickmen(int count) {
    std::vector<Ref<GameObject>> crowd = GameManger::Instance()->TeammateList;
    int killed = 0;
    for (const Ref<GameObject>& stickman : crowd) {
        PlayerManger* unit = stickman ? stickman->GetComponent<PlayerManger>() : nullptr;
        if (!unit || killed == count) continue;
        unit->UpdateDeadState();
        ++killed;
    }
    return killed;
}

void BM_MassDeath300(benchmark::State& state) {
    for (auto _ : state) {
        GameRun run(10, CrowdTrack);
        bool started = run.WaitForRun(StartWithinSeconds);
        FrameTimes before;
        while (started && run.Distance() < SteadyFrom + 10 && !run.Failed()) {
            GameRun::Frame step = run.Step();
            if (run.Distance() >= SteadyFrom) before.Add(step.ms);
        }
        int crowd = run.Crowd();
        std::string fault = !run.Error().empty() ? "the game did not start: " + run.Error()
                            : !started           ? "the bot never started the run"
                            : crowd < CrowdAtLeast
                                ? "the gates raised the crowd to " + std::to_string(crowd) + " only"
                                : "";
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            return;
        }
        FrameTimes after;
        auto killStart = std::chrono::steady_clock::now();
        int killed = KillStickmen(MassDeath);
        double killMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - killStart).count();
        after.Add(killMs + run.Step().ms);
        for (int frame = 0; frame < int(AfterDeathSeconds * run.Fps()); ++frame) after.Add(run.Step().ms);
        if (killed != MassDeath || run.Crowd() != crowd - MassDeath) {
            state.SkipWithError(("of " + std::to_string(crowd) + " stickmen, " + std::to_string(killed) +
                                 " were killed and " + std::to_string(run.Crowd()) + " are left")
                                    .c_str());
            return;
        }
        state.SetIterationTime(after.Total() / 1000.0);
        after.Publish(state, run.Fps());
        state.counters["max_ms_goal_max"] = 16;
        state.counters["death_frame_ms"] = killMs;
        state.counters["steady_max_ms"] = before.Worst();
        state.counters["crowd"] = crowd;
    }
}
BENCHMARK(BM_MassDeath300)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
