#pragma once
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MaterialRef.h"
#include "platform/render/SkinnedMeshRenderer.h"

// One enemy with hit points, standing on the track or walking in a group. The crowd's
// bullets (tag "Bullet") wear it down unless the level is in its invincible phase; a
// stickman (tag "Player") touching it dies with it, except that a bomber (Type 2)
// explodes instead and leaves the killing to its blast. On death it turns grey, lies
// down, leaves its group and EnemyList, is gone 1.5 s later and may play one of its death
// sounds (at most six start within 0.3 s, counted on the level's EnemyDeathAudio). The
// gold enemies (Type 4) pay the level's end gold: the first to die sets it from the
// stored gold level and bursts the level's coin effect, each later one drops a coin.
//
// Type: 0, 1 plain; 2 bomber (Blast activated and gone 0.1 s later, BlastEffect shown);
// 3 starts in pose 2; 4 gold enemy with 40, 80 or 100 hit points; 5 red enemy that
// flashes "Velkarn/Material/Hit" for 0.2 s on a hit.
//
// The template needs its own BoxCollider (solid, so stickmen touch it), layer 12 (the
// leader's body passes through it, LevelManger), a dynamic Rigidbody (so the touch is
// reported), an Animator with the integer "State" and the tag "Enemy"; `skin` is the body
// whose materials are swapped.
//
//   "components": [{"type": "Enemy", "Type": 4, "skin": {"ref": "", "component":
//                   "SkinnedMeshRenderer"}, "Audiodeath": [{"ref": "Death0"}]}, ...]
class Enemy : public Behaviour {
public:
    static constexpr float DestroyDelay = 1.5f;
    static constexpr float BlastSeconds = 0.1f;
    static constexpr float FlashSeconds = 0.2f;
    static constexpr float CoinHeight = 2;

    int Type = 0;
    float Hp = 0;
    Ref<GameObject> Blast;
    Ref<GameObject> BlastEffect;
    Ref<Animator> animator;
    Ref<SkinnedMeshRenderer> skin;
    std::vector<Ref<GameObject>> Audiodeath;
    Ref<Rigidbody> rig;
    Ref<BoxCollider> box;
    bool IsGroup = false;  // made by a spawner that groups its enemies
    int Wavenumber = 0;    // the wave of the spawner that made it

    // The dead look: the single material "Velkarn/Material/hui".
    void LoadMat();
    // The hit look "Velkarn/Material/Hit", turned back by Setmaterials 0.2 s later.
    void SetmaterialsColor();
    // The red enemy's own look: "Velkarn/Material/大红人".
    void Setmaterials();
    // One death sound less is playing.
    void InvAudio();

    bool IsDead() const { return IsDeath; }

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(Collision& collision) override;

private:
    void OnBulletHit(Collider& bullet);
    void Explode();
    void Die();
    void PayGold();
    void FirstGold();
    void DropCoin();
    void PlayDeathSound();
    void SetState(int value);
    void Wear(const MaterialRef& look);

    bool IsDeath = false;
    bool hit = false;
    float hitTime = FlashSeconds;
    // Loaded once: a red enemy flashes on every hit, and loading by path each time
    // would make strings mid-run.
    MaterialRef _deadLook;
    MaterialRef _hitLook;
    MaterialRef _redLook;
};
