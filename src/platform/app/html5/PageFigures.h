#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// What the page measures of the game as it runs, for the dump's "page" section: when each
// scene first showed, in ms from the page's start (the browser's navigation start, so the
// download, the wasm compile and the assets are in it), and the frames of the scene showing
// now: how long the game's step took (`stepMs`) and how far apart the browser's frames
// were (`intervalMs`, 16.7 at a steady 60 fps), as count, median, p99 and worst.
class PageFigures {
public:
    PageFigures() {
        _stepMs.reserve(1 << 14);
        _intervalMs.reserve(1 << 14);
    }

    void FrameBegan(const std::string& scene);
    void FrameEnded();
    nlohmann::json Section() const;

private:
    std::map<std::string, double> _sceneShownMs;
    std::string _scene;
    std::vector<float> _stepMs;
    std::vector<float> _intervalMs;
    double _began = 0;
    double _lastBegan = -1;
};
