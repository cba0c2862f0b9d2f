#pragma once
#include "platform/physics/Collider.h"

// A ball around `center`; field `radius`, plus the collider fields. Scale grows it by the
// largest axis.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    void Describe(FieldVisitor& v) override;
    detail::ShapeDesc LocalShape() const override;
};
