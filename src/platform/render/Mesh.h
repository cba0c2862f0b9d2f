#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/BoundingBox.h"

class Mesh;

// One piece of a combine: a sub-mesh of `mesh` placed by `transform`.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;  // none: an empty sub-mesh keeps the slots of the others in place
    int subMeshIndex = 0;
    Matrix4 transform{1};
};

// Triangles in the engine's space (left-handed, clockwise front faces seen from outside):
// vertex positions with a normal and a texture coordinate each, and one list of triangle
// indices per sub-mesh (a renderer draws sub-mesh i with its material i).
class Mesh {
public:
    explicit Mesh(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<Vector3>& Normals() const { return _normals; }
    const std::vector<Vector2>& Uv() const { return _uv; }
    // Replacing the positions recomputes the bounds; normals and uvs must then match in count.
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals) { _normals = std::move(normals); }
    void SetUv(std::vector<Vector2> uv) { _uv = std::move(uv); }

    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    void SetSubMeshCount(int count);
    const std::vector<uint32_t>& Triangles(int subMesh = 0) const;
    // Three indices per triangle, each below the vertex count; false (logged) otherwise.
    bool SetTriangles(std::vector<uint32_t> indices, int subMesh = 0);

    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    int TriangleCount() const;
    const BoundingBox& Bounds() const { return _bounds; }
    void RecalculateBounds();
    // Smooth normals: each vertex gets the area-weighted mean of its triangles' normals.
    void RecalculateNormals();

    // Replaces the contents with the instances: every vertex of each instance's mesh (moved
    // by its transform when useMatrices) and the triangles of its sub-mesh, each instance
    // its own sub-mesh in order, or all in one when merging. Instances in a row that take
    // other sub-meshes of one mesh at one placement share its vertices.
    void CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes = true,
                       bool useMatrices = true);
    // Where the placed mesh that sub-mesh `subMesh` was combined from stands, all of it
    // (the walls and the trim of one building read the same box), when the combine kept
    // the sub-meshes apart; the whole mesh's bounds for any other mesh. What the renderer
    // culls such a sub-mesh by, and what scenery tests stand against a line of sight.
    const BoundingBox& SourceBounds(int subMesh) const;
    // Whether the sub-meshes carry bounds of their own (a combine that kept them apart).
    bool HasSources() const { return !_sourceBounds.empty(); }

    // Empty when the mesh is consistent; otherwise what is wrong with it, in words.
    std::string Check() const;

private:
    // Appends the piece's vertices (or reuses the last ones, when they are the same) and
    // its triangles into the last sub-mesh; the index of its first vertex.
    uint32_t Append(const Mesh& source, const CombineInstance& piece, bool useMatrices,
                    const CombineInstance* previous, uint32_t previousBase);
    BoundingBox BoundsOf(uint32_t first, uint32_t end) const;

    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<std::vector<uint32_t>> _subMeshes{1};
    BoundingBox _bounds;
    std::vector<BoundingBox> _sourceBounds;  // by sub-mesh, for combines that kept them apart
};
