/*
 * Springs a one-time ambush: the first crowd collider latches Ispen, the turning parts are set to
 * face the leader at once, and a routine then wakes the enemies over time. Ispen is also a
 * described field, so level data can start a bridge already spent.
 */
#include "track/Footbridge.h"

#include "core/LevelManger.h"
#include "enemies/EnemyFootbridge.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/time/RoutineWaits.h"

REGISTER_COMPONENT(Footbridge);

void Footbridge::Describe(FieldVisitor& v) {
    v("EnemyFootbridge", EnemyFootbridge);
    v("angObj", angObj);
    v("angObj1", angObj1);
    v("Ispen", Ispen);
}

void Footbridge::OnTriggerEnter(Collider& other) {
    if (Ispen || other.GetGameObject().Layer() != CrowdLayer) return;
    Ispen = true;
    FaceLeader();
    StartRoutine(WakeEnemies());
}

void Footbridge::FaceLeader() {
    Transform* turning = angObj.Get();
    LevelManger* level = LevelManger::Instance();
    Transform* leader = level ? level->PlayerPos.Get() : nullptr;
    if (!turning || !leader) return;
    turning->LookAt(*leader);
    // LookAt may tilt the part, so only its yaw is kept. A yaw of 100 becomes 150 and one of 250
    // becomes 220.
    Vector3 facing{0, Mathf::Clamp(turning->LocalEulerAngles().y, MinYaw, MaxYaw), 0};
    turning->SetLocalEulerAngles(facing);
    if (Transform* other = angObj1.Get()) other->SetLocalEulerAngles(facing);
}

Routine Footbridge::WakeEnemies() {
    // A copy: an enemy that is gone meanwhile drops out of nothing the loop still walks.
    std::vector<Ref<GameObject>> enemies = EnemyFootbridge;
    for (const Ref<GameObject>& enemy : enemies) {
        if (GameObject* object = enemy.Get())
            if (auto* waiting = object->GetComponent<::EnemyFootbridge>()) waiting->IsAttack = true;
        // The wait follows empty entries too, so an enemy's delay depends on its place in the
        // list: the third wakes after about 0.1 s.
        co_await WaitForSeconds(WakeSeconds);
    }
}
