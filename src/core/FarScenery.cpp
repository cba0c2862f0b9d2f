#include "core/FarScenery.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"

namespace {

int LayerMask() {
    int mask = 0;
    for (int layer : FarScenery::Layers) mask |= 1 << layer;
    return mask;
}

}  // namespace

bool FarScenery::OnLayer(int layer) {
    return std::find(Layers.begin(), Layers.end(), layer) != Layers.end();
}

bool FarScenery::Crosses(const Piece& piece, Vector3 from, Vector3 to, float margin) {
    BoundingBox bounds =
        piece.subMesh == WholeRenderer
            ? piece.renderer->Bounds()
            : piece.renderer->DrawnMesh()->SourceBounds(piece.subMesh).Transformed(
                  piece.renderer->GetTransform().LocalToWorldMatrix());
    bounds.extents += Vector3{margin, margin, margin};
    return bounds.IntersectsSegment(from, to);
}

namespace {

// The combined renderer's drawn sub-meshes on the line.
void CombinedPiecesOn(Renderer& renderer, Vector3 from, Vector3 to, float margin,
                      std::vector<FarScenery::Piece>& found) {
    const Mesh& mesh = *renderer.DrawnMesh();
    const std::vector<MaterialRef>& materials = renderer.SharedMaterials();
    int slots = std::min(mesh.SubMeshCount(), int(materials.size()));
    for (int s = 0; s < slots; ++s) {
        if (!materials[size_t(s)] || mesh.Triangles(s).empty() || !renderer.SubMeshShown(s)) continue;
        FarScenery::Piece piece{&renderer, s};
        if (FarScenery::Crosses(piece, from, to, margin)) found.push_back(piece);
    }
}

}  // namespace

void FarScenery::PiecesOn(Vector3 from, Vector3 to, float margin, std::vector<Piece>& found) {
    found.clear();
    RenderSystem* render = RenderSystem::Find();
    if (!render) return;
    for (Renderer* renderer : render->Renderers()) {
        if (!OnLayer(renderer->GetGameObject().Layer())) continue;
        const std::shared_ptr<const Mesh>& mesh = renderer->DrawnMesh();
        if (!mesh || !mesh->HasSources()) {
            Piece whole{renderer, WholeRenderer};
            if (Crosses(whole, from, to, margin)) found.push_back(whole);
        } else if (Crosses(Piece{renderer, WholeRenderer}, from, to, margin)) {
            CombinedPiecesOn(*renderer, from, to, margin, found);
        }
    }
}

Collider* FarScenery::ColliderOn(Vector3 from, Vector3 to) {
    Vector3 along = to - from;
    float length = Vec3::Magnitude(along);
    if (length <= 0) return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(from, along / length, hit, length, LayerMask(), QueryTriggerInteraction::Collide))
        return nullptr;
    return hit.collider;
}

std::string FarScenery::OnLine(Vector3 from, Vector3 to) {
    std::vector<Piece> drawn;
    PiecesOn(from, to, 0, drawn);
    if (!drawn.empty()) return drawn.front().renderer->GetGameObject().Name();
    if (Collider* collider = ColliderOn(from, to)) return collider->GetGameObject().Name();
    return {};
}
