/*
 * Times frames between FrameBegan and FrameEnded, which must be called in that order, and sums
 * them up for the dump.
 */
#include "platform/app/FrameFigures.h"

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <chrono>

namespace {
// Made while the program loads, before main: its start as near as the figures need.
const auto ProgramStart = std::chrono::steady_clock::now();
}  // namespace
#endif

namespace {

// Takes a copy because nth_element reorders it. An empty list gives only its count.
nlohmann::json Spread(std::vector<float> values) {
    nlohmann::json figures = {{"count", values.size()}};
    if (values.empty()) return figures;
    auto at = [&values](double share) {
        // Of 200 values the median is the one at index 100 and p99 the one at 198 in sorted order.
        size_t index = std::min(values.size() - 1, size_t(share * double(values.size())));
        std::nth_element(values.begin(), values.begin() + long(index), values.end());
        return values[index];
    };
    figures["median"] = at(0.5);
    figures["p99"] = at(0.99);
    figures["worst"] = *std::max_element(values.begin(), values.end());
    return figures;
}

}  // namespace

double FrameFigures::Now() {
#ifdef __EMSCRIPTEN__
    return emscripten_get_now();  // the page's clock, as the front end's
#else
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - ProgramStart).count();
#endif
}

FrameFigures::FrameFigures() {
    // Room for 16384 frames, about 273 seconds at 60 fps, before a vector has to grow.
    _stepMs.reserve(1 << 14);
    _intervalMs.reserve(1 << 14);
}

void FrameFigures::FrameBegan(const std::string& scene) {
    double now = Now();
    if (scene != _scene) {
        _scene = scene;
        // emplace keeps the first time when a scene comes back.
        _sceneShownMs.emplace(scene, now);
        _stepMs.clear();
        _intervalMs.clear();
        // Marks that no frame came before, so the gap across a scene change is not counted as an
        // interval.
        _lastBegan = -1;
    }
    if (_lastBegan >= 0) _intervalMs.push_back(float(now - _lastBegan));
    _lastBegan = now;
    _began = now;
}

void FrameFigures::FrameEnded() {
    _stepMs.push_back(float(Now() - _began));
}

nlohmann::json FrameFigures::Section() const {
    nlohmann::json shown = nlohmann::json::object();
    for (const auto& [scene, ms] : _sceneShownMs) shown[scene] = ms;
    return {{"sceneShownMs", shown},
            {"scene", _scene},
            {"stepMs", Spread(_stepMs)},
            {"intervalMs", Spread(_intervalMs)}};
}
