/*
 * Builds an asset's file name from the resources root and reads it as JSON. ReadAssetFile checks
 * the path, the root and the file in that order, so each failure throws a LoadError with its own
 * message.
 */
#include "platform/render/detail/AssetFile.h"

#include <filesystem>

#include "platform/resources/Resources.h"
#include "platform/resources/detail/JsonFile.h"
#include "platform/resources/detail/LoadError.h"
#include "platform/resources/detail/ResourcePath.h"

namespace detail::render {

std::string AssetFileName(std::string_view path, std::string_view extension) {
    std::string file = Resources::Root();
    // Adds a slash only where needed: "assets" and "assets/" both give "assets/rig/torso" for
    // "rig/torso", before the extension.
    if (!file.empty() && file.back() != '/') file += '/';
    return file + std::string(path) + std::string(extension);
}

nlohmann::json ReadAssetFile(std::string_view kind, std::string_view path, std::string_view extension) {
    // An empty string from the check means the path is accepted.
    if (std::string bad = CheckResourcePath(path); !bad.empty())
        throw LoadError(std::string(kind) + ": " + bad);
    if (Resources::Root().empty())
        throw LoadError(std::string(kind) + " \"" + std::string(path) +
                        "\": no assets root is set (Resources::SetRoot)");
    std::string file = AssetFileName(path, extension);
    // With an error code the file test does not throw, so a failed lookup is also reported as a
    // missing asset.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored))
        throw LoadError("no " + std::string(kind) + " \"" + std::string(path) + "\" (looked for " + file +
                        ")");
    return ReadJsonFile(file);
}

}  // namespace detail::render
