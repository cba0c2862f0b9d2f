/*
 * Adds velocity times the frame's scaled or real time to the local position, then steps it back by
 * whole wrap lengths if it has passed the end.
 */
#include "platform/anim/Mover.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(Mover);

void Mover::Describe(FieldVisitor& v) {
    v("velocity", velocity);
    v("wrapLength", wrapLength);
    v("wrapEnd", wrapEnd);
    v("unscaledTime", unscaledTime);
}

void Mover::Update() {
    Move(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Mover::Move(float seconds) {
    Transform& transform = GetTransform();
    Vector3 position = transform.LocalPosition() + velocity * seconds;
    Vector3 direction = Vec3::Normalized(velocity);
    // A zero direction gives no line to measure along, so wrapping is skipped.
    if (wrapLength > 0 && direction != Vector3{0, 0, 0}) {
        // With wrapEnd 10, wrapLength 4 and along 19, ceil(9 / 4) = 3 lengths take it back to 7.
        float along = Vec3::Dot(position, direction);
        // Whole lengths at once: a long frame (or a short loop) never leaves it beyond the end.
        if (along > wrapEnd) position -= direction * (wrapLength * std::ceil((along - wrapEnd) / wrapLength));
    }
    transform.SetLocalPosition(position);
}
