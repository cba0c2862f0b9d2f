#pragma once
#include <string>
#include <string_view>

namespace detail {

// The desktop's key name (SDL's, what scripts and the game read: "A", "Space", "Left",
// "Return", "F3") for a browser's KeyboardEvent.key value; empty for a key the game has
// no name for (shifted symbols, modifiers, dead keys).
std::string WebKeyName(std::string_view domKey);

}  // namespace detail
