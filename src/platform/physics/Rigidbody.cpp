/*
 * Collects what game code asks of a body between steps and keeps it until the world's next step.
 * Forces add up in separate accumulators, while a move or sleep request keeps just the latest
 * value. The constructor registers the body with the running world and the destructor takes it
 * out; without an engine the world pointer is null and the requests are stored but queued nowhere.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

REGISTER_COMPONENT(Rigidbody);

Rigidbody::Rigidbody() {
    _world = PhysicsWorld::Current();
    if (_world) _world->Register(*this);
}

Rigidbody::~Rigidbody() {
    if (_world) _world->Unregister(*this);
}

void Rigidbody::Describe(FieldVisitor& v) {
    v("mass", mass);
    v("drag", drag);
    v("angularDrag", angularDrag);
    v("useGravity", useGravity);
    v("isKinematic", isKinematic);
    v("freezeRotation", freezeRotation);
    v("velocity", velocity);
    v("angularVelocity", angularVelocity);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force: _force += force; break;
        // Multiplying by mass cancels the later division by it: mass 2 and acceleration 3 store a
        // force of 6. The mass at the time of this call is the one that counts.
        case ForceMode::Acceleration: _force += force * mass; break;
        case ForceMode::Impulse: _impulse += force; break;
        case ForceMode::VelocityChange: _impulse += force * mass; break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic) return;
    // The acceleration modes are taken as if the body's inertia were its mass.
    switch (mode) {
        case ForceMode::Force: _torque += torque; break;
        case ForceMode::Acceleration: _torque += torque * mass; break;
        case ForceMode::Impulse: _angularImpulse += torque; break;
        case ForceMode::VelocityChange: _angularImpulse += torque * mass; break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    Vector3 position = Position();
    float distance = Vec3::Distance(position, explosionPosition);
    if (explosionRadius > 0 && distance > explosionRadius) return;
    // Measured from the real centre, not the lowered one: radius 10 and distance 4 leave 0.6 of
    // the force.
    float falloff = explosionRadius > 0 ? 1 - distance / explosionRadius : 1;
    Vector3 from = explosionPosition - Vector3(0, upwardsModifier, 0);
    Vector3 away = position - from;
    float length = Vec3::Magnitude(away);
    // A body right on the lowered centre has no direction away from it, so it goes straight up.
    Vector3 direction = length > 1e-9f ? away / length : Vector3(0, 1, 0);
    AddForce(direction * (explosionForce * falloff), mode);
}

void Rigidbody::MovePosition(Vector3 position) {
    // Queues the slot with the first pending request only, so asking for both position and
    // rotation lists the body once.
    if (_world && !_hasMovePosition && !_hasMoveRotation) _world->QueueMove(*this);
    _movePosition = position;
    _hasMovePosition = true;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (_world && !_hasMovePosition && !_hasMoveRotation) _world->QueueMove(*this);
    _moveRotation = rotation;
    _hasMoveRotation = true;
}

Vector3 Rigidbody::Position() const {
    return Id().generation ? GetTransform().Position() : Vector3(0);
}

void Rigidbody::Sleep() {
    _sleepRequest = 1;
}

void Rigidbody::WakeUp() {
    _sleepRequest = -1;
}

bool Rigidbody::IsSleeping() const {
    return _world && _world->IsSleeping(*this);
}
