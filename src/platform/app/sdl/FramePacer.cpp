#include "platform/app/sdl/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SleepSeconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

FramePacer::FramePacer(int fps, bool wait) : FramePacer(fps, wait, SteadySeconds, SleepSeconds) {}

FramePacer::FramePacer(int fps, bool wait, Now now, Sleep sleep)
    : _period(1.0 / double(std::max(fps, 1))), _wait(wait), _now(std::move(now)), _sleep(std::move(sleep)) {}

float FramePacer::BeginFrame() {
    double now = _now();
    if (_due < 0) {
        _lastBegin = now;
        _due = now + _period;
        return float(_period);
    }
    if (_wait && now < _due) {
        _sleep(_due - now);
        now = _now();
    }
    float elapsed = float(now - _lastBegin);
    _lastBegin = now;
    // Keep the rhythm while on time; after a frame that missed a whole period, start
    // afresh from now instead of owing the lost frames.
    _due += _period;
    if (_due <= now) _due = now + _period;
    return elapsed;
}
