#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Mesh.h"

namespace detail {

// Builds the named procedural mesh; nullptr for a name it does not know.
std::shared_ptr<Mesh> BuildProceduralMesh(std::string_view name);
const std::vector<std::string>& ProceduralMeshNames();

}  // namespace detail
