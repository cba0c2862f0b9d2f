#pragma once
#include <functional>

// Real-time frames at a target rate: each frame starts no earlier than one period after
// the one before (it sleeps the rest), and says how much real time passed. A frame that
// ran late starts the next period from now, so a hitch is followed by ordinary frames,
// not by a burst of short ones catching up. With vsync at the target rate the swap
// already waits, and the pacer is told not to (`wait` false): it then only measures.
class FramePacer {
public:
    using Now = std::function<double()>;        // seconds on a steady clock
    using Sleep = std::function<void(double)>;  // sleeps about that many seconds

    // The steady clock and a real sleep.
    explicit FramePacer(int fps, bool wait = true);
    FramePacer(int fps, bool wait, Now now, Sleep sleep);

    // Waits until this frame is due, then returns the seconds since the last frame began
    // (one period for the very first frame).
    float BeginFrame();
    double Period() const { return _period; }

private:
    double _period;
    bool _wait;
    Now _now;
    Sleep _sleep;
    double _due = -1;  // when this frame may begin; < 0 before the first
    double _lastBegin = 0;
};
