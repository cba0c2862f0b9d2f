#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

class Texture;

namespace detail {

// The procedural textures (Textures::Make) as GL textures, made on first use and kept;
// an unknown or empty name gives plain white, so an untextured material samples 1.
class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    unsigned Get(std::string_view name);
    // A picture made by code (a rendered one), uploaded the first time it is shown and
    // given back once nobody holds it (Collect).
    unsigned Picture(const std::shared_ptr<const Texture>& picture);
    void Collect();
    unsigned White();
    // A repeating, mipmapped RGBA texture from `picture` (rows bottom-up, as Texture keeps them).
    static unsigned Upload(const Texture& picture);

private:
    std::map<std::string, unsigned, std::less<>> _textures;
    struct Held {
        std::weak_ptr<const Texture> picture;
        unsigned id = 0;
    };
    std::map<const Texture*, Held> _pictures;
    unsigned _white = 0;
};

}  // namespace detail
