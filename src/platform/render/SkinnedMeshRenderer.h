#pragma once
#include "platform/render/MeshRef.h"
#include "platform/render/Renderer.h"

// A renderer that carries its own mesh (characters); the character rig poses what it
// draws. Template fields: "mesh": "rig/torso", "materials": [...].
class SkinnedMeshRenderer : public Renderer {
public:
    MeshRef mesh;

    const std::shared_ptr<const Mesh>& DrawnMesh() const override { return mesh.Shared(); }
    void Describe(FieldVisitor& v) override;
};
