#pragma once
#include <vector>

#include "crowd/GateLabelFit.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldText.h"

// A teammate gate on the track. Type 0 is a number gate: its label ("+5", "-3") says how
// many stickmen join or die when the crowd (layer 19) runs into it, and every bullet
// through it nudges that number by the level's AttackNum, raising an adding gate and
// lowering a subtracting one until it turns into an adding gate at zero. Type 1 is a
// single recruit waiting on the track that joins when touched (layers 19 and 8) and is
// then gone. A used number gate sinks under the road; while another gate's batch is
// still arriving (LevelManger::IsLoad) number gates let the crowd pass untouched.
// A number gate needs its own BoxCollider (the trigger) and a board renderer: the child
// named "Board", else the first MeshRenderer below it, which takes the adding look.
//
//   "components": [{"type": "AddTeammate", "Type": 0, "textnum": {"ref": "Label",
//                   "component": "WorldText"}, "IsMove": true, "MovePos": [...]}]
class AddTeammate : public Behaviour {
public:
    int Type = 0;  // 0 number gate, 1 single recruit
    bool IsMove = false;
    float MoveSpeed = 5;
    std::vector<Ref<Transform>> MovePos;
    int PropType = 0;  // 1: IronBall, EnemyObj and xichenObj stay behind when the gate goes
    Ref<WorldText> textnum;
    Ref<Transform> IronBall;
    Ref<GameObject> EnemyObj;
    Ref<GameObject> xichenObj;

    // The digit `num` places from the end of `number` written with three decimals
    // (num 2: the hundredths, 0.09 -> 9).
    static int GetNumber(float number, int num);
    void LoadTeammate();
    void Load1();
    // Kills `num` stickmen from the front of the crowd, one a frame.
    Routine UpdateDeadState(int num);
    void ChangeBack_ani();
    void InvIsload();
    void OnMove();

    // The gate's current number, its sign (1 subtracting) and the hit remainder not yet
    // folded in: what the label and the next crowd contact will use.
    float GetStartLoadNum() const { return StartLoadNum; }
    int GetNumType() const { return NumType; }
    float GetAddBulletNum() const { return AddBulletNum; }

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnBulletHit();
    void OnCrowdEnter();
    void OnRecruitEnter();
    void LeaveCarriedObjects();
    Transform* SlotFor(int j) const;

    int MoveIndex = 0;
    int LoadNum = 21;
    float AddBulletNum = 0;
    float StartLoadNum = 0;
    bool IsAddAlone = false;
    int NumType = 0;
    Ref<MeshRenderer> mesh;
    Ref<BoxCollider> box;
    int cubeindex = 0;
    int index = 0;
    int CountNum = 0;
    GateLabelFit _labelFit;
};
