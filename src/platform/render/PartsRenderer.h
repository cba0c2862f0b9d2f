#pragma once
#include <memory>
#include <span>
#include <vector>

#include "platform/render/Renderer.h"

// Draws several meshes placed in its object's space, each with its own materials: a
// character's posed body parts, without a scene object (and a transform to walk) per part.
// The parts are culled together by one box around them (LocalBounds) and are batched with
// every other renderer drawing the same mesh and material, so a crowd stays a few
// instanced calls. It has no mesh of its own: DrawnMesh() is nullptr and the materials of
// Renderer are not drawn. Not built from templates (the code that owns it fills it).
class PartsRenderer : public Renderer {
public:
    struct Part {
        std::shared_ptr<const Mesh> mesh;
        std::vector<MaterialRef> materials;  // by sub-mesh
        Matrix4 placement{1};                // in the object's space
        bool shown = true;
    };

    // Returns the new part's index.
    int AddPart(std::shared_ptr<const Mesh> mesh, std::vector<MaterialRef> materials = {});
    void ClearParts() { _parts.clear(); }
    Part& PartAt(int index) { return _parts[size_t(index)]; }
    const Part& PartAt(int index) const { return _parts[size_t(index)]; }
    std::span<const Part> Parts() const { return _parts; }
    int PartCount() const { return int(_parts.size()); }

    // A box in the object's space holding every part in any pose it takes.
    void SetLocalBounds(const BoundingBox& box) { _localBounds = box; }
    const BoundingBox& LocalBounds() const { return _localBounds; }

    const std::shared_ptr<const Mesh>& DrawnMesh() const override;
    const PartsRenderer* DrawnParts() const override { return this; }
    BoundingBox Bounds() const override;

private:
    std::vector<Part> _parts;
    BoundingBox _localBounds{{0, 0, 0}, {0, 0, 0}};
};
