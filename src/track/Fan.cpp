/*
 * Runs two independent motions in each fixed step: the body slides towards the current waypoint
 * and the blade spins. Reaching the last waypoint clears IsMove and leaves a delayed InvokeMove to
 * set it again, so the blade keeps turning through the rest.
 */
#include "track/Fan.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(Fan);

void Fan::Describe(FieldVisitor& v) {
    v("RotateSpeed", RotateSpeed);
    v("FanBlade", FanBlade);
    v("Cylinder007", Cylinder007);
    v("MoveSpeed", MoveSpeed);
    v("MovePos", MovePos);
}

void Fan::DescribeMethods(MethodTable& table) {
    table.Add("InvokeMove", &Fan::InvokeMove);
}

void Fan::Start() {
    if (MovePos.empty())
        Log::Warning(
            Log::Str("Fan on ", Name(), ": give it at least one waypoint in MovePos; it spins in place"));
}

void Fan::FixedUpdate() {
    if (Transform* body = Cylinder007.Get(); body && IsMove) Slide(*body);
    if (Transform* blade = FanBlade.Get())
        blade->Rotate(GetTransform().Up(), RotateSpeed * Time::DeltaTime(), Space::World);
}

void Fan::Slide(Transform& body) {
    // A level without waypoints (or one that lost its current one) keeps the fan in place
    // rather than reading past the list.
    if (MoveIndex >= int(MovePos.size())) return;
    Transform* target = MovePos[size_t(MoveIndex)].Get();
    if (!target) return;
    // MoveTowards stops at the target instead of overshooting, so the arrival test below is met at
    // any speed above zero.
    body.SetPosition(Vec3::MoveTowards(body.Position(), target->Position(), MoveSpeed * Time::DeltaTime()));
    if (Vec3::Distance(body.Position(), target->Position()) >= ArriveDistance) return;
    // With three waypoints the index runs 0, 1, 2 and back to 0. A single waypoint is also the
    // last one, so each arrival there starts a rest.
    if (MoveIndex == int(MovePos.size()) - 1) {
        MoveIndex = 0;
        IsMove = false;
        Invoke("InvokeMove", RestSeconds);
    } else {
        MoveIndex += 1;
    }
}

void Fan::InvokeMove() {
    IsMove = true;
}
