/*
 * Merges meshes below a root in stages. It first sorts the sub-meshes of eligible renderers into
 * groups by material and layer, then switches those renderers off, and last builds one child
 * object per group. Nothing in the scene changes until the gathering is done.
 */
#include "platform/render/StaticBatching.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace {

struct Group {
    MaterialRef material;
    int layer;
    std::vector<CombineInstance> pieces;
};

// The returned reference lasts only until the next group is added, so use it at once.
Group& GroupFor(std::vector<Group>& groups, const MaterialRef& material, int layer) {
    for (Group& group : groups)
        if (group.material == material && group.layer == layer) return group;
    groups.push_back({material, layer, {}});
    return groups.back();
}

}  // namespace

int StaticBatching::Combine(GameObject& root) {
    Matrix4 toRoot = root.GetTransform().WorldToLocalMatrix();
    std::vector<Group> groups;
    std::vector<MeshRenderer*> combined;
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        const std::shared_ptr<const Mesh>& mesh = renderer->DrawnMesh();
        if (!renderer->Enabled() || renderer->IsPartOfStaticBatch() || !mesh) continue;
        // Takes vertices from the mesh's space to the world and then into the root's space, so the
        // combined mesh can follow the root.
        Matrix4 placement = toRoot * renderer->GetTransform().LocalToWorldMatrix();
        const auto& materials = renderer->SharedMaterials();
        int layer = renderer->GetGameObject().Layer();
        // Stops at the shorter list: three sub-meshes with two materials give two pieces. Empty
        // material slots add none.
        for (int s = 0; s < mesh->SubMeshCount() && size_t(s) < materials.size(); ++s)
            if (materials[size_t(s)])
                GroupFor(groups, materials[size_t(s)], layer).pieces.push_back({mesh, s, placement});
        combined.push_back(renderer);
    }
    for (MeshRenderer* renderer : combined) {
        // The mark keeps an original out of later calls even if it is enabled again.
        renderer->MarkStaticBatched();
        renderer->SetEnabled(false);
    }
    for (Group& group : groups) {
        auto mesh = std::make_shared<Mesh>("Combined Mesh (root: " + root.Name() + ")");
        mesh->CombineMeshes(group.pieces);
        GameObject& holder = root.GetScene().CreateObject(mesh->Name(), &root.GetTransform());
        holder.SetLayer(group.layer);
        holder.AddComponent<MeshFilter>().SetMesh(std::move(mesh));
        auto& renderer = holder.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(group.material);
        // The result is marked too, or the next call would find it below the root and merge it
        // again.
        renderer.MarkStaticBatched();
    }
    return static_cast<int>(groups.size());
}
