#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"

struct Sprite;

// What the UI shows in one frame, as plain data a back end can draw without touching the
// scene: quads in screen pixels, bottom to top. Rebuilt by the canvas system in the
// render phase of every frame.

struct UiTextLine {
    std::string text;
    Vector2 position{0, 0};  // the line's top-left, in canvas units from the rect's lower-left corner
    float width = 0;         // in canvas units
};

struct UiDrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    std::string objectName;
    // Bottom-left, top-left, top-right, bottom-right, in screen pixels.
    std::array<Vector3, 4> corners{};
    // The graphic's colour times the selectable's tint, the renderer alpha and every
    // canvas group's alpha above it.
    Color color;
    int sortingOrder = 0;

    // Images
    std::shared_ptr<const Sprite> sprite;  // none: a plain rectangle
    int imageType = 0;                     // Image::Type
    bool preserveAspect = false;
    // The visible part, counter-clockwise, in the rect's 0..1 coordinates; the whole rect
    // unless the image is filled.
    std::vector<Vector2> shape;

    // Texts
    std::vector<UiTextLine> lines;
    float fontSize = 0;       // in canvas units
    float pixelsPerUnit = 1;  // the canvas scale: screen pixels per canvas unit
    int fontStyle = 0;        // Text::FontStyle
    int alignment = 0;        // Text::Anchor
};

struct UiDrawList {
    std::vector<UiDrawItem> items;
    void Clear() { items.clear(); }
};
