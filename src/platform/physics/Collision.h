#pragma once
#include "platform/math/Math.h"
#include "platform/physics/ContactPoint.h"

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What OnCollisionEnter receives: the other side of a new contact between solid
// colliders. The pointers are valid during the call only; keep a Ref<T> beyond it.
struct Collision {
    Collider* collider = nullptr;       // the other collider
    Rigidbody* rigidbody = nullptr;     // its attached body, if any
    GameObject* gameObject = nullptr;   // its object
    Transform* transform = nullptr;     // its body's transform when it has a body, else its own
    Vector3 relativeVelocity{0, 0, 0};  // this body's velocity minus the other's
    ContactPoint contact;
    int contactCount = 1;

    const ContactPoint& GetContact(int) const { return contact; }
};
