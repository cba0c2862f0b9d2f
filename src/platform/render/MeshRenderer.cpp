/*
 * Finds the mesh to draw through the object's MeshFilter, which is looked up again while the
 * cached reference is empty.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

REGISTER_COMPONENT(MeshRenderer);

namespace {

// DrawnMesh returns a reference, so its empty result must outlive the call.
const std::shared_ptr<const Mesh> NoMesh;

}  // namespace

const std::shared_ptr<const Mesh>& MeshRenderer::DrawnMesh() const {
    MeshFilter* filter = _filter.Get();
    if (!filter) {
        filter = GetComponent<MeshFilter>();
        _filter = filter;
    }
    return filter ? filter->GetMesh() : NoMesh;
}
