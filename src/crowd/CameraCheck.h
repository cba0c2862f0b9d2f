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
// After the finish line the camera eases to the level's end view; from 2 s into it until
// the outcome, every half second, the middle of the crowd (the mean of the teammates'
// places) must be in the picture (inside its central 90 %), or the final battle is watched
// without the crowd that fights it ("endSamples", "endOffScreen"). One entry a run in the
// state dump's "camera" section, with "now" as the camera sees the leader at the moment of
// the dump:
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
    // The crowd's middle in the picture, 0..1 from the lower left (z its depth); nothing
    // without a camera or a crowd.
    static std::optional<Vector3> CrowdInView();

    // Once a frame, after drawing: `running` while a run is being played to its finish.
    void Frame(float deltaTime, bool running, int level);
    nlohmann::json Report() const;

private:
    struct Run {
        int level = 0;
        int samples = 0, offScreen = 0, occluded = 0, faded = 0;
        int endSamples = 0, endOffScreen = 0;
        std::optional<Vector3> endWorst;      // the crowd's place in the end view farthest out
        std::optional<Sample> worst;          // farthest from the picture's centre
        std::optional<Sample> firstOccluded;  // or faded
    };
    void Note(Run& run, const Sample& sample) const;
    void WatchEndView(float deltaTime);

    std::vector<Run> _runs;
    bool _inRun = false;    // from a run's start until its outcome, the end view included
    bool _running = false;  // from a run's start to its finish line
    float _runTime = 0;
    float _nextSample = 0;
    float _endTime = 0;  // seconds the end view has been on
    float _nextEndSample = 0;
};
