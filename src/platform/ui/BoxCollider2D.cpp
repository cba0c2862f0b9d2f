/*
 * Gives a box its four corners in world space and adds its size to the described fields.
 */
#include "platform/ui/BoxCollider2D.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"

REGISTER_COMPONENT(BoxCollider2D);

detail::Shape2D BoxCollider2D::WorldShape() const {
    detail::Shape2D shape;
    Vector2 half = size * 0.5f;
    // Neighbouring entries share a side: size (2, 1) at offset 0 starts at (-1, -0.5), then (1,
    // -0.5).
    const Vector2 local[4] = {offset - half, offset + Vector2{half.x, -half.y}, offset + half,
                              offset + Vector2{-half.x, half.y}};
    for (int i = 0; i < 4; ++i) {
        Vector3 world = GetTransform().TransformPoint({local[i].x, local[i].y, 0});
        shape.corners[i] = {world.x, world.y};
    }
    return shape;
}

void BoxCollider2D::Describe(FieldVisitor& v) {
    Collider2D::Describe(v);
    v("size", size);
}
