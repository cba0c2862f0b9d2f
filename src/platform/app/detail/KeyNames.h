#pragma once
#include <string>
#include <string_view>

namespace detail {

// The keys a script may press: names the window's key events carry (SDL's names) and the
// game's input reads alike, in any case ("space", "Space"). A name outside the list
// would pass headless and fail only in a window, so the script check refuses it.
bool IsKeyName(std::string_view name);
// The list as a message shows it: "A to Z, 0 to 9, F1 to F12, Space, ...".
std::string KeyNameList();

}  // namespace detail
