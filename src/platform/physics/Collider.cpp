/*
 * Ties a collider to the current physics world for its lifetime and answers questions about its
 * own shape. The constructor registers it and the destructor takes it out again, both doing
 * nothing without a world. Bounds and rays place LocalShape() by the live transform at each call,
 * so they do not depend on the world's last sync.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/RayTests.h"
#include "platform/physics/detail/WorldShape.h"

Collider::Collider() {
    _world = PhysicsWorld::Current();
    if (_world) _world->Register(*this);
}

Collider::~Collider() {
    if (_world) _world->Unregister(*this);
}

void Collider::Describe(FieldVisitor& v) {
    v("isTrigger", isTrigger);
    v("enabled", enabled);
    v("center", center);
}

Rigidbody* Collider::GetAttachedRigidbody() const {
    if (Id().generation == 0) return nullptr;
    return GetGameObject().GetComponentInParent<Rigidbody>();
}

Bounds Collider::GetBounds() const {
    if (Id().generation == 0) return {};
    const Transform& t = GetTransform();
    return detail::PlaceShape(LocalShape(), t.Position(), t.Rotation(), t.LossyScale()).GetBounds();
}

bool Collider::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance) {
    // Generation 0 means outside a scene, so no transform is read. The other test keeps near-zero
    // directions from Normalized: a squared length of 1e-12 is a length of 1e-6.
    if (Id().generation == 0 || Vec3::SqrMagnitude(direction) < 1e-12f) return false;
    Vector3 unit = Vec3::Normalized(direction);
    const Transform& t = GetTransform();
    detail::WorldShape shape = detail::PlaceShape(LocalShape(), t.Position(), t.Rotation(), t.LossyScale());
    detail::RayResult result;
    if (!detail::RayShape(origin, unit, maxDistance, shape, result)) return false;
    hit.distance = result.distance;
    hit.point = origin + unit * result.distance;
    hit.normal = result.normal;
    hit.collider = this;
    hit.rigidbody = GetAttachedRigidbody();
    hit.transform = hit.rigidbody ? &hit.rigidbody->GetTransform() : &GetTransform();
    return true;
}
