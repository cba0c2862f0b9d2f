#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/EngineSystem.h"
#include "platform/ui/Sprite.h"

// The engine's sprites by name: the built-in shapes, and files <assets root>/<path>.sprite
// each read once; changing the assets root forgets the files.
class SpriteLibrary : public EngineSystem {
public:
    // The sprite, or nullptr with `error` set to the whole reason.
    std::shared_ptr<const Sprite> Load(std::string_view name, std::string& error);
    static bool IsBuiltIn(std::string_view name);

private:
    std::shared_ptr<const Sprite> ReadFile(std::string_view path, std::string& error);

    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> _sprites;
    std::string _root;
};
