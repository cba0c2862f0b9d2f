/*
 * Merges a scenery group into one mesh when the group starts. The order matters: the pieces are
 * gathered and combined first, then retired, and only after that is the group's own renderer
 * filled and switched on, since it may be one of the sources just retired.
 */
#include "core/MyMesh.h"

#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshCombine.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

REGISTER_COMPONENT(MyMesh);

namespace {

template <class T>
T& OwnOrNew(GameObject& object) {
    if (T* found = object.GetComponent<T>()) return *found;
    return object.AddComponent<T>();
}

void CollideWith(MeshCollider& collider, const Mesh& mesh) {
    std::vector<int> triangles;
    triangles.reserve(size_t(mesh.TriangleCount()) * 3);
    // The collider is given one flat index list, three entries per triangle, so the sub-meshes run
    // on: 2 and 4 triangles give 18 indices.
    for (int s = 0; s < mesh.SubMeshCount(); ++s)
        for (uint32_t index : mesh.Triangles(s)) triangles.push_back(int(index));
    collider.SetMesh(mesh.Vertices(), std::move(triangles));
}

}  // namespace

void MyMesh::Start() {
    GameObject& self = GetGameObject();
    std::vector<MeshCombine::Piece> pieces = MeshCombine::PiecesUnder(self);
    MeshCombine::Kept combined = MeshCombine::KeepApart(pieces, "Combined");
    MeshCombine::Retire(pieces);
    // A group made without a renderer of its own still draws: the group needs one to show anything.
    OwnOrNew<MeshFilter>(self).SetMesh(combined.mesh);
    MeshRenderer& renderer = OwnOrNew<MeshRenderer>(self);
    renderer.SetMaterials(std::move(combined.materials));
    renderer.SetEnabled(true);
    if (MeshCollider* collider = self.GetComponent<MeshCollider>()) CollideWith(*collider, *combined.mesh);
}
