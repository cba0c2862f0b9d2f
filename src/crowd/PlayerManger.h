#pragma once
#include <vector>

#include "core/EventUtil.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tween.h"

// One stickman of the player's crowd: shows one weapon model, fires pooled bullets on its
// own randomised rhythm while shooting is on, takes the pose its weapon needs, walks to
// its end place and dies on obstacles, blasts and enemies.
//
//   if (auto* unit = stickman->GetComponent<PlayerManger>()) unit->SwitchWeaponsAni(0);
class PlayerManger : public Behaviour {
public:
    Ref<Transform> Team;    // end-of-track place; none during the run
    Ref<Transform> Follow;  // the formation slot it was given
    Ref<Animator> animator;
    int Elitelevel = 0;
    Ref<Transform> Dor;                // muzzle
    std::vector<Ref<GameObject>> Ams;  // weapon models by weapon type
    std::vector<Ref<GameObject>> EliteEquipment_two;
    std::vector<Ref<GameObject>> EliteEquipment_three;

    void UpdateMoveState();
    void UpIdleAni();
    void SwitchWeaponsAni(int type);
    void Eliteswitch(int level, bool IsAdd);
    void UpdateDeadState();

    // The "State" values of a posture for a weapon type: standing, and running/shooting.
    static int IdleState(int bulletType);
    static int MoveState(int bulletType);

    void Describe(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void UpStopAttack(EventArg arg);
    void UpAttackinterval(EventArg arg);
    void AddListeners();
    void ComputeInterval();
    void DrawLaunchTime();
    void WalkToTeam();
    void Attacklaunch();
    void Attack();
    void SwitchWeapons();
    void SetState(int value);
    GameObject* WeaponModel(int index);
    static bool Muted();

    float BirthTime = 1.0f;
    Ref<BoxCollider> box;
    bool IsDeath = false;
    Ref<GameObject> CurrentUseAms;
    bool IsSwitchWeapons = false;
    bool IsBlast = false;
    float IntervalAttack = 1.2f;
    float IntervalAttack_1 = 0.6f;
    float speedStart = 0;
    float speedEnd = 0;
    float _power = 1;  // the damage factor of the stored attack-power level (AttackPower)
    float launchAttackTime = 0;
    bool IsArrive = false;
    Tween _scaleTween;  // the weapon model's shrink or grow under way
};
