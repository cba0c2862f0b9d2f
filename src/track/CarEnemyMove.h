#pragma once
#include "platform/core/Behaviour.h"

// The carrier of a group a car brings (the car's EnemyObj): still while it rides, it walks
// along its own forward axis at Spped units a second once the car has unloaded it
// (IsMove), faces a world heading at once at the markers "CarEnemy左" (-90), "CarEnemy上"
// (0), "CarEnemy右" (90) and "CarEnemy下" (180), and goes with its enemies when it leaves
// a "StartTracking" area. Its trigger collider and kinematic body let it meet markers.
// Unlike the wave groups' EnemyMove it turns to world headings, since it rides a car that
// may come from any side.
//
//   "components": [{"type": "CarEnemyMove", "Spped": 3}, {"type": "BoxCollider",
//                   "isTrigger": true, ...}, {"type": "Rigidbody", "isKinematic": true}]
class CarEnemyMove : public Behaviour {
public:
    int Spped = 5;
    bool IsMove = false;

    void Describe(FieldVisitor& v) override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
