/*
 * Each enabling pushes the body from this object's position; with no body set in `rb`, nothing
 * happens.
 */
#include "enemies/GoldBlast.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

REGISTER_COMPONENT(GoldBlast);

void GoldBlast::Describe(FieldVisitor& v) {
    v("radius", radius);
    v("power", power);
    v("rb", rb);
}

void GoldBlast::OnEnable() {
    if (Rigidbody* body = rb.Get())
        body->AddExplosionForce(power, GetTransform().Position(), radius, UpwardsModifier);
}
