#pragma once
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Quillon {

// One final-battle enemy. It faces the crowd leader until it is released (`start`, set by
// its group), then runs at the nearest live stickman of GameManger::list. The crowd's
// bullets wear it down unless the level is invincible; a stickman touching it dies, and
// after AttackHp touches the enemy dies too (a bomber explodes instead, leaving the
// killing to its blast). A "qiang" wall removes it at once. On death it turns grey, falls,
// leaves EnemyList and is gone 1 s later; a Type 4 enemy pays the end gold (the first of
// the level sets it from the gold level and bursts the coin pile, each later one drops a
// coin and adds 1).
//
// Type: 2 bomber (Blast shown and gone 0.1 s later, BlastEffect shown), 4 pays the end
// gold, 5 flashes "Velkarn/Material/Hit" on its first hit. The template needs a solid
// CapsuleCollider, a dynamic Rigidbody, an Animator with the integer "State" and the tag
// "Enemy".
//
//   "components": [{"type": "SetEnemyMoves", "Type": 4, "AttackHp": 3, "skin": {"ref": "",
//                   "component": "SkinnedMeshRenderer"}, "Audiodeath": [{"ref": "Death0"}]}]
class SetEnemyMoves : public Behaviour {
public:
    static constexpr float DestroyDelay = 1;
    static constexpr float BlastSeconds = 0.1f;
    static constexpr float FlashSeconds = 0.2f;
    static constexpr float CoinHeight = 2;
    static constexpr float ArriveDistance = 0.01f;

    // The enemy created last (none once it is destroyed).
    static inline Ref<SetEnemyMoves> ins;

    float Hp = 0;
    float speed = 5;
    int Type = 0;
    bool start = false;
    bool setloolak = false;
    bool IsDeath = false;
    bool hit = false;
    int enemyboss = 0;
    int AttackHp = 0;
    Ref<GameObject> Blast;
    Ref<GameObject> BlastEffect;
    std::vector<Ref<GameObject>> Audiodeath;
    Ref<SkinnedMeshRenderer> skin;
    Ref<Animator> animator;
    Ref<Rigidbody> rig;
    Ref<CapsuleCollider> box;
    std::string Path;

    // The entry of `list` nearest to `from` (the earlier one of equal distances); none when
    // the list is empty, its first entry is gone, or any entry on the way is gone.
    static GameObject* GetTarget(const std::vector<Ref<GameObject>>& list, Vector3 from);

    void OnDeath();
    void invokeEmdGold(int Type);
    void LoadMat();
    void SetmaterialsColor();
    void Setmaterials();
    void InvAudio();

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(Collision& collision) override;

private:
    void Chase();
    void OnBulletHit(Collider& bullet);
    void OnStickmanTouch(GameObject& stickman);
    void Explode();
    void Disarm();
    void PlayDeathSound();
    void SetState(int value);
    void Wear(const char* materialPath);

    bool _deathDone = false;  // OnDeath ran: contacts already queued for this step change nothing
};

}  // namespace Quillon
