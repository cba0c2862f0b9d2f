/*
 * Moves a character through the physics world and keeps the outcome of the last move. SimpleMove
 * turns a speed into a motion, adds gravity and goes through Move, which stores the touched sides
 * that IsGrounded reads.
 */
#include "platform/physics/CharacterController.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(CharacterController);

void CharacterController::Describe(FieldVisitor& v) {
    // The base Describe is not called, so enabled and center are listed here.
    v("enabled", enabled);
    v("center", center);
    v("radius", radius);
    v("height", height);
    v("slopeLimit", slopeLimit);
    v("stepOffset", stepOffset);
    v("skinWidth", skinWidth);
    v("minMoveDistance", minMoveDistance);
}

detail::ShapeDesc CharacterController::LocalShape() const {
    detail::ShapeDesc desc;
    desc.kind = detail::ShapeKind::Capsule;
    desc.center = center;
    desc.radius = radius;
    desc.height = height;
    desc.direction = 1;
    return desc;
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world || !TakesPart()) return CollisionNone;
    // A tiny motion keeps the old flags and velocity, so a character at rest on the ground stays
    // grounded.
    if (Vec3::Magnitude(motion) < minMoveDistance) return _flags;
    Vector3 before = GetTransform().Position();
    _flags = world->MoveCharacter(*this, motion);
    float dt = Time::DeltaTime();
    // Uses the distance really covered: 0.05 units in a 0.02 s step is 2.5, however far was asked.
    // A zero step gives zero.
    _velocity = dt > 0 ? (GetTransform().Position() - before) / dt : Vector3(0);
    return _flags;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return false;
    float dt = Time::DeltaTime();
    // Reset before gravity is added, so a grounded character is still pressed down by one step's
    // pull and can touch the ground again.
    if (IsGrounded()) _fallSpeed = 0;
    _fallSpeed += world->Gravity().y * dt;
    Move(Vector3(speed.x * dt, _fallSpeed * dt, speed.z * dt));
    if (IsGrounded()) _fallSpeed = 0;
    return IsGrounded();
}
