#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

// Two columns circling the obstacle's centre about the world up axis at Speed degrees a
// second, turning with it as they go. Their posts and arms kill by "obstacle" triggers.
//
//   "components": [{"type": "RotationObstacle", "Speed": 50, "Column_1": {"ref": "Column_1"},
//                   "Column_2": {"ref": "Column_2"}}]
class RotationObstacle : public Behaviour {
public:
    float Speed = 50;
    Ref<Transform> Column_1;
    Ref<Transform> Column_2;

    void Describe(FieldVisitor& v) override;
    // Moves on the 60 Hz frames a longer frame replays between its steps too (Engine), so
    // the steps meet it where a 60 Hz game's steps did.
    void ReferenceFrameUpdate() override { Move(Time::DeltaTime()); }
    void Update() override { Move(Time::UnreplayedDeltaTime()); }

private:
    void Move(float dt);
};
