#include "core/FarScenery.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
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

bool FarScenery::Crosses(const Renderer& renderer, Vector3 from, Vector3 to, float margin) {
    BoundingBox bounds = renderer.Bounds();
    bounds.extents += Vector3{margin, margin, margin};
    return bounds.IntersectsSegment(from, to);
}

void FarScenery::RenderersOn(Vector3 from, Vector3 to, float margin, std::vector<Renderer*>& found) {
    found.clear();
    RenderSystem* render = RenderSystem::Find();
    if (!render) return;
    for (Renderer* renderer : render->Renderers())
        if (OnLayer(renderer->GetGameObject().Layer()) && Crosses(*renderer, from, to, margin))
            found.push_back(renderer);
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
    std::vector<Renderer*> drawn;
    RenderersOn(from, to, 0, drawn);
    if (!drawn.empty()) return drawn.front()->GetGameObject().Name();
    if (Collider* collider = ColliderOn(from, to)) return collider->GetGameObject().Name();
    return {};
}
