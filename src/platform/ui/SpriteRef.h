#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/FieldVisitor.h"
#include "platform/ui/Sprite.h"

// A sprite-valued field: `SpriteRef _OpenSprite;` described as v("_OpenSprite", _OpenSprite)
// and set in a template as "_OpenSprite": "Velkarn/UI/ChestOpen" or "rounded". Copies
// share the sprite.
class SpriteRef : public AssetSlot {
public:
    SpriteRef() = default;

    // The sprite of that name; an empty ref, with the reason logged, when there is none.
    static SpriteRef Load(std::string_view name);
    // A sprite made by code (a rendered picture), named by its own name.
    static SpriteRef Of(std::shared_ptr<const Sprite> sprite);

    const char* AssetKind() const override { return "sprite"; }
    const std::string& Path() const override { return _path; }
    // An empty name clears the field.
    bool Assign(const std::string& name, std::string& error) override;

    const Sprite* Get() const { return _sprite.get(); }
    const std::shared_ptr<const Sprite>& Shared() const { return _sprite; }
    const Sprite* operator->() const { return _sprite.get(); }
    explicit operator bool() const { return _sprite != nullptr; }
    bool operator==(const SpriteRef& other) const { return _sprite == other._sprite; }

private:
    std::string _path;
    std::shared_ptr<const Sprite> _sprite;
};
