#pragma once
#include <cstddef>
#include <string>
#include <vector>

class WinPanel;

#include "crowd/AutoplayPlan.h"
#include "crowd/CameraCheck.h"
#include "crowd/RunLog.h"
#include "crowd/SpendingPolicy.h"
#include "crowd/TrackAhead.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

// The autoplay bot of `--autoplay`: once the home screen has shown the crowd for a moment it presses
// the start key, which presses the home screen's start button (RunStarter), so its runs start and
// report their start as a finger's do. During the run it steers with a virtual finger through the
// same pointer input a real one uses, heading for the better gate and around obstacles (TrackAhead).
// On the end screens it taps through like a player: the win screen's next step, then the plain
// collect (closing a new-skin window on the way), the fail screen's close button; then the next run
// starts from the home screen. Each run's level and outcome goes into the state dump's "autoplay"
// section with the run's figures (RunLog):
//   "autoplay": [{"level": 1, "outcome": "won", "seconds": 31.5, "goldBefore": 0, ...}, ...]
// and how the camera showed the crowd on each run into its "camera" section (CameraCheck).
// Its plan (--autoplay-plan, AutoplayPlan) may have it spend gold between runs as a player
// would (SpendingPolicy), take the video rewards, and end the run after a level.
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
    void ReferenceFrameUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    // What the finger (and the start key) does, given to the input when the finger moves.
    struct FingerEvent {
        enum Kind { Down, Move, Up, KeyDown, KeyUp, Tap } kind;
        Vector2 at;
        std::string name;  // the key or the button tapped
    };

    // What a player does over `ticks` 60 Hz frames, seen from the game as it is now.
    void Decide(int ticks);
    void Queue(FingerEvent::Kind kind, Vector2 at, const std::string& name = {});
    void MoveFinger();
    // Taps through the win or fail screen when one shows; false when none does.
    bool ContinueFromEndScreen(int ticks);
    static bool RunUnderWay();
    Routine WatchCamera();
    void Tap(const std::string& button);
    // Taps the first of `buttons` that shows and takes taps; what it pays is a gift.
    template <size_t N>
    bool TapFirstUsable(const char* const (&buttons)[N]);
    void WaitAndStart(int ticks);
    // The bot's plan is played out: the last level asked for is won, or a level was lost
    // as often as the plan allows.
    bool PlanDone() const;
    // Taps what the spending plan buys on `screen`; false when it buys nothing there now.
    bool Buy(SpendingPolicy::Screen screen);
    void TapOnWinScreen(const WinPanel& win);
    void NoteRunStart();
    void NoteOutcome(bool won);
    // A video reward tapped is taken once its screen moves on.
    void SettleReward(bool screenMovedOn);
    void Steer(int ticks);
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
    float _lane = 0;                         // where it steers to, across the track from its centre
    TrackAhead _track;                       // the track as the last decision read it
    float _sinceDecision = 0;                // 60 Hz frames since the last decision
    int _stepTicks = 0;                      // 60 Hz frames decided in this frame's replays
    std::vector<FingerEvent> _fingerEvents;  // decided and not yet given to the input
    AutoplayPlan _plan;
    RunLog _log;
    bool _running = false;          // the run under way has its record
    std::string _pendingReward;     // a video reward tapped, not yet seen paid
    bool _startVideoTried = false;  // the home screen's video start, before this run
    bool _winVideoTried = false;    // the win screen's video payout, on this win
    bool _outcomeNoted = false;     // the current run's end screen is in the log
    bool _giftsComing = false;      // a reward panel was tapped since the last screen button
    float _tapWait = 0;
    CameraCheck _camera;
};
