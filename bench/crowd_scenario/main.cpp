// The crowd scenario, timed: for each crowd size in NS (default "50 200 500") it runs
// RUNS (default 3) fresh levels of FRAMES (default 1500) frames and prints
//   cpp N=<n> frames=<f> ms_per_frame=<median ms> hits=<h>
//   #detail N=<n> fired=<f> gate_entries=<g> kills=<k> expired=<e> dropped=<d> min=<ms> max=<ms>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "CrowdScenario.h"
#include "CrowdTally.h"
#include "platform/log/Log.h"

namespace {

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

std::vector<int> EnvList(const char* name, const char* fallback) {
    const char* text = std::getenv(name);
    std::istringstream in(text && *text ? text : fallback);
    std::vector<int> values;
    for (int v; in >> v;) values.push_back(v);
    return values;
}

}  // namespace

int main() {
    Log::SetEcho(false);
    int frames = std::max(1, EnvInt("FRAMES", 1500));
    int runs = std::max(1, EnvInt("RUNS", 3));
    for (int n : EnvList("NS", "50 200 500")) {
        std::vector<double> times;
        CrowdTally last;
        for (int r = 0; r < runs; ++r) {
            CrowdScenario scenario(n);
            times.push_back(scenario.Run(frames));
            const CrowdTally& t = scenario.Tally();
            last.hits = t.hits, last.kills = t.kills, last.fired = t.fired, last.expired = t.expired;
            last.dropped = t.dropped, last.gateEntries = t.gateEntries;
        }
        std::sort(times.begin(), times.end());
        double median = times.size() % 2 ? times[times.size() / 2]
                                         : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
        std::printf("cpp N=%d frames=%d ms_per_frame=%.4f hits=%lld\n", n, frames, median, last.hits);
        std::printf(
            "#detail N=%d fired=%lld gate_entries=%lld kills=%lld expired=%lld dropped=%lld min=%.4f "
            "max=%.4f\n",
            n, last.fired, last.gateEntries, last.kills, last.expired, last.dropped, times.front(),
            times.back());
        std::fflush(stdout);
    }
    return 0;
}
