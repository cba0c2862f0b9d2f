/*
 * Turns held keys into the pointer down, moves and up of one drag. SetHeld just notes the keys;
 * Step acts on them once a frame, and both Step and Reset end a drag through Lift.
 */
#include "platform/app/sdl/KeySteering.h"

#include <cmath>

#include "platform/ui/Input.h"

void KeySteering::SetHeld(Side side, bool held) {
    (side == Side::Left ? _leftHeld : _rightHeld) = held;
}

void KeySteering::Step(float dt, Vector2 screen, float dragThreshold, bool handHeld) {
    if (handHeld || (!_leftHeld && !_rightHeld)) {
        if (_dragging) Lift(dragThreshold);
        return;
    }
    if (!_dragging) {
        _position = screen * 0.5f;
        _travel = 0;
        _dragging = true;
        // With both keys down the direction is 0, so the earlier one is kept for Lift to use.
        if (Direction() != 0) _lastDirection = Direction();
        Input::FeedPointerDown(_position);
        return;
    }
    int direction = Direction();
    if (direction == 0) return;  // both held: the finger holds still
    _lastDirection = direction;
    float step = float(direction) * speed * screen.x * dt;
    float x = _position.x + step;
    if (x < 0 || x > screen.x) {
        Lift(dragThreshold);  // takes hold at the centre again next frame
        return;
    }
    _position.x = x;
    _travel += std::fabs(step);
    Input::FeedPointerMove(_position);
}

void KeySteering::Lift(float dragThreshold) {
    if (!_dragging) return;
    // With a threshold of 10 and a travel of 4, the finger moves 7 more, ending at 11, just past
    // the threshold.
    if (_travel <= dragThreshold) {
        _position.x += float(_lastDirection) * (dragThreshold + 1 - _travel);
        Input::FeedPointerMove(_position);
    }
    Input::FeedPointerUp(_position);
    _dragging = false;
}

void KeySteering::Reset(float dragThreshold) {
    _leftHeld = _rightHeld = false;
    Lift(dragThreshold);
}
