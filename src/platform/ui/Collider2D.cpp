/*
 * Registers the collider with the 2D physics system while it is enabled, and finds the body it
 * moves with.
 */
#include "platform/ui/Collider2D.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Physics2DSystem.h"
#include "platform/ui/Rigidbody2D.h"

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // The nearest Rigidbody2D decides alone: if it is disabled or not simulated the answer is
    // null, even with a usable body further up.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (Rigidbody2D* body = t->GetGameObject().GetComponent<Rigidbody2D>())
            return body->IsActiveAndEnabled() && body->simulated ? body : nullptr;
    return nullptr;
}

void Collider2D::OnEnable() {
    Engine::Current().GetSystem<Physics2DSystem>().Add(*this);
}

void Collider2D::OnDisable() {
    if (Physics2DSystem* system = Engine::Current().FindSystem<Physics2DSystem>()) system->Remove(*this);
}

void Collider2D::Describe(FieldVisitor& v) {
    v("isTrigger", isTrigger);
    v("offset", offset);
}
