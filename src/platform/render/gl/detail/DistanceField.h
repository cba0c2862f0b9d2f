#pragma once
#include <cstdint>
#include <vector>

namespace detail {

// A signed distance field from an anti-aliased coverage bitmap (0 empty .. 255 covered):
// the same picture grown by `margin` pixels on every side, where 128 is the outline of
// the shape, values above it are inside and each pixel of distance moves the value by
// 128 / `spread`. Exact Euclidean distances (separable transform in linear time),
// refined below a pixel by the coverage of edge pixels.
std::vector<uint8_t> DistanceField(const uint8_t* coverage, int width, int height, int pitch, int margin,
                                   float spread);

}  // namespace detail
