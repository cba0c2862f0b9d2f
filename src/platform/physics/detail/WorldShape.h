#pragma once
#include "platform/physics/Bounds.h"
#include "platform/physics/detail/ShapeDesc.h"

namespace detail {

// A collider's shape placed in the world for one step: what the overlap, contact and
// ray tests read.
struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 p0{0, 0, 0};  // sphere and box: the centre; capsule: one end of the core segment
    Vector3 p1{0, 0, 0};  // capsule: the other end
    float radius = 0;
    Vector3 half{0, 0, 0};  // box half extents along `axis`
    Vector3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const MeshData* mesh = nullptr;  // triangles already placed in the world

    Bounds GetBounds() const;
};

// The shape of `desc` on an object at `position` / `rotation` / `scale` (lossy, per
// axis). Scale stretches boxes and meshes per axis; spheres take the largest axis;
// capsules stretch along their axis and take the larger of the other two for the radius.
void PlaceShape(const ShapeDesc& desc, Vector3 position, Quaternion rotation, Vector3 scale,
                WorldShape& shape);
inline WorldShape PlaceShape(const ShapeDesc& desc, Vector3 position, Quaternion rotation, Vector3 scale) {
    WorldShape shape;
    PlaceShape(desc, position, rotation, scale, shape);
    return shape;
}

}  // namespace detail
