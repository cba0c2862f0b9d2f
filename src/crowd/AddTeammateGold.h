#pragma once
#include <vector>

#include "crowd/GateLabelFit.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/render/WorldText.h"

// The money gate: its label reads "$" and an amount that bullets raise (every 0.1 of
// gathered hits at once); the first touch of the crowd (layers 19 and 8) pays the whole
// part of it into the stored gold, shows a coin burst and sinks the gate. It pays once,
// however many stickmen run through.
//
//   "components": [{"type": "AddTeammateGold", "StartLoadNum": 10, "textnum": {"ref":
//                   "Label", "component": "WorldText"}}]
class AddTeammateGold : public Behaviour {
public:
    bool IsMove = false;
    float MoveSpeed = 5;
    std::vector<Ref<Transform>> MovePos;
    Ref<WorldText> textnum;
    float StartLoadNum = 0;  // the amount

    // The coin burst "Velkarn/Prop/GiftGoldEffect1" at EffectPos, inside the level.
    void LoadGold();
    void OnMove();

    bool HasPaid() const { return IsAddAlone; }
    float GetAddBulletNum() const { return AddBulletNum; }

    void Describe(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnBulletHit();
    void OnCrowdEnter();

    int MoveIndex = 0;
    float AddBulletNum = 0;
    bool IsAddAlone = false;
    Vector3 EffectPos{0, 0, 0};
    GateLabelFit _labelFit;
};
