#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

// The autoplay bot of `--autoplay`: once the home screen has shown the crowd for a moment
// it presses the start key, and during the run it steers with a virtual finger through
// the same pointer input a real one uses, heading for the better gate and around
// obstacles (TrackAhead). Does nothing unless the application runs with --autoplay.
class AutoPilot : public Behaviour {
public:
    std::string startKey = "space";
    float startDelay = 1;  // seconds the home screen shows its crowd before the start

    // The application was started with --autoplay.
    static bool Wanted();

    void Describe(FieldVisitor& v) override;
    void Update() override;

private:
    void WaitAndStart();
    void Steer();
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
};
