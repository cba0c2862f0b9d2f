/*
 * Reduces a list of frame times in milliseconds to the figures a benchmark reports. Nothing is
 * cached: each figure is worked out from the stored list when asked for, and an empty list gives
 * 0.
 */
#include "FrameTimes.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include "platform/log/Log.h"

double FrameTimes::Total() const {
    double total = 0;
    for (double ms : _ms) total += ms;
    return total;
}

double FrameTimes::Average() const {
    return _ms.empty() ? 0 : Total() / double(_ms.size());
}

double FrameTimes::Percentile(double fraction) const {
    if (_ms.empty()) return 0;
    // Sorts a copy, because WorstIndex needs the list in the order of play.
    std::vector<double> sorted = _ms;
    std::sort(sorted.begin(), sorted.end());
    // Adding 0.5 rounds to the nearest rank: 5 frames at 0.5 give 2.5, cut to rank 2, the middle
    // one.
    size_t rank = size_t(fraction * double(sorted.size() - 1) + 0.5);
    return sorted[std::min(rank, sorted.size() - 1)];
}

double FrameTimes::Worst() const {
    return _ms.empty() ? 0 : *std::max_element(_ms.begin(), _ms.end());
}

size_t FrameTimes::WorstIndex() const {
    // Of equal worst frames, the first counts.
    return _ms.empty() ? 0 : size_t(std::max_element(_ms.begin(), _ms.end()) - _ms.begin());
}

size_t FrameTimes::CountOver(double ms) const {
    return size_t(std::count_if(_ms.begin(), _ms.end(), [ms](double frame) { return frame > ms; }));
}

std::string FrameTimes::Describe() const {
    return Log::Str("avg ", Average(), " ms, p99 ", Percentile(0.99), " ms, max ", Worst(), " ms over ",
                    _ms.size(), " frames");
}

void FrameTimes::Publish(benchmark::State& state, int fps) const {
    state.counters["avg_ms"] = Average();
    state.counters["p99_ms"] = Percentile(0.99);
    state.counters["max_ms"] = Worst();
    // Frame 120 at 60 fps gives 2 s.
    state.counters["max_at_s"] = double(WorstIndex()) / double(fps);
    state.counters["frames_over_16ms"] = double(CountOver(16));
    state.counters["frames"] = double(_ms.size());
}
