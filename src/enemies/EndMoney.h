#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/time/Routine.h"

// The end-gold roller. From the level's start it puts a coin "Velkarn/Prop/EndGold" on
// every slot (direct child) of EmdGold, one per frame; once the crowd has reached its end
// places (LevelManger::IsEndMoney) it rolls towards `targets`, spinning about its x axis.
// On the money board (tag "EndMoney") it stops the crowd's fire (StopAttack 0), shows as
// many slots as the end gold (all of them when there is more gold than slots), hides
// itself and the board, and 1 s later hides the coins and pays the end gold (EndWinGold).
// EmdGold must lie outside the roller, which is inactive by then.
//
//   "components": [{"type": "EndMoney", "targets": {"ref": "Target", "component":
//                   "Transform"}, "EmdGold": {"ref": "EmdGold"}}]
class EndMoney : public Behaviour {
public:
    static constexpr const char* CoinPath = "Velkarn/Prop/EndGold";
    static constexpr float SpinPerSecond = 300;
    static constexpr float PayDelay = 1;

    float MoveSpeed = 3;
    float x = 0;
    Ref<Transform> targets;
    Ref<GameObject> EmdGold;

    // The spin after turning `degrees` further from `angle`: back to 0 past a whole turn.
    static float NextSpin(float angle, float degrees);

    Routine loadEndGold();
    void displayEmdGold();
    void invokeEmdGold();

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
};
