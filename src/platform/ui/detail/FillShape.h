#pragma once
#include <vector>

#include "platform/math/Math.h"

namespace detail {

enum class FillKind { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// The part of the unit square a filled image shows, counter-clockwise; empty for an amount
// of 0, the whole square for 1. Linear fills cut the square at `amount` from the origin
// side. Radial fills sweep `amount` of their angle (90, 180 or 360 degrees) around a
// pivot (the origin corner, the middle of the origin edge, or the centre), starting from
// the origin side, clockwise or not as seen on the screen.
// Origins, by kind: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial90 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
// Radial180 0 bottom, 1 left, 2 top, 3 right; Radial360 0 bottom, 1 right, 2 top, 3 left.
std::vector<Vector2> FillShape(FillKind kind, int origin, float amount, bool clockwise);
// The same into `out`, reusing its room.
void FillShape(FillKind kind, int origin, float amount, bool clockwise, std::vector<Vector2>& out);

}  // namespace detail
