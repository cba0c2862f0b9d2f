/*
 * Gathers the mesh pieces under a root, sorts them into groups by material and layer, and gives
 * each group one combined mesh on a new child object. The pieces are collected before the first
 * child is made, so the new objects are never among them.
 */
#include "platform/render/StaticBatching.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshCombine.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace {

struct Group {
    MaterialRef material;
    int layer;
    std::vector<CombineInstance> pieces;
};

Group& GroupFor(std::vector<Group>& groups, const MaterialRef& material, int layer) {
    for (Group& group : groups)
        if (group.material == material && group.layer == layer) return group;
    // This may move the groups, so a returned reference holds only until the next call.
    groups.push_back({material, layer, {}});
    return groups.back();
}

}  // namespace

int StaticBatching::Combine(GameObject& root) {
    std::vector<MeshCombine::Piece> pieces = MeshCombine::PiecesUnder(root);
    std::vector<Group> groups;
    for (const MeshCombine::Piece& piece : pieces)
        GroupFor(groups, piece.material, piece.renderer->GetGameObject().Layer())
            .pieces.push_back(piece.instance);
    MeshCombine::Retire(pieces);
    for (Group& group : groups) {
        auto mesh = std::make_shared<Mesh>("Combined Mesh (root: " + root.Name() + ")");
        mesh->CombineMeshes(group.pieces);
        GameObject& holder = root.GetScene().CreateObject(mesh->Name(), &root.GetTransform());
        holder.SetLayer(group.layer);
        // The mesh is given away here, so its name has to be read before this.
        holder.AddComponent<MeshFilter>().SetMesh(std::move(mesh));
        auto& renderer = holder.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(group.material);
        renderer.MarkStaticBatched();
    }
    // Two pieces sharing a material on layer 0 and a third with it on layer 2 give 2.
    return static_cast<int>(groups.size());
}
