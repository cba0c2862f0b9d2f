#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/render/Material.h"

namespace detail {

// A material from its file's JSON:
//   {"shader": "standard" | "unlit" | "transparent" | "fill", "color": "#RRGGBBAA",
//    "texture": "checker", "floats": {"_Progress": 0}, "colors": {"_EmptyColor": "#333333"}}
// every key optional. Throws LoadError naming `file` and the key.
std::shared_ptr<Material> ParseMaterial(const nlohmann::json& json, const std::string& path,
                                        const std::string& file);

}  // namespace detail
