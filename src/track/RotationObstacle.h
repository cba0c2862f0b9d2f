#pragma once
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "track/ReferenceFrameMover.h"

// Two columns circling the obstacle's centre about the world up axis at Speed degrees a
// second, turning with it as they go. Their posts and arms kill by "obstacle" triggers.
//
//   "components": [{"type": "RotationObstacle", "Speed": 50, "Column_1": {"ref": "Column_1"},
//                   "Column_2": {"ref": "Column_2"}}]
class RotationObstacle : public ReferenceFrameMover {
public:
    float Speed = 50;
    Ref<Transform> Column_1;
    Ref<Transform> Column_2;

    void Describe(FieldVisitor& v) override;

private:
    void Move(float dt) override;
};
