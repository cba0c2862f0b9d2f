/*
 * Turns CPU pictures into GL textures and hands out their ids from two maps, one keyed by name and
 * one by picture address. Named textures and the white one last until the destructor, while
 * pictures are held weakly and dropped by Collect. A miss leaves the new texture bound and a hit
 * binds nothing, so callers must bind the returned id themselves.
 */
#include "platform/render/gl/detail/GlTextureCache.h"

#include "platform/render/gl/detail/GlApi.h"

#include "platform/render/Texture.h"
#include "platform/render/Textures.h"

namespace detail {

GlTextureCache::~GlTextureCache() {
    for (auto& [name, id] : _textures) glDeleteTextures(1, &id);
    for (auto& [address, held] : _pictures) glDeleteTextures(1, &held.id);
    if (_white) glDeleteTextures(1, &_white);
}

unsigned GlTextureCache::Upload(const Texture& picture) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Pixels().data());
    // The minifying filter below reads mipmaps; without the full chain the texture would be
    // incomplete and could not be sampled properly.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return id;
}

unsigned GlTextureCache::White() {
    if (!_white) _white = Upload(Texture(1, 1, Color::White));
    return _white;
}

unsigned GlTextureCache::Get(std::string_view name) {
    // Unknown names share the white texture and are not stored, so a name that becomes known later
    // still gets its own.
    if (name.empty() || !Textures::Has(name)) return White();
    auto found = _textures.find(name);
    if (found != _textures.end()) return found->second;
    unsigned id = Upload(Textures::Make(name));
    _textures.emplace(std::string(name), id);
    return id;
}

unsigned GlTextureCache::Picture(const std::shared_ptr<const Texture>& picture) {
    if (!picture || picture->Width() == 0 || picture->Height() == 0) return White();
    auto found = _pictures.find(picture.get());
    // A new picture at the address of one gone is not the old one.
    if (found != _pictures.end() && found->second.picture.lock() == picture) return found->second.id;
    if (found != _pictures.end()) {
        glDeleteTextures(1, &found->second.id);
        _pictures.erase(found);
    }
    unsigned id = Upload(*picture);
    glBindTexture(GL_TEXTURE_2D, id);
    // Replaces the repeat mode set by Upload, so that linear filtering at one edge does not blend
    // in texels from the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Held keeps only a weak pointer, so the cache never prolongs a picture's life.
    _pictures.emplace(picture.get(), Held{picture, id});
    return id;
}

void GlTextureCache::Collect() {
    for (auto it = _pictures.begin(); it != _pictures.end();) {
        if (it->second.picture.expired()) {
            glDeleteTextures(1, &it->second.id);
            // Erasing invalidates this iterator, so the loop goes on from the one erase returns.
            it = _pictures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace detail
