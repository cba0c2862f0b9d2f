#pragma once
#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

namespace detail {
class MeshData;
}

// A collider made of triangles: fields `vertices` (points in the object's space),
// `triangles` (three vertex indices each, clockwise seen from the front) and `convex`
// (use the hull of the vertices instead: solid inside, and the only kind a dynamic body
// can carry), plus `isTrigger` and `enabled`. Scale applies per axis. A triangle mesh is
// a surface: it meets what crosses or touches its triangles, not what lies wholly
// behind them; rays see its front faces only. Two mesh colliders never meet each other.
// After changing the lists from code call SetMesh (or MarkMeshChanged) so it is cooked again.
class MeshCollider : public Collider {
public:
    bool convex = false;

    MeshCollider();
    ~MeshCollider() override;
    void Describe(FieldVisitor& v) override;

    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    void MarkMeshChanged() { _cooked = false; }
    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<int>& Triangles() const { return _triangles; }

    detail::ShapeDesc LocalShape() const override;

private:
    void Cook() const;

    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
    mutable std::unique_ptr<detail::MeshData> _data;
    mutable bool _cooked = false;
    mutable bool _cookedConvex = false;
    mutable size_t _cookedVertices = 0;
    mutable size_t _cookedIndices = 0;
    mutable uint32_t _version = 0;
};
