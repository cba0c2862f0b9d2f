/*
 * Shows the box's size to a visitor after the base fields and packs its shape with no scale
 * applied.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Describe(FieldVisitor& v) {
    Collider::Describe(v);
    v("size", size);
}

detail::ShapeDesc BoxCollider::LocalShape() const {
    detail::ShapeDesc desc;
    desc.kind = detail::ShapeKind::Box;
    desc.center = center;
    desc.size = size;
    return desc;
}
