#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// Everything the command line decided, read by the application and, for the options
// that only later systems act on (host, plan host, autoplay), by the game.
struct AppSettings {
    bool headless = false;
    std::string dataDir;  // resolved: --data-dir or the XDG default
    uint64_t seed = 1;
    int fps = 60;
    // A window's frames are 1/fps of game time each, however long they really take: the
    // run a test watches in a window is then the same on a slow machine, only slower.
    bool fixedFrameTime = false;
    std::optional<double> seconds;  // of game time: headless seconds * fps frames
    std::optional<long long> frames;
    std::string scriptPath;
    std::string dumpPath;
    std::string language = "en";  // "zh" or "en"
    bool offline = false;
    std::optional<std::chrono::system_clock::time_point> now;  // pins the local wall clock
    std::string appId = "velkarn";
    std::string screenshotPath;
    std::string planHost;
    std::string host = "desktop";  // desktop, success, fail or never
    bool autoplay = false;
    std::string autoplayPlan;       // --autoplay-plan: words for the game's bot, as given
    std::string scene = "Startup";  // the first scene loaded: assets/Scenes/<scene>.json

    // The frames a headless run may last at most (--frames, --seconds), or none.
    std::optional<long long> FrameLimit() const;

    // The settings of the running application; nullptr when none runs.
    static const AppSettings* Current();
    static void SetCurrent(const AppSettings* settings);
};
