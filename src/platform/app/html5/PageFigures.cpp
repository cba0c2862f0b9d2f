/*
 * Times the frames of the current scene in the browser and reports them as JSON. FrameBegan and
 * FrameEnded bracket each frame; a change of scene starts the samples afresh, while the time each
 * scene first appeared is kept.
 */
#include "platform/app/html5/PageFigures.h"

#include <emscripten.h>

#include <algorithm>

namespace {

// performance.now(): ms since the page's navigation started.
// clang-format off
EM_JS(double, velkarn_page_now, (), {
    return performance.now();
});
// clang-format on

nlohmann::json Spread(std::vector<float> values) {
    // Takes a copy because nth_element reorders it. Of 4 values, the median is index 2 and p99
    // index 3 (3.96 cut down).
    nlohmann::json figures = {{"count", values.size()}};
    if (values.empty()) return figures;
    auto at = [&values](double share) {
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

void PageFigures::FrameBegan(const std::string& scene) {
    double now = velkarn_page_now();
    if (scene != _scene) {
        _scene = scene;
        // emplace keeps the first time when a scene comes back.
        _sceneShownMs.emplace(scene, now);
        _stepMs.clear();
        _intervalMs.clear();
        // Marks that no frame came before, so the gap across the scene change isn't counted as an
        // interval.
        _lastBegan = -1;
    }
    if (_lastBegan >= 0) _intervalMs.push_back(float(now - _lastBegan));
    _lastBegan = now;
    _began = now;
}

void PageFigures::FrameEnded() {
    _stepMs.push_back(float(velkarn_page_now() - _began));
}

nlohmann::json PageFigures::Section() const {
    nlohmann::json shown = nlohmann::json::object();
    for (const auto& [scene, ms] : _sceneShownMs) shown[scene] = ms;
    return {{"sceneShownMs", shown},
            {"scene", _scene},
            {"stepMs", Spread(_stepMs)},
            {"intervalMs", Spread(_intervalMs)}};
}
