/*
 * Fills a sprite field by name through the engine's library, or directly from a sprite made in
 * code, changing path and sprite together.
 */
#include "platform/ui/SpriteRef.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/SpriteLibrary.h"

SpriteRef SpriteRef::Load(std::string_view name) {
    SpriteRef ref;
    std::string error;
    if (!ref.Assign(std::string(name), error)) Log::Error(error);
    return ref;
}

bool SpriteRef::Assign(const std::string& name, std::string& error) {
    if (name.empty()) {
        _path.clear();
        _sprite.reset();
        return true;
    }
    std::shared_ptr<const Sprite> sprite = Engine::Current().GetSystem<SpriteLibrary>().Load(name, error);
    // A failed load leaves the old path and sprite in place.
    if (!sprite) return false;
    _path = name;
    _sprite = std::move(sprite);
    return true;
}

SpriteRef SpriteRef::Of(std::shared_ptr<const Sprite> sprite) {
    SpriteRef ref;
    // Read the name before the move empties sprite.
    if (sprite) ref._path = sprite->name;
    ref._sprite = std::move(sprite);
    return ref;
}
