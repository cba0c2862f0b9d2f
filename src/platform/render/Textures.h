#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

// Procedural textures by name, so no image files are needed: "white", "black",
// "checker" (8 x 8 squares), "stripes" (8 vertical bands), "gradient" (black at the
// bottom to white at the top), "grid" (white lines on clear). 64 x 64 pixels.
class Textures {
public:
    static bool Has(std::string_view name);
    // A fresh texture; an empty one (0 x 0) for an unknown name.
    static Texture Make(std::string_view name);
    static const std::vector<std::string>& Names();
};
