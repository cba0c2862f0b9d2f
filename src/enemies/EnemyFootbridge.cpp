/*
 * Drives a waiting enemy through three flags: IsAttack starts the jump, IsTiao counts it down and
 * IsMove runs. Update passes control from one to the next, and Stop clears all three. Afterwards
 * only a new IsAttack from outside can start it again.
 */
#include "enemies/EnemyFootbridge.h"

#include "crowd/PlayerManger.h"
#include "enemies/Enemy.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Collision.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(EnemyFootbridge);

void EnemyFootbridge::Describe(FieldVisitor& v) {
    v("animator", animator);
    v("IsAttack", IsAttack);
    v("TimeTiao", TimeTiao);
    v("IsTiao", IsTiao);
    v("IsMove", IsMove);
}

void EnemyFootbridge::Update() {
    // Shot down (its Enemy died): it lies where it fell instead of running on.
    if (const Enemy* unit = GetComponent<Enemy>(); unit && unit->IsDead()) {
        // Runs on every frame after death, so an IsAttack raised late is cleared before it can
        // start a jump.
        Stop();
        return;
    }
    Transform& self = GetTransform();
    if (IsAttack) {
        IsTiao = true;
        if (Animator* anim = animator.Get()) anim->SetBool("tiao", true);
        // Cleared at once so that one request gives one jump and one tween.
        IsAttack = false;
        Tween::LocalMoveY(self, self.LocalPosition().y + JumpHeight, JumpSeconds);
    }
    if (IsTiao) {
        // Counting starts in the jump's own frame. From 0.3 with frames of 0.2 s it goes to 0.1,
        // then -0.1, and the run begins in that second frame.
        TimeTiao -= Time::DeltaTime();
        if (TimeTiao <= 0) {
            IsTiao = false;
            IsMove = true;
        }
    }
    if (IsMove) self.SetPosition(self.Position() + self.Forward() * (RunSpeed * Time::DeltaTime()));
}

void EnemyFootbridge::OnCollisionEnter(Collision& collision) {
    GameObject* other = collision.gameObject;
    if (!other) return;
    if (other->CompareTag("Player")) {
        Stop();
        Log::Debug("死亡");
        if (auto* stickman = other->GetComponentInParent<PlayerManger>()) stickman->UpdateDeadState();
        Destroy(GetGameObject(), DestroyDelay);
    } else if (other->Layer() == StopLayer) {
        Stop();
        Destroy(GetGameObject(), DestroyDelay);
    }
}

void EnemyFootbridge::Stop() {
    IsTiao = false;
    IsMove = false;
    IsAttack = false;
}
