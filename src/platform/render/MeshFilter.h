#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/MeshRef.h"

// Holds the mesh its object's MeshRenderer draws. Template field: "mesh": "box".
class MeshFilter : public Component {
public:
    MeshRef mesh;

    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh.Shared(); }
    void SetMesh(std::shared_ptr<const Mesh> newMesh) { mesh = MeshRef(std::move(newMesh)); }

    void Describe(FieldVisitor& v) override { v("mesh", mesh); }
};
