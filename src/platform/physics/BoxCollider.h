#pragma once
#include "platform/physics/Collider.h"

// A box around `center`; fields `size` (full size along the object's axes), plus the
// collider fields. Scale stretches it per axis.
class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};

    void Describe(FieldVisitor& v) override;
    detail::ShapeDesc LocalShape() const override;
};
