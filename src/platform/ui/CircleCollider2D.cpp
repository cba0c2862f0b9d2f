/*
 * Describes the circle in world space for the 2D triggers: its centre goes through the whole
 * transform, its radius only through a scale.
 */
#include "platform/ui/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"

REGISTER_COMPONENT(CircleCollider2D);

detail::Shape2D CircleCollider2D::WorldShape() const {
    detail::Shape2D shape;
    shape.kind = detail::Shape2D::Kind::Circle;
    Vector3 center = GetTransform().TransformPoint({offset.x, offset.y, 0});
    Vector3 scale = GetTransform().LossyScale();
    shape.center = {center.x, center.y};
    // Absolute values keep a mirrored object's radius positive: radius 0.5 at scale (-3, 2) gives
    // 1.5.
    shape.radius = radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return shape;
}

void CircleCollider2D::Describe(FieldVisitor& v) {
    Collider2D::Describe(v);
    v("radius", radius);
}
