#pragma once
#include "platform/ui/Collider2D.h"

// A circle of `radius` around `offset`; it stays round, scaled by the larger of its
// object's x and y scales. Fields: radius, offset, isTrigger.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    detail::Shape2D WorldShape() const override;
    void Describe(FieldVisitor& v) override;
};
