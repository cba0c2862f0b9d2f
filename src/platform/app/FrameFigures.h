#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// What a window front end measures of the game as it runs, for the dump's "frames"
// section: when each scene first showed, in ms from the start (in a page, the browser's
// navigation start, so the download, the wasm compile and the assets are in it; on the
// desktop, the program's start), and the frames of the scene showing now: how long the
// game's step took (`stepMs`, the drawing and the swap in it) and how far apart the frames
// began (`intervalMs`, 16.7 at a steady 60 fps), each as count, median, p99 and worst.
class FrameFigures {
public:
    FrameFigures();

    void FrameBegan(const std::string& scene);
    void FrameEnded();
    nlohmann::json Section() const;

    // ms since the start, as the figures count it.
    static double Now();

private:
    std::map<std::string, double> _sceneShownMs;
    std::string _scene;
    std::vector<float> _stepMs;
    std::vector<float> _intervalMs;
    double _began = 0;
    double _lastBegan = -1;
};
