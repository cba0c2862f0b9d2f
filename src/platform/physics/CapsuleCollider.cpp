/*
 * Shows the capsule's fields to a visitor after the base ones and copies them into a shape
 * description as they stand, with no scaling or range check.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::Describe(FieldVisitor& v) {
    Collider::Describe(v);
    v("radius", radius);
    v("height", height);
    v("direction", direction);
}

detail::ShapeDesc CapsuleCollider::LocalShape() const {
    detail::ShapeDesc desc;
    desc.kind = detail::ShapeKind::Capsule;
    desc.center = center;
    desc.radius = radius;
    desc.height = height;
    desc.direction = direction;
    return desc;
}
