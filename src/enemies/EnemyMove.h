#pragma once
#include "platform/core/Behaviour.h"

// The carrier of an enemy group (the templates "Velkarn/Enemy/EnemyMove1" to "3"): walks
// the group along its own forward axis at Spped units a second while IsMove, turns it at
// once at the markers named "Enemy左", "Enemy上", "Enemy右" and "Enemy下", and removes it
// with its enemies when it leaves a "StartTracking" area or the running phase is over
// (GameManger::IsGame false). Its trigger collider and kinematic body let it meet markers.
//
//   "components": [{"type": "EnemyMove", "Spped": 5, "IsMove": true}, {"type": "BoxCollider",
//                   "isTrigger": true, ...}, {"type": "Rigidbody", "isKinematic": true}]
class EnemyMove : public Behaviour {
public:
    int Spped = 5;
    bool IsMove = false;

    void Describe(FieldVisitor& v) override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
