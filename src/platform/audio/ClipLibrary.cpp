/*
 * Loads clips by resource path and keeps them, so later requests share one AudioClip. On a miss,
 * Load checks the path, reads the JSON recipe under the assets root and synthesises the samples.
 * Failures are thrown and turned into error text in one place; they are not remembered, so the
 * next request looks again.
 */
#include "platform/audio/ClipLibrary.h"

#include <filesystem>

#include "platform/audio/detail/ClipRecipe.h"
#include "platform/resources/Resources.h"
#include "platform/resources/detail/JsonFile.h"
#include "platform/resources/detail/LoadError.h"
#include "platform/resources/detail/ResourcePath.h"

namespace {

constexpr std::string_view Extension = ".clip";

std::string ClipFileName(std::string_view path) {
    std::string file = Resources::Root();
    // Roots "assets" and "assets/" give the same file name.
    if (!file.empty() && file.back() != '/') file += '/';
    return file + std::string(path) + std::string(Extension);
}

}  // namespace

std::shared_ptr<const AudioClip> ClipLibrary::Load(std::string_view path, std::string& error) {
    // The keys do not contain the root, so clips of the old root would otherwise answer for the
    // new one. Clips still held elsewhere live on through their shared_ptr.
    if (Resources::Root() != _root) {
        _clips.clear();
        _root = Resources::Root();
    }
    if (auto found = _clips.find(path); found != _clips.end()) return found->second;
    try {
        if (std::string bad = detail::CheckResourcePath(path); !bad.empty())
            throw detail::LoadError("audio clip: " + bad);
        if (_root.empty())
            throw detail::LoadError("audio clip \"" + std::string(path) +
                                    "\": no assets root is set (Resources::SetRoot)");
        std::string file = ClipFileName(path);
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(file, ignored))
            throw detail::LoadError("no audio clip \"" + std::string(path) + "\" (looked for " + file + ")");
        auto clip = detail::SynthesiseClip(detail::ReadJsonFile(file), std::string(path), file);
        return _clips.emplace(std::string(path), std::move(clip)).first->second;
    } catch (const std::exception& failure) {
        error = failure.what();
        return nullptr;
    }
}
