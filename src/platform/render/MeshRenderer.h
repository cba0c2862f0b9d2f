#pragma once
#include "platform/core/Ref.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<const Mesh>& DrawnMesh() const override;

private:
    mutable Ref<MeshFilter> _filter;
};
