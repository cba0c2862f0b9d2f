#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// A fan whose blade spins about the fan's up axis while its body slides from waypoint to
// waypoint at MoveSpeed, resting 0.5 s at the last one before it starts over from the
// first. The blade kills by its "obstacle" trigger colliders.
//
//   "components": [{"type": "Fan", "FanBlade": {"ref": "Body/Blade"}, "Cylinder007": {"ref": "Body"},
//                   "MovePos": [{"ref": "Pos0"}, {"ref": "Pos1"}]}]
class Fan : public Behaviour {
public:
    static constexpr float RestSeconds = 0.5f;
    static constexpr float ArriveDistance = 0.01f;

    float RotateSpeed = 500;
    Ref<Transform> FanBlade;
    Ref<Transform> Cylinder007;
    float MoveSpeed = 2;
    std::vector<Ref<Transform>> MovePos;

    void InvokeMove();

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void Start() override;
    void FixedUpdate() override;

private:
    void Slide(Transform& body);

    int MoveIndex = 0;
    bool IsMove = true;
};
