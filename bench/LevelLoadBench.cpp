// The largest level a track may be: 10000 items on 20000 of road, compiled from its track
// and loaded into a template, as the game does when it starts the level. Goal: under a
// second for the whole load (slowest_s beside slowest_s_goal_max).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/RunFolder.h"
#include "level/TrackLimits.h"
#include "platform/core/Core.h"
#include "platform/resources/Resources.h"

namespace fs = std::filesystem;

namespace {

// Two segments of 10000 with items spread along them: gates, enemies and weapon stands, as
// a real level mixes them, and the end area the level controller needs.
std::string LargestTrack() {
    const char* kinds[] = {"arms", "addgate 3", "enemy 0", "subgate 2"};
    std::string text = "EnemeyType 1\n";
    size_t items = 0;
    for (int segment = 0; segment < 2; ++segment) {
        text += segment == 0 ? "segment 10000 turn right\n" : "segment 10000\n";
        for (size_t i = 0; i < (TrackLimits::MaxItems - 4) / 2; ++i, ++items)
            text += "  at " + std::to_string(20 + (i * 37) % 9900) + " lane " +
                    std::to_string(int(i % 5) - 2) + " " + kinds[i % 4] + "\n";
    }
    return text + "  at 9970 finish\n  at 9975 gold\n  at 9980 camera\n  at 9981 ends\n";
}

void BM_LoadLargestLevel(benchmark::State& state) {
    RunFolder folder;
    fs::path assets = fs::path(folder.path) / "assets";
    fs::path levels = fs::path(folder.path) / "content" / "levels";
    fs::create_directories(levels);
    fs::create_directory_symlink(fs::path(VELKARN_SOURCE_DIR) / "assets", assets);
    fs::copy_file(fs::path(VELKARN_SOURCE_DIR) / "content/levels/kinds.json", levels / "kinds.json");
    std::ofstream(levels / "Level1000.track") << LargestTrack();
    double slowest = 0;
    for (auto _ : state) {
        Engine engine;
        Resources::SetRoot(assets.string());
        auto start = std::chrono::steady_clock::now();
        const Template* level = Resources::Load("Velkarn/Level/Level1000");
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, seconds);
        if (!level) {
            state.SkipWithError(Resources::LastError().c_str());
            return;
        }
        benchmark::DoNotOptimize(level);
    }
    state.counters["slowest_s"] = slowest;
    state.counters["slowest_s_goal_max"] = 1;
}

}  // namespace

BENCHMARK(BM_LoadLargestLevel)->Unit(benchmark::kMillisecond)->Iterations(3);
