#pragma once
#include <cstdint>

#include "platform/math/Math.h"

namespace detail {

class MeshData;

enum class ShapeKind : uint8_t { Box, Sphere, Capsule, Mesh };

// A collider's shape in its own object's space, before the transform applies. Two
// equal descriptions give the same shape, so a changed field is a changed value here.
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    int direction = 1;  // capsule axis: 0 X, 1 Y, 2 Z
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};  // box: full size
    float radius = 0.5f;    // sphere, capsule
    float height = 2;       // capsule: end to end, caps included
    const MeshData* mesh = nullptr;
    uint32_t meshVersion = 0;

    bool operator==(const ShapeDesc&) const = default;
};

}  // namespace detail
