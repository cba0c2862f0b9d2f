/*
 * Places a collider description in world space and measures the axis-aligned box around the
 * result. PlaceShape fills a caller-owned WorldShape according to its kind, and GetBounds later
 * reads the fields that kind uses. A mesh shape keeps only a pointer, so its triangles and bounds
 * stay in the MeshData, which must outlive the shape.
 */
#include "platform/physics/detail/WorldShape.h"

#include <cmath>

#include "platform/physics/detail/MeshData.h"

namespace detail {

namespace {

float Largest(Vector3 v) {
    return std::max(v.x, std::max(v.y, v.z));
}

}  // namespace

Bounds WorldShape::GetBounds() const {
    switch (kind) {
        case ShapeKind::Sphere: return Bounds::FromCenterExtents(p0, Vector3(radius));
        case ShapeKind::Capsule: {
            Bounds b{glm::min(p0, p1) - Vector3(radius), glm::max(p0, p1) + Vector3(radius)};
            return b;
        }
        case ShapeKind::Box: {
            // A turned box reaches along a world axis by the sum of its half sizes' shares there:
            // half sizes 1, 1, 1 turned 45 degrees about y give about 1.41, 1, 1.41.
            Vector3 extents =
                glm::abs(axis[0]) * half.x + glm::abs(axis[1]) * half.y + glm::abs(axis[2]) * half.z;
            return Bounds::FromCenterExtents(p0, extents);
        }
        case ShapeKind::Mesh: return mesh ? mesh->WorldBounds() : Bounds{p0, p0};
    }
    return {p0, p0};
}

void PlaceShape(const ShapeDesc& desc, Vector3 position, Quaternion rotation, Vector3 scale,
                WorldShape& shape) {
    // Every field is written: the world places each step's shapes over the last step's.
    shape.kind = desc.kind;
    shape.radius = 0;
    shape.half = Vector3(0);
    shape.mesh = nullptr;
    Vector3 size = glm::abs(scale);
    // Unrotated objects are the common case; skip the quaternion work for them.
    bool turned = rotation.w != 1 || rotation.x != 0 || rotation.y != 0 || rotation.z != 0;
    // The offset takes the signed scale, not `size`, so a mirrored object gets its centre on the
    // mirrored side.
    shape.p0 = position + (turned ? rotation * (scale * desc.center) : scale * desc.center);
    switch (desc.kind) {
        case ShapeKind::Sphere: shape.radius = std::abs(desc.radius) * Largest(size); break;
        case ShapeKind::Box: {
            shape.half = glm::abs(desc.size) * size * 0.5f;
            glm::mat3 basis = turned ? glm::mat3_cast(rotation) : glm::mat3(1.0f);
            for (int i = 0; i < 3; ++i) shape.axis[i] = basis[i];
            break;
        }
        case ShapeKind::Capsule: {
            int along = desc.direction < 0 || desc.direction > 2 ? 1 : desc.direction;
            float across = std::max(size[(along + 1) % 3], size[(along + 2) % 3]);
            shape.radius = std::abs(desc.radius) * across;
            // The height includes both round caps: height 2 and radius 0.5 at scale 1 leave a half
            // core of 0.5. A height below the diameter clamps to 0, so both ends meet and the
            // capsule acts as a sphere.
            float halfCore = std::max(0.0f, std::abs(desc.height) * size[along] * 0.5f - shape.radius);
            Vector3 axisLocal(0);
            axisLocal[along] = 1;
            Vector3 axisWorld = turned ? rotation * axisLocal : axisLocal;
            Vector3 middle = shape.p0;
            shape.p0 = middle - axisWorld * halfCore;
            shape.p1 = middle + axisWorld * halfCore;
            break;
        }
        case ShapeKind::Mesh:
            shape.mesh = desc.mesh;
            if (desc.mesh) desc.mesh->PlaceInWorld(position, rotation, scale);
            break;
    }
    if (desc.kind != ShapeKind::Capsule) shape.p1 = shape.p0;
    if (desc.kind != ShapeKind::Box) {
        shape.axis[0] = {1, 0, 0};
        shape.axis[1] = {0, 1, 0};
        shape.axis[2] = {0, 0, 1};
    }
}

}  // namespace detail
