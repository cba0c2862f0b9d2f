#pragma once
#include <cmath>

#include "platform/math/MathTypes.h"

namespace detail {

// Some unit vector at right angles to the unit vector `v`: the turn axis to use when two
// directions are exactly opposite and every plane through both is as good as another.
inline Vector3 AnyPerpendicular(Vector3 v) {
    Vector3 helper = std::abs(v.x) < 0.9f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    return glm::normalize(glm::cross(v, helper));
}

}  // namespace detail
