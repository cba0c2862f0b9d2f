#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace detail::render {

// Reads <assets root>/<path><extension> as JSON. Throws LoadError with the whole line
// the log should get: a bad path, a missing file (naming where it looked), bad JSON.
// `kind` names the resource in messages ("material").
nlohmann::json ReadAssetFile(std::string_view kind, std::string_view path, std::string_view extension);

// "<root>/<path><extension>", for messages.
std::string AssetFileName(std::string_view path, std::string_view extension);

}  // namespace detail::render
