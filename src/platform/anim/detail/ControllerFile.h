#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/anim/AnimatorController.h"

namespace detail {

// The controller in a .controller file's JSON; throws LoadError naming `file` and the key.
std::shared_ptr<const AnimatorController> ParseController(const nlohmann::json& json, const std::string& path,
                                                          const std::string& file);

}  // namespace detail
