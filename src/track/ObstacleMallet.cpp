/*
 * Spins the mallet's part by frame time, at 120 degrees a second 2 degrees per 1/60 s.
 */
#include "track/ObstacleMallet.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(ObstacleMallet);

void ObstacleMallet::Describe(FieldVisitor& v) {
    v("Type", Type);
    v("Speed", Speed);
    v("obj", obj);
}

void ObstacleMallet::Move(float dt) {
    Transform* part = obj.Get();
    if (!part) return;
    float step = Speed * dt;
    // The axis comes from the mallet, not the part, so the part's own tilt does not change it.
    if (Type == 1 || Type == 3)
        part->Rotate(GetTransform().Up(), step, Space::World);
    else if (Type == 2)
        part->Rotate(GetTransform().Right(), step, Space::World);
}
