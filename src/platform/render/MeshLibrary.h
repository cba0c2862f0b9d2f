#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/EngineSystem.h"
#include "platform/render/Mesh.h"

// The engine's procedural meshes (Meshes is its static face), made on first use.
class MeshLibrary : public EngineSystem {
public:
    std::shared_ptr<const Mesh> Get(std::string_view name);

private:
    std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> _meshes;
};
