#pragma once
#include "platform/core/Behaviour.h"

// A pendulum swinging its own local z angle back and forth between -Angle and +Angle at
// Speed degrees a second, evenly, not slowing at the ends: with the defaults a full swing
// there and back takes 4 s. The ball at its end kills by its "obstacle" trigger collider.
//
//   "components": [{"type": "LargePendulum", "Angle": 30, "Speed": 30}]
class LargePendulum : public Behaviour {
public:
    float Angle = 30;
    float Speed = 30;

    void Describe(FieldVisitor& v) override;
    void FixedUpdate() override;

private:
    float z = 0;
    bool IsLeft = false;
};
