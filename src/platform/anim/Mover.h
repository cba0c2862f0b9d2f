#pragma once
#include "platform/core/Behaviour.h"

// Moves its object at a steady velocity in its parent's space, every frame (Update), on
// top of whatever else moves it. With a wrap length it loops: once the object is past
// `wrapEnd` along its motion (the local position's component along the velocity's
// direction) it goes back by `wrapLength`, as often as needed. Pieces of a strip that share
// the two numbers stream past without a gap: road tiles, gates and scenery scrolling
// under a character who only runs on the spot.
//
// Template fields:
//   velocity      units per second, in the parent's space
//   wrapLength    how far back the object goes when it is past wrapEnd (0: never)
//   wrapEnd       where along its motion it goes back
//   unscaledTime  moves on real time, ignoring the time scale
class Mover : public Behaviour {
public:
    Vector3 velocity{0, 0, 0};
    float wrapLength = 0;
    float wrapEnd = 0;
    bool unscaledTime = false;

    // Moves on by `seconds` (Update does this with the frame's time).
    void Move(float seconds);

    void Describe(FieldVisitor& v) override;
    void Update() override;
};
