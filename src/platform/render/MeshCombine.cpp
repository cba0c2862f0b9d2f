/*
 * Gathers the drawn sub-meshes under an object, bakes them into one mesh and switches off the
 * renderers they came from. The piece list links the steps: sub-mesh i and material i of the
 * result both come from piece i. Collect before retiring, because disabled renderers are skipped,
 * and keep the renderers alive until then, as pieces point to them.
 */
#include "platform/render/MeshCombine.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace {

std::vector<CombineInstance> Instances(const std::vector<MeshCombine::Piece>& pieces) {
    std::vector<CombineInstance> instances;
    instances.reserve(pieces.size());
    for (const MeshCombine::Piece& piece : pieces) instances.push_back(piece.instance);
    return instances;
}

}  // namespace

std::vector<MeshCombine::Piece> MeshCombine::PiecesUnder(GameObject& root) {
    Matrix4 toRoot = root.GetTransform().WorldToLocalMatrix();
    std::vector<Piece> pieces;
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        const std::shared_ptr<const Mesh>& mesh = renderer->DrawnMesh();
        if (!renderer->Enabled() || renderer->IsPartOfStaticBatch() || !mesh) continue;
        Matrix4 placement = toRoot * renderer->GetTransform().LocalToWorldMatrix();
        const std::vector<MaterialRef>& materials = renderer->SharedMaterials();
        // Sub-meshes without a material are left out: three sub-meshes with two materials give at
        // most two pieces. A renderer's pieces stay adjacent with one placement, which lets the
        // combine store their vertices once.
        for (int s = 0; s < mesh->SubMeshCount() && size_t(s) < materials.size(); ++s)
            if (materials[size_t(s)])
                pieces.push_back({{mesh, s, placement}, materials[size_t(s)], renderer});
    }
    return pieces;
}

MeshCombine::Kept MeshCombine::KeepApart(const std::vector<Piece>& pieces, std::string name) {
    Kept kept{std::make_shared<Mesh>(std::move(name)), {}};
    kept.mesh->CombineMeshes(Instances(pieces), false);
    kept.materials.reserve(pieces.size());
    for (const Piece& piece : pieces) kept.materials.push_back(piece.material);
    return kept;
}

void MeshCombine::Retire(const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) {
        piece.renderer->MarkStaticBatched();
        piece.renderer->SetEnabled(false);
    }
}
