#pragma once
#include <string>

#include "platform/render/Texture.h"

namespace screentest {

// What an X display shows now, the whole screen, as a player would see it: the windows'
// pixels where the server put them, not the pictures the game thinks it drew. Row 0 of
// the texture is the screen's bottom, as with every Texture. An empty texture (0 x 0)
// with the reason in `error` when the display cannot be read.
class ScreenGrab {
public:
    static Texture Take(const std::string& display, std::string& error);
};

}  // namespace screentest
