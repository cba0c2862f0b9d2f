#pragma once
#include <array>
#include <memory>

class GameObject;
class Image;
class Texture;

// The skin screen's cell pictures: each skin's own model (the gun, the stickman in its
// colour wearing its piece) drawn once by a camera of its own into a picture, and kept for
// the screen's life. The models stand for the call only, far below the home scene on a
// layer nothing else draws. Headless a picture is plain (the engine draws nothing there),
// shown the same way, so what the cells do is the same in both.
class SkinPictures {
public:
    static constexpr int Size = 256;  // pixels a side
    static constexpr int Count = 8;   // skins a page

    // Nullptr for an id outside 0..Count-1 or a template that cannot be read.
    std::shared_ptr<const Texture> Weapon(int id);
    std::shared_ptr<const Texture> Character(int id);

    // Makes `image` show `picture` (in place of the flat drawing under it).
    static void Show(Image& image, std::shared_ptr<const Texture> picture);

private:
    std::array<std::shared_ptr<const Texture>, Count> _weapons;
    std::array<std::shared_ptr<const Texture>, Count> _characters;
};
