/*
 * Exposes the radius next to the shared collider fields and describes the ball unscaled, leaving
 * scale to the shape builder.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(SphereCollider);

void SphereCollider::Describe(FieldVisitor& v) {
    Collider::Describe(v);
    v("radius", radius);
}

detail::ShapeDesc SphereCollider::LocalShape() const {
    detail::ShapeDesc desc;
    desc.kind = detail::ShapeKind::Sphere;
    desc.center = center;
    desc.radius = radius;
    return desc;
}
