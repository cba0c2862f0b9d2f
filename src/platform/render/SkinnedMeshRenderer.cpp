/*
 * Registers the component and adds its mesh to Renderer's described fields.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Describe(FieldVisitor& v) {
    Renderer::Describe(v);
    v("mesh", mesh);
}
