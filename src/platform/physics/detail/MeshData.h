#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/physics/Bounds.h"

namespace detail {

// A collision mesh cooked from a vertex list and triangle indices: a triangle soup, or
// for a convex collider the hull of the vertices. Keeps a copy placed in the world,
// refreshed only when the pose it was made for changes.
class MeshData {
public:
    // Empty `problem` on success; otherwise says what is wrong with the lists.
    void Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles, bool convex,
               std::string& problem);

    bool Convex() const { return _convex; }
    bool Empty() const { return _local.empty(); }
    const std::vector<Vector3>& LocalTriangles() const { return _local; }   // three corners each
    const std::vector<Vector3>& HullPoints() const { return _hullPoints; }  // convex only

    void PlaceInWorld(Vector3 position, Quaternion rotation, Vector3 scale) const;
    const std::vector<Vector3>& WorldTriangles() const { return _world; }
    // Convex only: the hull's faces in the world, (normal, offset) with dot(n, p) <= offset inside.
    const std::vector<Vector4>& WorldPlanes() const { return _worldPlanes; }
    const Bounds& WorldBounds() const { return _worldBounds; }

private:
    void BuildHull(const std::vector<Vector3>& points, std::string& problem);

    bool _convex = false;
    std::vector<Vector3> _local;
    std::vector<Vector3> _hullPoints;
    mutable std::vector<Vector3> _world;
    mutable std::vector<Vector4> _worldPlanes;
    mutable Bounds _worldBounds;
    mutable bool _placed = false;
    mutable Vector3 _placedPosition{0, 0, 0};
    mutable Quaternion _placedRotation{1, 0, 0, 0};
    mutable Vector3 _placedScale{1, 1, 1};
};

}  // namespace detail
