#include "platform/render/PartsRenderer.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

// Registered so a copy of a live object keeps the renderer; its owner fills it again.
REGISTER_COMPONENT(PartsRenderer);

int PartsRenderer::AddPart(std::shared_ptr<const Mesh> mesh, std::vector<MaterialRef> materials) {
    _parts.push_back({std::move(mesh), std::move(materials), Matrix4{1}, true});
    return int(_parts.size()) - 1;
}

const std::shared_ptr<const Mesh>& PartsRenderer::DrawnMesh() const {
    static const std::shared_ptr<const Mesh> none;
    return none;
}

BoundingBox PartsRenderer::Bounds() const {
    return _localBounds.Transformed(GetTransform().LocalToWorldMatrix());
}
