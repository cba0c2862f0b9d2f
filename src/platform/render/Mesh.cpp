/*
 * Holds a mesh's vertex arrays and per-sub-mesh index lists, derives bounds and normals from them,
 * and joins placed meshes into one. Setting triangles checks them against the vertices already
 * there, so positions and the sub-mesh count come first. CombineMeshes rebuilds everything piece
 * by piece through Append, and when it keeps the sub-meshes apart it also records a box for each.
 * Those boxes describe the combine alone, so replacing the vertices or changing the sub-mesh count
 * drops them and SourceBounds falls back to the whole mesh's bounds.
 */
#include "platform/render/Mesh.h"

#include "platform/log/Log.h"

namespace {

const std::vector<uint32_t> NoTriangles;

}  // namespace

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    _vertices = std::move(vertices);
    _sourceBounds.clear();  // no longer the combine's
    RecalculateBounds();
}

void Mesh::SetSubMeshCount(int count) {
    // Lowering the count drops the last lists with their triangles, raising it adds empty ones,
    // and a negative count is taken as 0.
    _subMeshes.resize(size_t(std::max(count, 0)));
    _sourceBounds.clear();
}

const std::vector<uint32_t>& Mesh::Triangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) return NoTriangles;
    return _subMeshes[size_t(subMesh)];
}

bool Mesh::SetTriangles(std::vector<uint32_t> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        Log::Error(Log::Str("Mesh ", _name, ": SetTriangles for sub-mesh ", subMesh, " of ", SubMeshCount(),
                            "; raise SetSubMeshCount first"));
        return false;
    }
    if (indices.size() % 3 != 0) {
        Log::Error(Log::Str("Mesh ", _name, ": ", indices.size(),
                            " triangle indices is not a whole number of triangles"));
        return false;
    }
    // Every index is checked before anything is stored, so a rejected list leaves the sub-mesh as
    // it was. With 4 vertices, index 3 passes and 4 fails.
    for (uint32_t index : indices)
        if (index >= _vertices.size()) {
            Log::Error(Log::Str("Mesh ", _name, ": triangle index ", index, " is past the ", _vertices.size(),
                                " vertices; set the vertices first"));
            return false;
        }
    _subMeshes[size_t(subMesh)] = std::move(indices);
    return true;
}

int Mesh::TriangleCount() const {
    size_t count = 0;
    for (const auto& triangles : _subMeshes) count += triangles.size() / 3;
    return static_cast<int>(count);
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    // Starts from a real vertex, because starting from zero would stretch the box to the origin.
    Vector3 low = _vertices[0], high = _vertices[0];
    for (const Vector3& v : _vertices) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    _bounds = BoundingBox::FromMinMax(low, high);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(_vertices.size(), Vector3{0, 0, 0});
    for (const auto& triangles : _subMeshes)
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            Vector3 a = _vertices[triangles[i]], b = _vertices[triangles[i + 1]],
                    c = _vertices[triangles[i + 2]];
            // Clockwise seen from the front in a left-handed space: (b - a) x (c - a) points out.
            Vector3 weighted = Vec3::Cross(b - a, c - a);
            // The cross product is left unnormalized: its length is twice the triangle's area, so
            // larger triangles weigh more in the sum.
            for (size_t k = 0; k < 3; ++k) normals[triangles[i + k]] += weighted;
        }
    for (Vector3& n : normals) n = Vec3::Normalized(n);
    _normals = std::move(normals);
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes,
                         bool useMatrices) {
    // The pieces must name other meshes, since this one's arrays are emptied before any piece is
    // read.
    _vertices.clear();
    _normals.clear();
    _uv.clear();
    _sourceBounds.clear();
    // Append writes into the last sub-mesh: merging needs one list from the start, while keeping
    // apart adds one per piece in the loop.
    _subMeshes.assign(mergeSubMeshes ? 1 : 0, {});
    const CombineInstance* previous = nullptr;
    uint32_t previousBase = 0;
    for (const CombineInstance& piece : instances) {
        if (!mergeSubMeshes) _subMeshes.emplace_back();
        if (!piece.mesh) {
            // An empty box keeps _sourceBounds in step with _subMeshes, so both can be read by the
            // same index.
            if (!mergeSubMeshes) _sourceBounds.emplace_back();
            continue;
        }
        previousBase = Append(*piece.mesh, piece, useMatrices, previous, previousBase);
        previous = &piece;
        // The range starts at the base Append returned, which may be shared. Two sub-meshes of one
        // 24-vertex mesh at one placement both measure vertices 0 to 23 and get the same box.
        if (!mergeSubMeshes)
            _sourceBounds.push_back(
                BoundsOf(previousBase, previousBase + uint32_t(piece.mesh->VertexCount())));
    }
    RecalculateBounds();
}

