/*
 * Resolves a material path to the shared material through the current engine's MaterialLibrary,
 * with Load logging a failure and Assign handing the reason back to its caller.
 */
#include "platform/render/MaterialRef.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/MaterialLibrary.h"

namespace {

// Path returns a reference, so an empty ref needs a string that outlives the call.
const std::string NoPath;

}  // namespace

MaterialRef MaterialRef::Load(std::string_view path) {
    MaterialRef loaded;
    std::string error;
    if (!loaded.AssignView(path, error)) Log::Error(error);
    return loaded;
}

const std::string& MaterialRef::Path() const {
    return _material ? _material->Path() : NoPath;
}

bool MaterialRef::Assign(const std::string& path, std::string& error) {
    return AssignView(path, error);
}

bool MaterialRef::AssignView(std::string_view path, std::string& error) {
    if (path.empty()) {
        _material.reset();
        return true;
    }
    // Loaded into a local first, so a failed load leaves the field's earlier material in place.
    std::shared_ptr<Material> loaded = Engine::Current().GetSystem<MaterialLibrary>().Load(path, error);
    if (!loaded) return false;
    _material = std::move(loaded);
    return true;
}
