#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/EngineSystem.h"
#include "platform/render/Material.h"

// The engine's shared materials by resource path, each read once from
// <assets root>/<path>.material; changing the assets root forgets them.
class MaterialLibrary : public EngineSystem {
public:
    // The shared material, or nullptr with `error` set to the whole reason.
    std::shared_ptr<Material> Load(std::string_view path, std::string& error);
    void Clear() { _materials.clear(); }

private:
    std::map<std::string, std::shared_ptr<Material>, std::less<>> _materials;
    std::string _root;
};
