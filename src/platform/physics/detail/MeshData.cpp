/*
 * Turns a vertex list into triangle corners in object space and keeps a second copy of them in
 * world space. Build checks the input and fills the object-space corners, going through BuildHull
 * for a convex mesh. PlaceInWorld then derives the world corners, their bounds and, for a convex
 * mesh, the face planes. The world getters return what the last placement computed, so
 * PlaceInWorld has to run after Build before they are read.
 */
#include "platform/physics/detail/MeshData.h"

#include <LinearMath/btConvexHullComputer.h>

#include <cmath>

#include "platform/log/Log.h"

namespace detail {

void MeshData::Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles, bool convex,
                     std::string& problem) {
    problem.clear();
    _convex = convex;
    _local.clear();
    _hullPoints.clear();
    // Makes the next PlaceInWorld recompute even for an unchanged pose, because the corners the
    // old world copy came from are gone.
    _placed = false;
    if (convex) {
        BuildHull(vertices, problem);
        return;
    }
    if (triangles.size() % 3 != 0) {
        problem = Log::Str("has ", triangles.size(), " triangle indices, which is not a multiple of 3");
        return;
    }
    for (size_t i = 0; i < triangles.size(); ++i) {
        int index = triangles[i];
        if (index < 0 || size_t(index) >= vertices.size()) {
            problem = Log::Str("triangle index ", index, " at position ", i, " names no vertex (there are ",
                               vertices.size(), ")");
            _local.clear();
            return;
        }
        _local.push_back(vertices[index]);
    }
}

void MeshData::BuildHull(const std::vector<Vector3>& points, std::string& problem) {
    if (points.size() < 4) {
        problem = Log::Str("a convex mesh needs at least 4 vertices, it has ", points.size());
        return;
    }
    btConvexHullComputer hull;
    hull.compute(&points[0].x, sizeof(Vector3), int(points.size()), 0, 0);
    if (hull.faces.size() == 0) {
        problem = "its vertices are flat: they enclose no volume";
        return;
    }
    Vector3 centroid(0);
    for (int i = 0; i < hull.vertices.size(); ++i) {
        const btVector3& v = hull.vertices[i];
        _hullPoints.emplace_back(v.x(), v.y(), v.z());
        centroid += _hullPoints.back();
    }
    centroid /= float(_hullPoints.size());
    for (int f = 0; f < hull.faces.size(); ++f) {
        // A face is a ring of edges, cut into a fan around its first corner: the ring 0, 1, 2, 3
        // gives 0, 1, 2 and 0, 2, 3. The swap below exchanges copied points, not b and c, so the
        // walk still follows the ring.
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
        int a = first->getSourceVertex();
        const btConvexHullComputer::Edge* edge = first->getNextEdgeOfFace();
        int b = edge->getSourceVertex();
        for (edge = edge->getNextEdgeOfFace(); edge != first; edge = edge->getNextEdgeOfFace()) {
            int c = edge->getSourceVertex();
            Vector3 pa = _hullPoints[a], pb = _hullPoints[b], pc = _hullPoints[c];
            // Outward faces, whatever order the hull gave them in: front is clockwise.
            if (glm::dot(glm::cross(pb - pa, pc - pa), pa - centroid) < 0) std::swap(pb, pc);
            _local.insert(_local.end(), {pa, pb, pc});
            b = c;
        }
    }
    float volume = 0;
    // Each term is six times the volume of the tetrahedron between the centroid and one triangle,
    // so a unit cube sums to 6 and the limit below applies to that sixfold value.
    for (size_t i = 0; i + 2 < _local.size(); i += 3)
        volume +=
            glm::dot(_local[i] - centroid, glm::cross(_local[i + 1] - centroid, _local[i + 2] - centroid));
    if (std::abs(volume) < 1e-9f) {
        problem = "its vertices are flat: they enclose no volume";
        _local.clear();
        _hullPoints.clear();
    }
}

void MeshData::PlaceInWorld(Vector3 position, Quaternion rotation, Vector3 scale) const {
    if (_placed && position == _placedPosition && rotation == _placedRotation && scale == _placedScale)
        return;
    _placed = true;
    _placedPosition = position;
    _placedRotation = rotation;
    _placedScale = scale;
    _world.resize(_local.size());
    Bounds bounds{Vector3(std::numeric_limits<float>::max()), Vector3(-std::numeric_limits<float>::max())};
    for (size_t i = 0; i < _local.size(); ++i) {
        // Scale acts along the object's own axes, so it has to come before the rotation.
        _world[i] = position + rotation * (scale * _local[i]);
        bounds.min = glm::min(bounds.min, _world[i]);
        bounds.max = glm::max(bounds.max, _world[i]);
    }
    // Without corners the limits would stay inverted, minimum above maximum, so an empty mesh gets
    // a single point instead.
    _worldBounds = _local.empty() ? Bounds{position, position} : bounds;
    _worldPlanes.clear();
    if (!_convex) return;
    // A mirroring scale turns the winding inside out.
    bool flipped = scale.x * scale.y * scale.z < 0;
    for (size_t i = 0; i + 2 < _world.size(); i += 3) {
        Vector3 n = glm::cross(_world[i + 1] - _world[i], _world[i + 2] - _world[i]);
        float length = glm::length(n);
        if (length < 1e-12f) continue;
        n = (flipped ? -n : n) / length;
        // A face at x = 2 that looks along +x is stored as (1, 0, 0, 2).
        _worldPlanes.emplace_back(n, glm::dot(n, _world[i]));
    }
}

}  // namespace detail
