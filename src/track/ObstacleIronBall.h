#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

// An iron ball that rolls straight on at Speed along the world heading `angle`, its ball
// spinning 300 degrees a second. On starting it tells the level controller that a ball
// is coming and from which side (PosDir: 0 left, 1 right), for the battle screen's
// warning. The ball kills by its "obstacle" trigger collider.
//
//   "components": [{"type": "ObstacleIronBall", "angle": 180, "PosDir": 0, "angleObj": {"ref": "Ball"}}]
class ObstacleIronBall : public Behaviour {
public:
    static constexpr float SpinSpeed = 300;

    float Speed = 10;
    float angle = 0;
    Ref<Transform> angleObj;
    int PosDir = 0;

    void Describe(FieldVisitor& v) override;
    void Start() override;
    // Moves on the 60 Hz frames a longer frame replays between its steps too (Engine), so
    // the steps meet it where a 60 Hz game's steps did.
    void ReferenceFrameUpdate() override { Move(Time::DeltaTime()); }
    void Update() override { Move(Time::UnreplayedDeltaTime()); }

private:
    void Move(float dt);
};
