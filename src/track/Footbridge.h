#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/time/Routine.h"

// A footbridge with enemies waiting on it. The first time the crowd (layer 19) enters its
// trigger, its turning parts swing round to face the crowd's leader, as far as 150 to 220
// degrees of local yaw allows, and its enemies are woken one after another, 0.05 s apart;
// each jumps and runs at the crowd until it hits a stickman or a layer-11 stop.
//
//   "components": [{"type": "Footbridge", "angObj": {"ref": "Enemies"}, "angObj1": {"ref": "Bridge"},
//                   "EnemyFootbridge": [{"ref": "Enemies/0"}, {"ref": "Enemies/1"}]},
//                  {"type": "BoxCollider", "isTrigger": true, "size": [8, 3, 4], "center": [0, 1.5, -10]}]
class Footbridge : public Behaviour {
public:
    static constexpr int CrowdLayer = 19;
    static constexpr float MinYaw = 150;
    static constexpr float MaxYaw = 220;
    static constexpr float WakeSeconds = 0.05f;

    std::vector<Ref<GameObject>> EnemyFootbridge;
    Ref<Transform> angObj;
    Ref<Transform> angObj1;
    bool Ispen = false;

    void Describe(FieldVisitor& v) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void FaceLeader();
    Routine WakeEnemies();
};
