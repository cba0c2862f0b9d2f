#pragma once
#include <string>
#include <string_view>

#include "platform/resources/detail/Recipe.h"

namespace detail {

// The node at a path of names below `base` ("Board/Label"; "" is `base` itself), or -1.
// With base -1 the first name is one of the recipe's roots (scene paths).
int FindPath(const Recipe& recipe, int base, std::string_view path);

// A path as messages show it: "\"Board/Label\"", or "\"\" (the root)".
std::string ShownPath(const std::string& path);

}  // namespace detail
