#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

class PhysicsWorld;

// How AddForce / AddTorque amounts are read: a force over this step (mass counts), an
// acceleration over this step (mass ignored), an impulse (mass counts) or a change of
// velocity (mass ignored).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Makes its object (and the colliders on it and its children) a body. A dynamic body
// (isKinematic false) is simulated: gravity, forces and contacts move it, and its
// Transform is written every step. A kinematic body moves only where game code or a
// tween puts its Transform; it counts as a body for trigger contacts. Template fields:
// `mass`, `drag`, `angularDrag`, `useGravity`, `isKinematic`, `freezeRotation`,
// `velocity`, `angularVelocity`. The fields are read every step, so setting `velocity`
// or `isKinematic` takes effect at the next step. A rigid body has no enabled switch; it
// leaves the simulation while its object is inactive.
class Rigidbody : public Component {
public:
    float mass = 1;
    float drag = 0;  // per second: each step's velocity is divided by (1 + drag * step)
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    Vector3 velocity{0, 0, 0};
    Vector3 angularVelocity{0, 0, 0};  // radians per second, world axes

    Rigidbody();
    ~Rigidbody() override;
    void Describe(FieldVisitor& v) override;

    // Taken up by the next step; ignored on kinematic bodies.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A push away from `explosionPosition` lowered by `upwardsModifier` (so bodies level
    // with it are lifted), of `explosionForce` at the centre falling off linearly to none
    // at `explosionRadius` from the body's position; a radius of 0 pushes at full force
    // at any distance.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

    // Moves the body there at the next step (kinematic bodies, or a teleport of a dynamic one).
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    Vector3 Position() const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

private:
    friend class PhysicsWorld;
    PhysicsWorld* _world = nullptr;
    uint32_t _slot = 0;
    Vector3 _force{0, 0, 0};  // over the next step
    Vector3 _impulse{0, 0, 0};
    Vector3 _torque{0, 0, 0};
    Vector3 _angularImpulse{0, 0, 0};
    bool _hasMovePosition = false;
    bool _hasMoveRotation = false;
    Vector3 _movePosition{0, 0, 0};
    Quaternion _moveRotation{1, 0, 0, 0};
    int _sleepRequest = 0;  // -1 wake, +1 sleep
};
