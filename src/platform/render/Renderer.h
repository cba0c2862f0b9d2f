#pragma once
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/BoundingBox.h"
#include "platform/render/MaterialRef.h"
#include "platform/render/detail/RegisteredList.h"

class Mesh;
class PartsRenderer;

// Draws a mesh with one material per sub-mesh while it is enabled on an active object.
// Template field: "materials": ["Velkarn/Material/Hit", ...].
//
// Shared and own materials: SharedMaterials() are the materials as assigned, shared with
// every renderer using them. GetMaterial() gives this renderer its own copy of the first
// one on first access and the same copy afterwards, so changing it changes this renderer
// only. Assigning a new list (SetMaterials) drops the copies; the next GetMaterial()
// copies again.
class Renderer : public Behaviour, public detail::ListSlot {
public:
    const std::vector<MaterialRef>& SharedMaterials() const { return _materials; }
    // The first shared material, or an empty ref.
    MaterialRef SharedMaterial() const;
    // The whole list at once (a hit flash, a skin change).
    void SetMaterials(std::vector<MaterialRef> materials);
    // The same, refilled into the list this renderer has: a look swapped every few frames
    // (a hit flash) makes no new list.
    void SetMaterials(std::initializer_list<MaterialRef> materials);
    void SetSharedMaterial(MaterialRef material) { SetMaterials({std::move(material)}); }

    // This renderer's own copy of the first material; nullptr when it has none.
    std::shared_ptr<Material> GetMaterial();
    // Own copies of every material.
    std::vector<std::shared_ptr<Material>> GetMaterials();
    // Whether slot `index` holds this renderer's own copy.
    bool OwnsMaterial(size_t index) const;

    // The mesh drawn; nullptr draws nothing.
    virtual const std::shared_ptr<const Mesh>& DrawnMesh() const = 0;
    // A renderer drawing several placed meshes (PartsRenderer) is itself; nullptr for the rest.
    virtual const PartsRenderer* DrawnParts() const { return nullptr; }
    // The drawn mesh's bounds in world space (a point at the object when there is none).
    virtual BoundingBox Bounds() const;

    // Whether sub-mesh `subMesh` is drawn: all are until hidden here. A piece of a
    // combined mesh (one building of a street) can so be left out while the rest draws.
    bool SubMeshShown(int subMesh) const;
    void SetSubMeshShown(int subMesh, bool shown);

    // Set once static batching has drawn it into a combined mesh, so it is left out next time.
    bool IsPartOfStaticBatch() const { return _staticBatched; }
    void MarkStaticBatched() { _staticBatched = true; }

    void Describe(FieldVisitor& v) override { v("materials", _materials); }
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> OwnCopy(size_t index);

    std::vector<MaterialRef> _materials;
    std::vector<std::shared_ptr<Material>> _copies;  // by slot; a slot is owned while it holds its copy
    std::vector<bool> _hiddenSubMeshes;              // by sub-mesh; grown by the first hide
    bool _staticBatched = false;
};
