/*
 * Loads animator controllers by resource path and shares one parsed copy among callers. A cached
 * path returns at once; only a miss has its path checked, its file looked for and its JSON parsed.
 * A failure is thrown inside Load, caught there and handed back as nullptr plus a message, and
 * since it is not cached a later call tries again.
 */
#include "platform/anim/ControllerLibrary.h"

#include <filesystem>

#include "platform/anim/detail/ControllerFile.h"
#include "platform/resources/Resources.h"
#include "platform/resources/detail/JsonFile.h"
#include "platform/resources/detail/LoadError.h"
#include "platform/resources/detail/ResourcePath.h"

namespace {

constexpr std::string_view Extension = ".controller";

std::string ControllerFileName(std::string_view path) {
    std::string file = Resources::Root();
    // Roots "data" and "data/" both give "data/x.controller" for path "x".
    if (!file.empty() && file.back() != '/') file += '/';
    return file + std::string(path) + std::string(Extension);
}

}  // namespace

std::shared_ptr<const AnimatorController> ControllerLibrary::Load(std::string_view path, std::string& error) {
    if (Resources::Root() != _root) {
        _controllers.clear();
        _root = Resources::Root();
    }
    // On a hit `error` keeps whatever the caller had in it.
    if (auto found = _controllers.find(path); found != _controllers.end()) return found->second;
    try {
        if (std::string bad = detail::CheckResourcePath(path); !bad.empty())
            throw detail::LoadError("animator controller: " + bad);
        if (_root.empty())
            throw detail::LoadError("animator controller \"" + std::string(path) +
                                    "\": no assets root is set (Resources::SetRoot)");
        std::string file = ControllerFileName(path);
        // With an error code the check does not throw, so a file system failure counts as a
        // missing file.
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(file, ignored))
            throw detail::LoadError("no animator controller \"" + std::string(path) + "\" (looked for " +
                                    file + ")");
        auto controller = detail::ParseController(detail::ReadJsonFile(file), std::string(path), file);
        return _controllers.emplace(std::string(path), std::move(controller)).first->second;
    } catch (const std::exception& failure) {
        error = failure.what();
        return nullptr;
    }
}
