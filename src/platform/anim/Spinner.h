#pragma once
#include "platform/core/Behaviour.h"

// Turns its object at a steady rate about its own axes, every frame (Update): coins,
// fans, saw blades, a showcase turntable.
//
// Template fields:
//   degreesPerSecond  about the object's own x, y and z axes (Euler rates, z then x then y)
//   unscaledTime      turns on real time, ignoring the time scale
class Spinner : public Behaviour {
public:
    Vector3 degreesPerSecond{0, 90, 0};
    bool unscaledTime = false;

    // Turns on by `seconds` (Update does this with the frame's time).
    void Spin(float seconds);

    void Describe(FieldVisitor& v) override;
    void Update() override;
};
