#pragma once
#include <optional>
#include <string>

#include "platform/resources/detail/Recipe.h"

class GameObject;

namespace detail {

// The recipe of a live tree, so a clone is built exactly like a template: references
// to objects inside the tree point at the copy, references outside stay as they are.
// Nothing (and `error` says why) when a component's class is not registered.
std::optional<Recipe> CaptureTree(const GameObject& root, std::string& error);

}  // namespace detail
