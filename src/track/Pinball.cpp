/*
 * Bounces by changing one signed speed: a launch at the bottom, braking near the top, and constant
 * speed between.
 */
#include "track/Pinball.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(Pinball);

void Pinball::Describe(FieldVisitor& v) {
    v("MoveSpeed", MoveSpeed);
    v("MovePos", MovePos);
}

Transform* Pinball::Top() const {
    return MovePos.size() > 1 ? MovePos[1].Get() : nullptr;
}

void Pinball::Start() {
    if (Transform* top = Top())
        Log::Debug(Log::Str(Vec3::Distance(GetTransform().Position(), top->Position())));
    else
        Log::Warning(
            Log::Str("Pinball on ", Name(), ": MovePos needs its top point as entry 1; it stays put"));
}

void Pinball::FixedUpdate() {
    Transform* top = Top();
    if (!top) return;
    Transform& self = GetTransform();
    float step = Time::DeltaTime();
    // Tested before braking, so a fall always ends in a launch. Entering the braking zone at 5 on
    // a path through the top point, it stops about 1 s and 2.5 units later, 0.5 past that point,
    // then falls back with growing speed.
    if (self.LocalPosition().y <= 0)
        MoveSpeed = LaunchSpeed;
    else if (Vec3::Distance(self.Position(), top->Position()) < BrakingDistance)
        MoveSpeed -= Braking * step;
    self.SetPosition(self.Position() + self.Up() * (MoveSpeed * step));
}
