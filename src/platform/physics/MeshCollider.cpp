/*
 * Holds a triangle mesh and turns it into collision data on demand. SetMesh only stores the lists;
 * the next LocalShape() sees they are stale and calls Cook, which builds the data and raises the
 * version handed out with it. The cooking state is mutable because LocalShape() is const.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/physics/detail/MeshData.h"

REGISTER_COMPONENT(MeshCollider);

MeshCollider::MeshCollider() : _data(std::make_unique<detail::MeshData>()) {}

MeshCollider::~MeshCollider() = default;

void MeshCollider::Describe(FieldVisitor& v) {
    v("isTrigger", isTrigger);
    v("enabled", enabled);
    v("convex", convex);
    v("vertices", _vertices);
    v("triangles", _triangles);
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    _vertices = std::move(vertices);
    _triangles = std::move(triangles);
    _cooked = false;
}

void MeshCollider::Cook() const {
    std::string problem;
    _data->Build(_vertices, _triangles, convex, problem);
    // Set even when the build reports a problem, so a bad mesh is logged once per change and not
    // cooked again at each sync.
    _cooked = true;
    _cookedConvex = convex;
    _cookedVertices = _vertices.size();
    _cookedIndices = _triangles.size();
    ++_version;
    if (!problem.empty()) {
        std::string owner = Id().generation ? " on " + Name() : std::string();
        Log::Error("MeshCollider" + owner + ": the mesh " + problem +
                   "; it collides with nothing until fixed");
    }
}

detail::ShapeDesc MeshCollider::LocalShape() const {
    // Templates fill the lists directly, so a change of length or of the convex flag
    // also counts as a new mesh.
    if (!_cooked || _cookedConvex != convex || _cookedVertices != _vertices.size() ||
        _cookedIndices != _triangles.size())
        Cook();
    detail::ShapeDesc desc;
    desc.kind = detail::ShapeKind::Mesh;
    // Borrowed: the data stays owned by this collider.
    desc.mesh = _data.get();
    desc.meshVersion = _version;
    return desc;
}
