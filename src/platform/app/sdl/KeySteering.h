#pragma once
#include "platform/math/Math.h"

// Steering from the keyboard: while left (arrow or A) or right (arrow or D) is held, a
// virtual finger presses at the centre of the screen and drags sideways at a steady
// speed, through Input like a real finger, so the game cannot tell the two apart. At the
// screen's edge the finger lets go and takes hold at the centre again. It never taps: a
// press released before it moved the drag threshold is carried that far first, so a
// quick key tap cannot click whatever lies under the centre.
class KeySteering {
public:
    enum class Side { Left, Right };
    static constexpr float DefaultSpeed = 0.5f;  // screen widths a second

    float speed = DefaultSpeed;

    explicit KeySteering(float speedScreensPerSecond = DefaultSpeed) : speed(speedScreensPerSecond) {}

    void SetHeld(Side side, bool held);
    // Once a frame, before the engine's: feeds this frame's part of the drag. `screen` is
    // the game's size in pixels; `handHeld` says a real finger or mouse holds the pointer,
    // which then has it to itself.
    void Step(float dt, Vector2 screen, float dragThreshold, bool handHeld);
    // Lets go of the virtual finger now (a real finger goes down, the window lost focus).
    void Lift(float dragThreshold);
    // Forgets the held keys too.
    void Reset(float dragThreshold);
    // Forgets everything without a word to Input (whose engine is gone).
    void Forget() { *this = KeySteering{speed}; }

    bool Dragging() const { return _dragging; }
    Vector2 Position() const { return _position; }

private:
    int Direction() const { return int(_rightHeld) - int(_leftHeld); }

    bool _leftHeld = false;
    bool _rightHeld = false;
    bool _dragging = false;
    int _lastDirection = 1;
    float _travel = 0;  // sideways distance of this drag so far
    Vector2 _position{0, 0};
};
