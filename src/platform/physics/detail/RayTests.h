#pragma once
#include "platform/physics/detail/WorldShape.h"

namespace detail {

struct RayResult {
    float distance = 0;
    Vector3 normal{0, 0, 0};
};

// Where the ray origin + t * direction (unit length), 0 <= t <= maxDistance, first
// enters the shape. A ray that starts inside a shape does not see it; meshes are seen
// from the front (clockwise) side of their triangles only.
bool RayShape(Vector3 origin, Vector3 direction, float maxDistance, const WorldShape& shape, RayResult& out);

}  // namespace detail
