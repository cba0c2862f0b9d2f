#pragma once

// The engine's one clock. Each frame it takes the real frame time, clamps it, scales it,
// and says how many fixed steps are owed; between BeginFixedStep and EndFixedStep it
// reports the fixed step as the frame's delta, so physics code reads one value.
class Clock {
public:
    static constexpr float MaxFrameTime = 0.2f;
    static constexpr int MaxFixedStepsPerFrame = 10;
    static constexpr float DefaultFixedDeltaTime = 0.02f;

    // Advances by one frame of unscaled length dt (clamped to MaxFrameTime; negative or
    // not a number counts as 0) and returns how many fixed steps to run now. Steps owed
    // beyond MaxFixedStepsPerFrame are dropped, so one hitch never snowballs.
    int BeginFrame(float dt);

    // Brackets one fixed step: FixedTime advances to the step's time at the start, and
    // DeltaTime reads FixedDeltaTime until the end.
    void BeginFixedStep();
    void EndFixedStep();

    // The fixed step inside one; within a replayed 60 Hz frame (Engine) the game time it
    // covers; else the frame's.
    float DeltaTime() const {
        return _inFixedStep ? _fixedDeltaTime : _replaying ? _referenceDeltaTime : _deltaTime;
    }
    // The frame's time that its replayed 60 Hz frames did not cover: what a rule that moves
    // in ReferenceFrameUpdate too moves by in Update. The frame's time when none was replayed.
    float UnreplayedDeltaTime() const;
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds);
    float TimeScale() const { return _timeScale; }
    // Takes effect from the next frame; negative counts as 0.
    void SetTimeScale(float scale);

    // Sum of scaled frame times. Within a 60 Hz frame that a longer frame replays between
    // its steps (Engine), and within a step of a 60 Hz frame before the frame's last, the
    // end of that 60 Hz frame, as a 60 Hz game read it there: a delayed call or a wait
    // begun there keeps its 60 Hz time.
    double GameTime() const { return _inReferenceFrame ? _referenceFrameTime : _gameTime; }
    double UnscaledTime() const { return _unscaledTime; }
    double FixedTime() const { return _fixedTime; }
    long long FrameCount() const { return _frameCount; }  // frames begun
    bool InFixedStep() const { return _inFixedStep; }

    // Brackets one 60 Hz frame replayed between the fixed steps of a longer frame: game
    // time reads `time`, the end of that 60 Hz frame, and the delta the time since the
    // frame's start or the last replayed frame, until the end.
    void BeginReferenceFrame(double time);
    void EndReferenceFrame();
    bool InReferenceFrame() const { return _replaying; }
    // The 60 Hz frame the code running now belongs to: a step's own, or the one game time
    // reads.
    long long ReferenceFrameNow() const;
    // For work done now on behalf of the earlier 60 Hz frame `frame` (a tween on 60 Hz
    // frames catching up, and what its callbacks start): game time reads that frame's end
    // until EndEarlierFrame. False, changing nothing, for the 60 Hz frame game time is in or
    // a later one.
    bool BeginEarlierFrame(long long frame);
    void EndEarlierFrame();

    // The engine sets its clock here; the Time facade and anything without a clock of its
    // own read it.
    static Clock* Current();
    static void SetCurrent(Clock* clock);

private:
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    float _fixedDeltaTime = DefaultFixedDeltaTime;
    float _timeScale = 1;
    double _gameTime = 0;
    double _referenceFrameTime = 0;
    double _replayedUpTo = 0;  // the frame's start, or the end of its last replayed 60 Hz frame
    float _referenceDeltaTime = 0;
    bool _replayed = false;   // this frame replayed a 60 Hz frame
    bool _replaying = false;  // between BeginReferenceFrame and EndReferenceFrame
    double _unscaledTime = 0;
    double _fixedTime = 0;
    double _accumulator = 0;  // scaled time not yet spent on fixed steps
    long long _frameCount = 0;
    bool _inFixedStep = false;
    bool _inReferenceFrame = false;
    bool _stepInEarlierFrame = false;     // the step brackets its 60 Hz frame itself
    bool _savedInReferenceFrame = false;  // what BeginEarlierFrame replaced
    double _savedReferenceFrameTime = 0;
};