const BoundingBox& Mesh::SourceBounds(int subMesh) const {
    if (subMesh < 0 || size_t(subMesh) >= _sourceBounds.size()) return _bounds;
    return _sourceBounds[size_t(subMesh)];
}

BoundingBox Mesh::BoundsOf(uint32_t first, uint32_t end) const {
    if (first >= end) return {};
    Vector3 low = _vertices[first], high = _vertices[first];
    for (uint32_t i = first; i < end; ++i) {
        low = glm::min(low, _vertices[i]);
        high = glm::max(high, _vertices[i]);
    }
    return BoundingBox::FromMinMax(low, high);
}

uint32_t Mesh::Append(const Mesh& source, const CombineInstance& piece, bool useMatrices,
                      const CombineInstance* previous, uint32_t previousBase) {
    // Only the last piece that had a mesh is compared, so pieces must be adjacent, apart from
    // empty ones, to share vertices.
    bool same = previous && previous->mesh.get() == &source && previous->transform == piece.transform;
    uint32_t base = same ? previousBase : static_cast<uint32_t>(_vertices.size());
    if (!same) {
        // Normals go through the inverse transpose, so a stretched box keeps them perpendicular.
        Matrix4 normalMatrix = glm::transpose(Mat4::Inverse(piece.transform));
        // A source whose normals or uvs don't match its vertex count gets up normals or zero uvs
        // instead, which keeps the combined arrays equal in length.
        bool hasNormals = source._normals.size() == source._vertices.size();
        bool hasUv = source._uv.size() == source._vertices.size();
        for (size_t i = 0; i < source._vertices.size(); ++i) {
            Vector3 n = hasNormals ? source._normals[i] : Vector3{0, 1, 0};
            _vertices.push_back(useMatrices ? Mat4::MultiplyPoint(piece.transform, source._vertices[i])
                                            : source._vertices[i]);
            _normals.push_back(useMatrices ? Vec3::Normalized(Mat4::MultiplyVector(normalMatrix, n)) : n);
            _uv.push_back(hasUv ? source._uv[i] : Vector2{0, 0});
        }
    }
    std::vector<uint32_t>& into = _subMeshes.back();
    // Source indices count from 0 and move up by the base: index 3 of a piece starting at vertex
    // 24 becomes 27. A sub-mesh the source doesn't have adds no triangles.
    for (uint32_t index : source.Triangles(piece.subMeshIndex)) into.push_back(base + index);
    return base;
}

// Finds mismatches the setters let through: SetVertices leaves normals, uvs and indices untouched,
// so they can disagree with the new count until they are replaced too. Only the first problem
// found is reported.
std::string Mesh::Check() const {
    if (_normals.size() != _vertices.size())
        return Log::Str(_normals.size(), " normals for ", _vertices.size(), " vertices");
    if (_uv.size() != _vertices.size())
        return Log::Str(_uv.size(), " uvs for ", _vertices.size(), " vertices");
    for (size_t s = 0; s < _subMeshes.size(); ++s) {
        if (_subMeshes[s].size() % 3 != 0) return Log::Str("sub-mesh ", s, " is not whole triangles");
        for (uint32_t index : _subMeshes[s])
            if (index >= _vertices.size()) return Log::Str("sub-mesh ", s, " names vertex ", index);
    }
    return {};
}
