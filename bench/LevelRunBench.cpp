// Level 10 played by the autoplay bot through the real game, headless, as
// `velkarn --headless --autoplay` plays it: the same command line, front end, start-up
// scene, store and frames. Only the frames from the start of the run (the bot presses
// start) to the win are timed, each on its own, so the average, the 99th percentile and
// the worst frame can be told apart. The goal is a simulation faster than 1,000 frames a
// second: under 1 ms a frame on average and under 4 ms at the 99th percentile.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManger.h"
#include "game/RunFolder.h"
#include "platform/app/App.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/Store.h"

namespace {

constexpr int Level = 10;
constexpr double GoalAverageMs = 1;
constexpr double GoalP99Ms = 4;
constexpr double StartWithinSeconds = 20;  // start-up scene, home screen, the bot's press
constexpr double RunWithinSeconds = 200;   // the run to the win takes about 90 s of game time

struct RunFigures {
    std::vector<double> frameMs;
    bool started = false;
    bool won = false;
    bool failed = false;
};

double PeakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t rank = size_t(fraction * double(values.size() - 1) + 0.5);
    return values[std::min(rank, values.size() - 1)];
}

// The game as main() starts it with these options; nothing when it cannot start.
std::unique_ptr<Application> StartGame(const std::string& dataDir, std::string& error) {
    std::string dataOption = "--data-dir=" + dataDir;
    const char* argv[] = {"velkarn", "--headless", "--autoplay", dataOption.c_str()};
    CommandLine commandLine = CommandLine::Parse(4, argv, "bench", Environment::Process());
    if (!commandLine.ShouldRun()) {
        error = "the command line was refused: " + commandLine.Errors();
        return nullptr;
    }
    std::unique_ptr<Frontend> frontend = Frontend::Create(commandLine.Settings(), error);
    if (!frontend) return nullptr;
    auto game = std::make_unique<Application>(commandLine.Settings(), std::move(frontend));
    if (!game->Start(error)) return nullptr;
    // What the tests' `store int Velkarn_Level 10` does before the level loads.
    Store::Current()->SetInt("Velkarn_Level", Level);
    return game;
}

// One frame of the application's own loop (a headless front end adds nothing to it).
void Frame(Engine& engine, float dt) {
    engine.Frame(dt);
    Device::AdvanceFrame(engine.GetClock().UnscaledDeltaTime());
}

RunFigures PlayLevel(Application& game, int fps) {
    RunFigures figures;
    Engine& engine = game.GetEngine();
    float dt = 1.0f / float(fps);
    for (int frame = 0; frame < int(StartWithinSeconds * fps) && !figures.started; ++frame) {
        Frame(engine, dt);
        const GameManger* manager = GameManger::Instance();
        figures.started = manager && manager->IsGamePlay;
    }
    if (!figures.started) return figures;
    figures.frameMs.reserve(size_t(RunWithinSeconds * fps));
    for (int frame = 0; frame < int(RunWithinSeconds * fps); ++frame) {
        auto before = std::chrono::steady_clock::now();
        Frame(engine, dt);
        auto after = std::chrono::steady_clock::now();
        figures.frameMs.push_back(std::chrono::duration<double, std::milli>(after - before).count());
        const GameManger* manager = GameManger::Instance();
        figures.won = manager && manager->IsWin;
        figures.failed = manager && manager->IsFail;
        if (figures.won || figures.failed) break;
    }
    return figures;
}

// The counters of one run, and an error naming the figure that misses its goal.
void Report(benchmark::State& state, const RunFigures& run) {
    double total = 0;
    for (double ms : run.frameMs) total += ms;
    double frames = double(run.frameMs.size());
    double average = total / frames;
    double p99 = Percentile(run.frameMs, 0.99);
    double worst = *std::max_element(run.frameMs.begin(), run.frameMs.end());
    state.SetIterationTime(total / 1000.0);
    state.counters["avg_ms"] = average;
    state.counters["p99_ms"] = p99;
    state.counters["max_ms"] = worst;
    state.counters["frames"] = frames;
    state.counters["peak_rss_mb"] = PeakResidentMb();
    state.counters["won"] = run.won ? 1 : 0;
    std::string figures = Log::Str("avg ", average, " ms, p99 ", p99, " ms, max ", worst, " ms over ",
                                   run.frameMs.size(), " frames");
    if (!run.won)
        state.SkipWithError((std::string(run.failed ? "the crowd lost level 10" : "level 10 was not won") +
                             " within the run (" + figures + ")")
                                .c_str());
    else if (average >= GoalAverageMs)
        state.SkipWithError(("avg ms/frame is not under 1 ms (" + figures + ")").c_str());
    else if (p99 >= GoalP99Ms)
        state.SkipWithError(("p99 ms/frame is not under 4 ms (" + figures + ")").c_str());
}

void BM_Level10Autoplay(benchmark::State& state) {
    for (auto _ : state) {
        RunFolder data;
        if (data.path.empty()) {
            state.SkipWithError("no scratch data folder could be made in the temporary folder");
            return;
        }
        std::string error;
        Log::SetEcho(false);  // the game's log lines would bury the table; game.log keeps them
        std::unique_ptr<Application> game = StartGame(data.path, error);
        RunFigures run;
        if (game) run = PlayLevel(*game, AppSettings::Current()->fps);
        game.reset();
        Log::SetEcho(true);
        if (!error.empty()) {
            state.SkipWithError(("the game did not start: " + error).c_str());
            return;
        }
        if (!run.started) {
            state.SkipWithError("the bot never started the run of level 10");
            return;
        }
        Report(state, run);
    }
}
BENCHMARK(BM_Level10Autoplay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
