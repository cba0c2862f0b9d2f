/*
 * Finds the scenery standing on a line between two points, looking only at objects on the layers
 * in Layers. PiecesOn tests each renderer's whole box and, where a combined mesh passes, goes on
 * to its sub-meshes, so a piece is either a whole renderer or one sub-mesh. Crosses makes the same
 * box test for a single piece, and OnLine turns to colliders only when no drawn piece is met.
 */
#include "core/FarScenery.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"

bool FarScenery::OnLayer(int layer) {
    return std::find(Layers.begin(), Layers.end(), layer) != Layers.end();
}

namespace {

int LayerMask() {
    // One bit per layer, as the raycast wants it: layers 3 and 5 would give 8 | 32 = 40.
    int mask = 0;
    for (int layer : FarScenery::Layers) mask |= 1 << layer;
    return mask;
}

bool Meets(BoundingBox bounds, Vector3 from, Vector3 to, float margin) {
    bounds.extents += Vector3{margin, margin, margin};
    return bounds.IntersectsSegment(from, to);
}

// The combined renderer's drawn sub-meshes on the line (one test a source: its sub-meshes
// come in a row with one box).
void CombinedPiecesOn(Renderer& renderer, Vector3 from, Vector3 to, float margin,
                      std::vector<FarScenery::Piece>& found) {
    const Mesh& mesh = *renderer.DrawnMesh();
    const std::vector<MaterialRef>& materials = renderer.SharedMaterials();
    Matrix4 matrix = renderer.GetTransform().LocalToWorldMatrix();
    // The last box tested; its answer in `meets` is reused while the following sub-meshes have an
    // equal box.
    const BoundingBox* judged = nullptr;
    bool meets = false;
    // The smaller count keeps both the sub-mesh and the material index in range.
    int slots = std::min(mesh.SubMeshCount(), int(materials.size()));
    for (int s = 0; s < slots; ++s) {
        if (!materials[size_t(s)] || mesh.Triangles(s).empty() || !renderer.SubMeshShown(s)) continue;
        const BoundingBox& source = mesh.SourceBounds(s);
        if (!judged || source.center != judged->center || source.extents != judged->extents) {
            meets = Meets(source.Transformed(matrix), from, to, margin);
            judged = &source;
        }
        if (meets) found.push_back({&renderer, s});
    }
}

}  // namespace

// Judges by the box alone, not by SubMeshShown, so a hidden sub-mesh can still be asked about. A
// sub-mesh piece needs its renderer to still have a drawn mesh.
bool FarScenery::Crosses(const Piece& piece, Vector3 from, Vector3 to, float margin) {
    if (piece.subMesh == WholeRenderer) return Meets(piece.renderer->Bounds(), from, to, margin);
    const BoundingBox& source = piece.renderer->DrawnMesh()->SourceBounds(piece.subMesh);
    return Meets(source.Transformed(piece.renderer->GetTransform().LocalToWorldMatrix()), from, to, margin);
}

void FarScenery::PiecesOn(Vector3 from, Vector3 to, float margin, std::vector<Piece>& found) {
    // Cleared before any return, so a reused list never keeps old pieces.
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
    // Points that coincide give no direction, and the division below would be by zero.
    if (length <= 0) return nullptr;
    RaycastHit hit;
    // Collide makes trigger colliders count as well.
    if (!Physics::Raycast(from, along / length, hit, length, LayerMask(), QueryTriggerInteraction::Collide))
        return nullptr;
    return hit.collider;
}

std::string FarScenery::OnLine(Vector3 from, Vector3 to) {
    std::vector<Piece> drawn;
    PiecesOn(from, to, 0, drawn);
    // The first in the render system's order, not necessarily the nearest to `from`.
    if (!drawn.empty()) return drawn.front().renderer->GetGameObject().Name();
    if (Collider* collider = ColliderOn(from, to)) return collider->GetGameObject().Name();
    return {};
}
