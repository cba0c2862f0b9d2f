#pragma once
#include <string>
#include <vector>

namespace benchmark {
class State;
}

// The frames of a stretch of play, each timed on its own, so that the average, the 99th
// percentile and the worst frame can be told apart.
class FrameTimes {
public:
    void Add(double ms) { _ms.push_back(ms); }
    void Reserve(size_t frames) { _ms.reserve(frames); }
    size_t Count() const { return _ms.size(); }
    double Total() const;
    double Average() const;
    double Percentile(double fraction) const;
    double Worst() const;
    // Which frame was the worst, counting from 0.
    size_t WorstIndex() const;
    size_t CountOver(double ms) const;
    // "avg 0.8 ms, p99 2.1 ms, max 5 ms over 5000 frames"
    std::string Describe() const;
    // The counters `avg_ms`, `p99_ms`, `max_ms`, `max_at_s` (when the worst frame came, in
    // seconds of frames at `fps` from the first), `frames_over_16ms` (a 60 Hz frame missed)
    // and `frames`.
    void Publish(benchmark::State& state, int fps) const;

private:
    std::vector<double> _ms;
};
