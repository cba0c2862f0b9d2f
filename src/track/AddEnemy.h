#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldText.h"
#include "platform/time/Routine.h"

// The shootable barrier in front of a group of enemies. Every bullet takes its Power in hit
// points (one at the first attack-power level, AttackPower);
// its four board pieces shrink away at 75, 50, 25 and 0 % of the starting points, and the
// last one breaks it ("粉碎", "SMASHED" in English) and arms its mechanism. The crowd (layer 19 or 8)
// reaching a broken barrier sets the mechanism off once: Type 0 lifts the iron ball and hides the enemies
// under it (EnemyObj); any other Type pulses the vacuum parts and sucks the enemies (Enemy) one by one into
// MovPos, hiding them halfway through the second pulse. Every crowd contact plays the "increase" sound. It
// needs its own BoxCollider.
class AddEnemy : public Behaviour {
public:
    static constexpr int PieceCount = 4;
    static constexpr float BallHeight = 3;
    static constexpr float BallRiseSeconds = 0.5f;
    static constexpr float BallShrinkDelay = 0.3f;
    static constexpr float BallShrinkSeconds = 0.3f;
    static constexpr float SuctionInterval = 0.06f;
    static constexpr float SuctionSeconds = 0.3f;
    static constexpr float PulseInterval = 0.05f;
    static constexpr float PulseSeconds = 0.3f;
    static constexpr int HideAtPart = 5;  // in the second pulse pass

    int Type = 0;
    Ref<WorldText> textnum;
    std::vector<Ref<Transform>> board;
    float Hp = 40;
    Ref<Transform> IronBall;
    Ref<GameObject> EnemyObj;
    std::vector<Ref<Transform>> Enemy;
    std::vector<Ref<Transform>> VacuumCleaner;
    Ref<Transform> MovPos;

    bool IsBroken() const { return IsMechanism; }

    void InvokeBall();
    Routine Suction();
    Routine Pulse();

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnBulletHit(float power);
    void Shrink(int piece);
    void RunMechanism();
    void IronBallStyle();

    float num = 0;
    float disappearTime = 0.1f;
    bool IsMechanism = false;
    int VacuumCleanerIndex = 0;
    Vector3 VacuumScale{1.5f, 1.5f, 1.5f};
    bool _sprung = false;  // several stickmen reach it in one step; the mechanism runs once
};
