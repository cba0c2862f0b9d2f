#pragma once
#include "platform/math/Math.h"

class Collider;

// Where two solid colliders touch, as seen from one of them.
struct ContactPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // from the other collider towards this one
    float separation = 0;     // negative while they interpenetrate
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};
