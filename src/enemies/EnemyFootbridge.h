#pragma once
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// An enemy waiting on a footbridge. When the footbridge obstacle sets IsAttack it jumps
// (bool "tiao", 0.5 up over 0.3 s) and after TimeTiao seconds runs forward at 2.5 units a
// second until it touches a stickman, which dies, or an object on layer 11; either way it
// stops and is gone 1 s later. Its template needs a solid collider and a dynamic body so
// the touch is reported. The templates also give it an Enemy (tag "Enemy", hit points):
// the crowd shoots it down like any enemy, and the Enemy's death at its first stickman
// takes its collider, so it kills one stickman, not every one that walks into it after.
// Once that Enemy is dead it runs no more.
//
//   if (auto* waiting = enemy->GetComponent<EnemyFootbridge>()) waiting->IsAttack = true;
class EnemyFootbridge : public Behaviour {
public:
    static constexpr float RunSpeed = 2.5f;
    static constexpr float JumpHeight = 0.5f;
    static constexpr float JumpSeconds = 0.3f;
    static constexpr float DestroyDelay = 1;
    static constexpr int StopLayer = 11;

    Ref<Animator> animator;
    bool IsAttack = false;
    float TimeTiao = 0.3f;
    bool IsTiao = false;
    bool IsMove = false;

    void Describe(FieldVisitor& v) override;
    void Update() override;
    void OnCollisionEnter(Collision& collision) override;

private:
    void Stop();
};
