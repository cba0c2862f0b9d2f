/*
 * Static access to the procedural meshes: Get goes to the current engine's MeshLibrary and so
 * needs a running engine, while Has and Names read the name list without building a mesh.
 */
#include "platform/render/Meshes.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/detail/ProceduralMeshes.h"

std::shared_ptr<const Mesh> Meshes::Get(std::string_view name) {
    return Engine::Current().GetSystem<MeshLibrary>().Get(name);
}

bool Meshes::Has(std::string_view name) {
    const auto& names = detail::ProceduralMeshNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

const std::vector<std::string>& Meshes::Names() {
    return detail::ProceduralMeshNames();
}
