#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"

// How the camera showed the crowd during the bot's runs. Every half second of a run (from
// the start to the finish line), once the frame is drawn, it looks at the leader through
// the main camera: the leader's middle must stand inside the middle of the picture (the
// central 60 % of its width and of its height), and no far scenery (FarScenery) may be
// drawn or stand as a collider on the line from the camera to it. Scenery the camera had
// to hide to keep that line clear counts as well: the street should leave it clear. One
// entry a run in the state dump's "camera" section, with "now" as the camera sees the
// leader at the moment of the dump:
//   "camera": {"runs": [{"level": 22, "samples": 88, "offScreen": 0, "occluded": 0,
//              "faded": 0, "worst": {"time": 13.5, "viewport": [0.61, 0.44], ...}}],
//              "now": {"viewport": [0.5, 0.43], "occludedBy": "", "running": true, ...}}
class CameraCheck {
public:
    static constexpr float Every = 0.5f;   // seconds of run time between two samples
    static constexpr float Middle = 0.6f;  // the share of width and height that is the middle

    // What the camera shows of the leader at this moment; nothing without a camera or a leader.
    struct Sample {
        float time = 0;       // seconds since the run began
        Vector3 viewport{};   // the leader's middle, 0..1 from the lower left; z its depth
        float offCentre = 0;  // 1 at the edge of the middle, more outside it
        Vector3 camera{};
        Vector3 leader{};
        std::string occludedBy;  // the scenery on the line, "" when none
        size_t faded = 0;        // scenery objects hidden to keep the line clear
        bool OffScreen() const;
    };
    static std::optional<Sample> Take();

    // Once a frame, after drawing: `running` while a run is being played to its finish.
    void Frame(float deltaTime, bool running, int level);
    nlohmann::json Report() const;

private:
    struct Run {
        int level = 0;
        int samples = 0, offScreen = 0, occluded = 0, faded = 0;
        std::optional<Sample> worst;          // farthest from the picture's centre
        std::optional<Sample> firstOccluded;  // or faded
    };
    void Note(Run& run, const Sample& sample) const;

    std::vector<Run> _runs;
    bool _inRun = false;
    float _runTime = 0;
    float _nextSample = 0;
};
