#pragma once
#include "platform/physics/Collider.h"

// A capsule around `center`: fields `radius`, `height` (end to end, caps included; below
// twice the radius it is a ball) and `direction` (the axis it stands along: 0 X, 1 Y,
// 2 Z), plus the collider fields. Scale stretches the height along the axis; the radius
// takes the larger of the other two.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    void Describe(FieldVisitor& v) override;
    detail::ShapeDesc LocalShape() const override;
};
