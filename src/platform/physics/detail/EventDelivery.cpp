/*
 * Passes a trigger or collision event to the behaviours on both sides of a collider pair, a's side
 * first. A side is the collider's own object, then its body's object if that is another. Handlers
 * may destroy anything, so `alive` is asked again before each behaviour and each change of object
 * or side.
 */
#include "platform/physics/detail/EventDelivery.h"

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace detail {

namespace {

template <typename Call>
void TellObject(GameObject& object, const std::function<bool()>& alive, Call& call) {
    Ref<GameObject> keep(&object);
    // By index and through handles: a handler may add components or destroy anything.
    for (size_t i = 0; keep && i < object.Components().size(); ++i) {
        if (!alive()) return;
        auto* behaviour = object.Components()[i]->AsBehaviour();
        if (!behaviour || !behaviour->HasAwoken() || behaviour->IsDestroying()) continue;
        call(*behaviour);
    }
}

template <typename Call>
void TellSide(Collider& self, const std::function<bool()>& alive, Call&& call) {
    GameObject& own = self.GetGameObject();
    Rigidbody* body = self.GetAttachedRigidbody();
    // Looked up before any handler runs, since `self` may be gone afterwards. Stays null when the
    // body sits on the collider's own object, which would otherwise be told twice.
    Ref<GameObject> bodyObject(body && &body->GetGameObject() != &own ? &body->GetGameObject() : nullptr);
    TellObject(own, alive, call);
    if (bodyObject && alive()) TellObject(*bodyObject, alive, call);
}

Vector3 DynamicVelocity(Rigidbody* body) {
    return body && !body->isKinematic ? body->velocity : Vector3(0);
}

// With `sign` the normal points towards `self` on both sides: for (0, 1, 0), a gets (0, 1, 0) and
// b gets (0, -1, 0). A missing or kinematic body counts as velocity zero.
Collision SideOf(Collider& self, Collider& other, const ContactInfo& info, float sign) {
    Collision c;
    c.collider = &other;
    c.rigidbody = other.GetAttachedRigidbody();
    c.gameObject = &other.GetGameObject();
    c.transform = c.rigidbody ? &c.rigidbody->GetTransform() : &other.GetTransform();
    c.relativeVelocity = DynamicVelocity(self.GetAttachedRigidbody()) - DynamicVelocity(c.rigidbody);
    c.contact.point = info.point;
    c.contact.normal = info.normal * sign;
    c.contact.separation = info.separation;
    c.contact.thisCollider = &self;
    c.contact.otherCollider = &other;
    return c;
}

}  // namespace

void DeliverTrigger(Collider& a, Collider& b, bool enter, const std::function<bool()>& alive) {
    auto tell = [enter](Collider& other) {
        return [enter, &other](Behaviour& behaviour) {
            if (enter)
                behaviour.OnTriggerEnter(other);
            else
                behaviour.OnTriggerExit(other);
        };
    };
    TellSide(a, alive, tell(b));
    if (alive()) TellSide(b, alive, tell(a));
}

void DeliverCollision(Collider& a, Collider& b, const ContactInfo& info, const std::function<bool()>& alive) {
    Collision forA = SideOf(a, b, info, 1);
    TellSide(a, alive, [&](Behaviour& behaviour) { behaviour.OnCollisionEnter(forA); });
    if (!alive()) return;
    // Built only after a's handlers have run and both colliders are known to live, so b's side
    // sees velocities those handlers changed.
    Collision forB = SideOf(b, a, info, -1);
    TellSide(b, alive, [&](Behaviour& behaviour) { behaviour.OnCollisionEnter(forB); });
}

}  // namespace detail
