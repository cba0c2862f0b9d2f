/*
 * Each frame multiplies a small turn onto the object's local rotation, sized by the scaled or
 * unscaled frame time that Update picks.
 */
#include "platform/anim/Spinner.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(Spinner);

void Spinner::Describe(FieldVisitor& v) {
    v("degreesPerSecond", degreesPerSecond);
    v("unscaledTime", unscaledTime);
}

void Spinner::Update() {
    Spin(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Spinner::Spin(float seconds) {
    Transform& transform = GetTransform();
    // The step is multiplied on the right, so it turns about the object's own axes; 90 degrees per
    // second over 0.5 seconds adds 45 degrees.
    transform.SetLocalRotation(transform.LocalRotation() * Quat::Euler(degreesPerSecond * seconds));
}
