#pragma once
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "track/ReferenceFrameMover.h"

// An iron ball that rolls straight on at Speed along the world heading `angle`, its ball
// spinning 300 degrees a second. On starting it tells the level controller that a ball
// is coming and from which side (PosDir: 0 left, 1 right), for the battle screen's
// warning. The ball kills by its "obstacle" trigger collider.
//
//   "components": [{"type": "ObstacleIronBall", "angle": 180, "PosDir": 0, "angleObj": {"ref": "Ball"}}]
class ObstacleIronBall : public ReferenceFrameMover {
public:
    static constexpr float SpinSpeed = 300;

    float Speed = 10;
    float angle = 0;
    Ref<Transform> angleObj;
    int PosDir = 0;

    void Describe(FieldVisitor& v) override;
    void Start() override;

private:
    void Move(float dt) override;
};
