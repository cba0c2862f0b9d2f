/*
 * Turns a mesh name from a template into a shared mesh and gives the name back for a mesh held.
 */
#include "platform/render/MeshRef.h"

#include "platform/render/Meshes.h"

namespace {

// Path returns a reference, so the empty case needs a string that outlives the call.
const std::string NoName;

}  // namespace

const std::string& MeshRef::Path() const {
    return _mesh ? _mesh->Name() : NoName;
}

bool MeshRef::Assign(const std::string& name, std::string& error) {
    if (name.empty()) {
        _mesh.reset();
        return true;
    }
    std::shared_ptr<const Mesh> found = Meshes::Get(name);
    if (!found) {
        // The field keeps its previous mesh on failure.
        std::string known;
        for (const std::string& n : Meshes::Names()) known += (known.empty() ? "" : ", ") + n;
        error = "no mesh \"" + name + "\" (the procedural meshes are " + known + ")";
        return false;
    }
    _mesh = std::move(found);
    return true;
}
