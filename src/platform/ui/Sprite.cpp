/*
 * Wraps a picture as a shared, read-only sprite.
 */
#include "platform/ui/Sprite.h"

std::shared_ptr<const Sprite> Sprite::Of(std::string name, std::shared_ptr<const Texture> picture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    // Must precede the move, which empties picture; null keeps 100 x 100.
    if (picture) sprite->size = {float(picture->Width()), float(picture->Height())};
    sprite->picture = std::move(picture);
    return sprite;
}
