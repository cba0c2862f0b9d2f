/*
 * Builds a procedural mesh the first time its name is asked for and returns that same shared mesh
 * afterwards.
 */
#include "platform/render/MeshLibrary.h"

#include "platform/render/detail/ProceduralMeshes.h"

std::shared_ptr<const Mesh> MeshLibrary::Get(std::string_view name) {
    auto found = _meshes.find(name);
    if (found != _meshes.end()) return found->second;
    std::shared_ptr<const Mesh> built = detail::BuildProceduralMesh(name);
    // An unknown name is not stored, so asking again tries to build it again.
    if (!built) return nullptr;
    return _meshes.emplace(std::string(name), std::move(built)).first->second;
}
