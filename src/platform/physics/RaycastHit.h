#pragma once
#include "platform/math/Math.h"

class Collider;
class Rigidbody;
class Transform;

// Whether a query sees trigger colliders: as Physics::QueriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// What a ray met. The pointers are valid for the call that returned the hit only.
struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // of the surface at `point`, facing the ray's origin
    float distance = 0;       // from the ray's origin to `point`
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's attached body, if it has one
    Transform* transform = nullptr;  // the body's transform when there is one, else the collider's
};
