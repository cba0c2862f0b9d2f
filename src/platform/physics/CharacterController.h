#pragma once
#include "platform/physics/Collider.h"

// Which sides of the character touched something during the last Move.
enum CollisionFlags : int { CollisionNone = 0, CollisionSides = 1, CollisionAbove = 2, CollisionBelow = 4 };

// A character mover: an upright capsule (`radius`, `height` end to end, `center`) that
// moves only when told, sliding along solid colliders instead of passing through them.
// Template fields: `radius`, `height`, `center`, `slopeLimit` (degrees: steeper ground is
// a wall), `stepOffset` (ledges up to this high are climbed), `skinWidth`,
// `minMoveDistance`, `enabled`. It is a collider of its own (solid, a body for trigger
// contacts); other colliders on its object move with it.
class CharacterController : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    float slopeLimit = 45;
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;

    void Describe(FieldVisitor& v) override;
    detail::ShapeDesc LocalShape() const override;

    // Moves by `motion` (world units), stopping at and sliding along what is in the way;
    // returns which sides touched something.
    CollisionFlags Move(Vector3 motion);
    // Moves at `speed` (units per second; y is ignored) for the current step time, with
    // gravity pulling it down while it has no ground; returns whether it is on the ground.
    bool SimpleMove(Vector3 speed);

    bool IsGrounded() const { return _flags & CollisionBelow; }
    CollisionFlags Flags() const { return _flags; }
    // The distance of the last move over its step time.
    Vector3 Velocity() const { return _velocity; }

private:
    CollisionFlags _flags = CollisionNone;
    Vector3 _velocity{0, 0, 0};
    float _fallSpeed = 0;  // SimpleMove's vertical speed, built up by gravity while airborne
};
