/*
 * Loads materials by resource path and hands later callers of the same path the same object.
 */
#include "platform/render/MaterialLibrary.h"

#include "platform/render/detail/AssetFile.h"
#include "platform/render/detail/MaterialFile.h"
#include "platform/resources/Resources.h"
#include "platform/resources/detail/LoadError.h"

namespace {

constexpr std::string_view Extension = ".material";

}  // namespace

std::shared_ptr<Material> MaterialLibrary::Load(std::string_view path, std::string& error) {
    // Paths are relative to the root, so entries from another root could name different files.
    // Materials already handed out live on through their shared pointers.
    if (Resources::Root() != _root) {
        _materials.clear();
        _root = Resources::Root();
    }
    auto found = _materials.find(path);
    if (found != _materials.end()) return found->second;
    try {
        nlohmann::json json = detail::render::ReadAssetFile("material", path, Extension);
        auto material =
            detail::ParseMaterial(json, std::string(path), detail::render::AssetFileName(path, Extension));
        return _materials.emplace(std::string(path), std::move(material)).first->second;
    } catch (const std::exception& failure) {
        // Failures are not cached, so the next call reads the file again.
        error = failure.what();
        return nullptr;
    }
}
