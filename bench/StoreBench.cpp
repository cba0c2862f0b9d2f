#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/store/Store.h"

namespace {

// A real file in its own folder under /tmp, gone when the benchmark ends.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "velkarn-store-bench-XXXXXX").string();
        _path = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~BenchFolder() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace

// One committed set: the cost the game pays each time it saves gold. Goal: under 1 ms.
static void BM_StoreSetInt(benchmark::State& state) {
    BenchFolder folder;
    auto store = Store::Open(folder.Path());
    int gold = 0;
    for (auto _ : state) store->SetInt("Gold", ++gold);
    if (store->LastWriteFailed() || store->Path().empty())
        state.SkipWithError("the store did not write to its file");
    state.counters["ms_goal_max"] = 1;  // the time a set, in ms
}
BENCHMARK(BM_StoreSetInt);

static void BM_StoreGetInt(benchmark::State& state) {
    BenchFolder folder;
    auto store = Store::Open(folder.Path());
    for (int i = 0; i < 100; ++i) store->SetInt("Key" + std::to_string(i), i);
    long long sum = 0;
    for (auto _ : state) benchmark::DoNotOptimize(sum += store->GetInt("Key42"));
    if (sum != 42LL * static_cast<long long>(state.iterations())) state.SkipWithError("read the wrong value");
}
BENCHMARK(BM_StoreGetInt);
