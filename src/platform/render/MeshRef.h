#pragma once
#include <memory>
#include <string>

#include "platform/core/FieldVisitor.h"
#include "platform/render/Mesh.h"

// A mesh-valued field, set in a template by procedural mesh name ("mesh": "box"), or in
// code to any mesh (a combined one, say).
class MeshRef : public AssetSlot {
public:
    MeshRef() = default;
    MeshRef(std::shared_ptr<const Mesh> mesh) : _mesh(std::move(mesh)) {}

    const char* AssetKind() const override { return "mesh"; }
    // The mesh's name.
    const std::string& Path() const override;
    // The procedural mesh of that name (Meshes); an empty name clears the field.
    bool Assign(const std::string& name, std::string& error) override;

    const Mesh* Get() const { return _mesh.get(); }
    const std::shared_ptr<const Mesh>& Shared() const { return _mesh; }
    const Mesh* operator->() const { return _mesh.get(); }
    explicit operator bool() const { return _mesh != nullptr; }

private:
    std::shared_ptr<const Mesh> _mesh;
};
