#pragma once
#include <memory>
#include <string>

#include "platform/math/Math.h"
#include "platform/render/Texture.h"

// A picture an Image shows. Our art is flat shapes, drawn by the back end at any size:
// a plain rectangle, a rounded rectangle, a circle, or a right-pointing triangle (the
// play icon). Built in by name: "white" (rectangle), "rounded", "circle", "triangle".
// A named sprite is a file <assets root>/<path>.sprite giving the shape and its look:
//   {"shape": "rounded", "size": [360, 140], "radius": 40, "border": [40, 40, 40, 40],
//    "color": "#FFC83DFF"}
// Every key is optional (shape "rectangle", size 100 x 100, radius 0, border 0, white).
// A sprite made by code may instead carry a picture (one rendered offscreen from a model,
// RenderSystem::RenderPicture): the image shows it over its rect, tinted by its colour.
struct Sprite {
    enum class Shape : int { Rectangle, Rounded, Circle, Triangle };

    std::string name;
    Shape shape = Shape::Rectangle;
    Vector2 size{100, 100};                  // native size in pixels: what SetNativeSize gives
    float cornerRadius = 0;                  // rounded shapes, in pixels
    Vector4 border{0, 0, 0, 0};              // left, bottom, right, top: kept unstretched when sliced
    Color color = Color::White;              // multiplied with the image's colour
    std::shared_ptr<const Texture> picture;  // none: the shape

    // A sprite showing `picture`, its size the picture's.
    static std::shared_ptr<const Sprite> Of(std::string name, std::shared_ptr<const Texture> picture);
};
