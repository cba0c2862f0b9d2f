#pragma once
#include "platform/math/Math.h"

// An axis-aligned rectangle: (x, y) is its lower-left corner. A RectTransform's rect is
// in its own local space, so x and y are minus the pivot's share of the size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so a point on the border of a zero-size rect is in it.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }

    friend bool operator==(const Rect&, const Rect&) = default;
};
