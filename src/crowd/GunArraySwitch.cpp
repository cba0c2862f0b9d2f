/*
 * Fires timed volleys of pooled bullets from a set of launch points once a collider on
 * TriggerLayer steps in. IsOpen is never cleared here, so later contacts do nothing, while End
 * keeps the volley routine running until the delayed CloseTrap clears it.
 */
#include "crowd/GunArraySwitch.h"

#include "core/PoolControl.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(GunArraySwitch);

void GunArraySwitch::Describe(FieldVisitor& v) {
    v("SwitchBut", SwitchBut);
    v("OnEndTime", OnEndTime);
    v("LaunchPoint", LaunchPoint);
    v("Type", Type);
}

void GunArraySwitch::DescribeMethods(MethodTable& table) {
    table.Add("CloseTrap", &GunArraySwitch::CloseTrap);
}

void GunArraySwitch::OnTriggerEnter(Collider& other) {
    if (IsOpen || other.GetGameObject().Layer() != TriggerLayer) return;
    if (Transform* button = SwitchBut.Get()) Tween::LocalMoveY(*button, Type == 1 ? -0.08f : -0.215f, 2);
    IsOpen = true;
    End = true;
    Invoke("CloseTrap", OnEndTime);
    StartRoutine(Volleys());
}

void GunArraySwitch::CloseTrap() {
    End = false;
}

// End is tested only after a volley, so with OnEndTime at 0.5 the volleys come at about 0, 0.2,
// 0.4 and 0.6 s.
Routine GunArraySwitch::Volleys() {
    Volley();
    while (End) {
        co_await WaitForSeconds(VolleySeconds);
        Volley();
    }
}

void GunArraySwitch::Volley() {
    PoolControl* pool = PoolControl::Instance();
    if (!pool) return;
    for (const Ref<Transform>& point : LaunchPoint)
        if (Transform* at = point.Get()) pool->Spawn(BulletPath, *at, 5);
}
