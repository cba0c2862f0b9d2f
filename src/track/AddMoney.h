#pragma once
#include "crowd/GateLabelFit.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/WorldText.h"

// The money board: shows "+" and a gold value with one decimal. The value starts at the
// stored gold level once a run is under way and grows by the level's AttackNum with
// every bullet, in steps of at least 0.1 (smaller increments gather first, and the
// rounding to one decimal drops what is left over). Every bullet also makes the whole
// part of the value the level's end gold (LevelManger EndGold).
//
//   "components": [{"type": "AddMoney", "textnum": {"ref": "Label", "component": "WorldText"}},
//                  {"type": "BoxCollider", "isTrigger": true, ...}]
class AddMoney : public Behaviour {
public:
    Ref<WorldText> textnum;

    // The board's value and the increments gathered towards its next step.
    float Value() const { return StartLoadNum; }
    float Gathered() const { return AddBulletNum; }

    void Describe(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    float AddBulletNum = 0;
    float StartLoadNum = 0;
    bool IsEnd = false;
    GateLabelFit _labelFit;
};
