#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

// The autoplay bot of `--autoplay`: once the home screen has shown the crowd for a moment it presses
// the start key, which presses the home screen's start button (RunStarter), so its runs start and
// report their start as a finger's do. During the run it steers with a virtual finger through the
// same pointer input a real one uses, heading for the better gate and around obstacles (TrackAhead).
// On the end screens it taps through like a player: the win screen's next step, then the plain
// collect (closing a new-skin window on the way), the fail screen's close button; then the next run
// starts from the home screen. Each run's level and outcome goes into the state dump's "autoplay"
// section:
//   "autoplay": [{"level": 1, "outcome": "won"}, {"level": 2, "outcome": "failed"}]
// Does nothing unless the application runs with --autoplay.
class AutoPilot : public Behaviour {
public:
    std::string startKey = "space";
    float startDelay = 1;  // seconds the home screen shows its crowd before the start

    // The application was started with --autoplay.
    static bool Wanted();

    float tapInterval = 0.5f;  // seconds between two taps on an end screen

    void Describe(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // How a run ended, as its end screen first showed.
    struct Played {
        int level;
        std::string outcome;  // "won" or "failed"
        int crowd;
        Vector3 leader;
        float yaw;
    };

    static bool EndScreenShown();
    static bool Running();
    // Where the crowd should go, seen on the first frame of a 60 Hz frame.
    void Look();
    // What a finger does in `ticks` 60 Hz frames, on the last frame before the next look.
    void Act(int ticks);
    // Taps through the win or fail screen when one shows; false when none does.
    bool ContinueFromEndScreen(int ticks);
    void Tap(const std::string& button);
    void WaitAndStart(int ticks);
    void Steer(float toGo, int ticks);
    float CrowdHalfWidth() const;
    void Press();
    void DragBy(float dx);
    void Lift();

    float _waited = 0;
    bool _keyDown = false;
    bool _saidWaiting = false;
    bool _fingerDown = false;
    bool _dragged = false;  // moved past the drag threshold since the press
    Vector2 _finger{0, 0};
    float _lane = 0;  // where it steers to, across the track from its centre
    std::optional<float> _toGo;  // from the leader to the lane, as last seen; none when not running
    float _sinceLook = 0;        // 60 Hz frames since the last look
    int _ticksToAct = 0;         // 60 Hz frames looked at and not yet acted on
    std::vector<Played> _played;
    bool _outcomeNoted = false;  // the current run's end screen is in _played
    float _tapWait = 0;
};
