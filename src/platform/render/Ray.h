#pragma once
#include "platform/math/Math.h"

// A half-line in world space; `direction` is unit length when made by the camera.
struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};
