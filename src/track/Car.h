#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/MaterialRef.h"
#include "platform/render/MeshRenderer.h"
#include "track/CarEnemyMove.h"

// A car that drives onto the track with a group of enemies aboard. It drives towards
// PosEnd at `speed` units a second (after every Update, so on frame time) and on arrival
// activates TurnObj, switches on its enemies' box colliders, sets them down at TurnObj[0]
// and lets the carrier `car` walk them on. Every bullet it meets takes the bullet's
// AttackNum off Hp and shows Mat1 on `skin` for 0.2 s from the hit that started the
// flash (hits during a flash do not stretch it); at Hp 0 the car stops for good, keeps
// Mat1 and shrinks to nothing in 0.5 s, and then it goes with whatever group it still
// carries. A group it had already set down walks on.
//
// PosEnd stands outside the car's own subtree (it would ride along and never be reached);
// the car needs a trigger collider for the bullets.
//
//   "components": [{"type": "Car", "speed": 5, "Hp": 30, "PosEnd": {"ref": "../PosEnd"},
//                   "skin": {"ref": "Body", "component": "MeshRenderer"}, ...}]
class Car : public Behaviour {
public:
    static constexpr float ArriveDistance = 0.01f;
    static constexpr float FlashSeconds = 0.2f;
    static constexpr float ShrinkSeconds = 0.5f;

    float speed = 5;
    Ref<MeshRenderer> skin;
    Ref<Transform> PosEnd;
    std::vector<Ref<GameObject>> TurnObj;
    Ref<Transform> EnemyObj;
    Ref<CarEnemyMove> car;
    float Hp = 0;
    MaterialRef Mat1;  // the hit and wrecked look
    MaterialRef Mat2;  // the car's own look

    // Type 0 wears Mat1 alone, any other type Mat2 alone.
    void LoadMat(int type);

    bool Arrived() const { return IsArrive && !_wrecked; }
    bool Wrecked() const { return _wrecked; }
    bool Flashing() const { return IsAttack; }

    void Describe(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Arrive();
    void Unload();
    void Wreck();

    bool IsArrive = false;
    bool IsAttack = false;
    float Attack = FlashSeconds;
    bool _wrecked = false;
};
