#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// A bumper that bounces along its own up axis: launched at 5 units a second whenever it is
// at local height 0 or below, braked by 5 a second while within 2 units of its top point
// MovePos[1], so it rises, slows, falls back and is launched again. MoveSpeed is its
// speed of the moment. The top point must not move with it. The bumper kills by its
// "obstacle" trigger collider.
//
//   "components": [{"type": "Pinball", "MovePos": [{"ref": "../Pos0"}, {"ref": "../Pos1"}]}]
class Pinball : public Behaviour {
public:
    static constexpr float LaunchSpeed = 5;
    static constexpr float Braking = 5;
    static constexpr float BrakingDistance = 2;

    float MoveSpeed = 2;
    std::vector<Ref<Transform>> MovePos;

    void Describe(FieldVisitor& v) override;
    void Start() override;
    void FixedUpdate() override;

private:
    Transform* Top() const;
};
