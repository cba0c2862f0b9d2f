/*
 * Keeps two lists matched by slot, the materials in use and this renderer's copies, with a slot
 * owned only while both point at the same object. GetMaterial and GetMaterials go through OwnCopy,
 * which puts a new copy into both lists, so the shared list then shows the copy too. Enabling and
 * disabling enter the renderer in the render system and take it out.
 */
#include "platform/render/Renderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSystem.h"

MaterialRef Renderer::SharedMaterial() const {
    return _materials.empty() ? MaterialRef{} : _materials.front();
}

void Renderer::SetMaterials(std::vector<MaterialRef> materials) {
    _materials = std::move(materials);
    _copies.clear();
}

void Renderer::SetMaterials(std::initializer_list<MaterialRef> materials) {
    _materials.assign(materials);
    _copies.clear();
}

bool Renderer::SubMeshShown(int subMesh) const {
    // The list reaches only as far as the highest sub-mesh ever hidden, so an index past its end
    // counts as shown.
    return subMesh < 0 || size_t(subMesh) >= _hiddenSubMeshes.size() || !_hiddenSubMeshes[size_t(subMesh)];
}

void Renderer::SetSubMeshShown(int subMesh, bool shown) {
    if (subMesh < 0) return;
    if (size_t(subMesh) >= _hiddenSubMeshes.size()) {
        // Only a hide grows the list: hiding 2 on an empty one makes three entries, with 0 and 1
        // still shown.
        if (shown) return;
        _hiddenSubMeshes.resize(size_t(subMesh) + 1, false);
    }
    _hiddenSubMeshes[size_t(subMesh)] = !shown;
}

bool Renderer::OwnsMaterial(size_t index) const {
    return index < _materials.size() && index < _copies.size() && _copies[index] &&
           _materials[index].Shared() == _copies[index];
}

std::shared_ptr<Material> Renderer::OwnCopy(size_t index) {
    if (OwnsMaterial(index)) return _copies[index];
    const std::shared_ptr<Material>& shared = _materials[index].Shared();
    // An empty slot gives nullptr, so GetMaterials keeps one entry per slot.
    if (!shared) return nullptr;
    auto copy = std::make_shared<Material>(*shared);
    copy->SetName(shared->Name() + " (Instance)");
    if (_copies.size() < _materials.size()) _copies.resize(_materials.size());
    _copies[index] = copy;
    _materials[index] = MaterialRef(copy);
    return copy;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    return _materials.empty() ? nullptr : OwnCopy(0);
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
    std::vector<std::shared_ptr<Material>> own;
    for (size_t i = 0; i < _materials.size(); ++i) own.push_back(OwnCopy(i));
    return own;
}

BoundingBox Renderer::Bounds() const {
    const Transform& transform = GetTransform();
    const std::shared_ptr<const Mesh>& mesh = DrawnMesh();
    if (!mesh) return {transform.Position(), {0, 0, 0}};
    return mesh->Bounds().Transformed(transform.LocalToWorldMatrix());
}

void Renderer::OnEnable() {
    RenderSystem::Current().AddRenderer(*this);
}

void Renderer::OnDisable() {
    // Find, because Current would make a system just to leave it.
    if (RenderSystem* system = RenderSystem::Find()) system->RemoveRenderer(*this);
}
