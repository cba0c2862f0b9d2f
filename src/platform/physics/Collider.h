#pragma once
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/detail/ShapeDesc.h"

class PhysicsWorld;
class Rigidbody;

// The base of every collider. Template fields: `isTrigger`, `enabled`, `center` (in the
// object's space, scaled with it). A collider takes part in physics while it is enabled
// and its object is active; the physics step reads its fields and its transform every
// step, so changing either (from code or a tween) needs no call.
//
// A trigger reports OnTriggerEnter / OnTriggerExit to both objects when it starts or
// stops overlapping another collider and one of the two moves with a body (a Rigidbody
// on the object or a parent, or a CharacterController). Two solid colliders report
// OnCollisionEnter to both objects when they start touching and one of them moves with a
// dynamic (non-kinematic) Rigidbody.
class Collider : public Component {
public:
    bool isTrigger = false;
    bool enabled = true;
    Vector3 center{0, 0, 0};

    ~Collider() override;
    void Describe(FieldVisitor& v) override;

    // The rigid body it moves with: on its own object or the nearest parent; none otherwise.
    Rigidbody* GetAttachedRigidbody() const;
    // The world box around the shape, from the transform as it is now.
    Bounds GetBounds() const;
    // A ray against this collider alone, as it is now (enabled or not).
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity);
    // Enabled, and on an active object of a scene. (A component gets its id when it joins
    // a scene and loses it on its way out.)
    bool TakesPart() const {
        return Id().generation != 0 && enabled && GetGameObject().ActiveInHierarchy() &&
               !GetGameObject().IsDestroying();
    }

    // The shape in its object's space.
    virtual detail::ShapeDesc LocalShape() const = 0;

protected:
    Collider();

private:
    friend class PhysicsWorld;
    PhysicsWorld* _world = nullptr;
    uint32_t _slot = 0;
};
