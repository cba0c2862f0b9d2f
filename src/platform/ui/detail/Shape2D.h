#pragma once
#include <array>

#include "platform/math/Math.h"

namespace detail {

// A 2D collider in screen pixels: a convex quad (a box, turned and scaled as its object
// is) or a circle.
struct Shape2D {
    enum class Kind { Quad, Circle };
    Kind kind = Kind::Quad;
    std::array<Vector2, 4> corners{};  // quads, in order around the box
    Vector2 center{0, 0};              // circles
    float radius = 0;
};

// True when the two share a point; touching counts.
bool Overlaps(const Shape2D& a, const Shape2D& b);

}  // namespace detail
